#pragma once

// The user's body and goal data inside the user document: birth date,
// profile answers, height and weights with the weight history and notes,
// unit system, activity level, injuries and the nutrition plan.

#include "domain/domain_enums.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "core/json.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace korvella {

// "imperial" when the device locale's name ends in "_US", "_LR" or "_MM".
UnitSystem getLocalUnitSystem();

class UserBodyMetrics;
using UserBodyMetricsPtr = std::shared_ptr<UserBodyMetrics>;

class UserBodyMetrics {
public:
    // Reads the record's map (null: all defaults). Never fails: a value of
    // another kind, a birth date that is not a stored date and a nutrition
    // plan that cannot be read take their defaults.
    explicit UserBodyMetrics(const Json &dictionary = Json());
    static UserBodyMetricsPtr create(const Json &dictionary = Json()) {
        return std::make_shared<UserBodyMetrics>(dictionary);
    }

    QDateTime birthDate;
    BodyType bodyType = BodyType::mesomorph;
    ExperienceLevel experienceLevel = ExperienceLevel::beginner;
    UserGender gender = UserGender::male;
    GoalType goal = GoalType::total_bodybuilding;
    TrackedValuePtr height;
    TrackedValuePtr weight;
    TrackedValuePtr targetWeight;   // null: none
    NutritionPlanPtr nutritionPlan;  // null: none
    ActivityLevel activityLevel = ActivityLevel::moderatelyActive;
    std::vector<TrackedValuePtr> weightHistory;  // in the order logged
    // Note per day ("yyyy-MM-dd"), in insertion order.
    std::vector<std::pair<QString, QString>> weightNotes;
    UnitSystem unitSystem = UnitSystem::metric;
    std::vector<SplitCategory> injuries;

    std::optional<QString> weightNote(const QString &day) const;
    void setWeightNote(const QString &day, const QString &note);

    Json dictionaryObject() const;
    // A deep copy through the map form.
    UserBodyMetricsPtr copyObject() const;

    static TrackedValuePtr averageHeight(UserGender gender);
    static TrackedValuePtr averageWeight(UserGender gender);

    // Notes and injuries take no part.
    bool operator==(const UserBodyMetrics &other) const;
    std::size_t hashCode() const;
};

}  // namespace korvella
