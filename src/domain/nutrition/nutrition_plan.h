#pragma once

// The user's daily nutrition target (energy and how it splits into
// carbohydrate, protein and fat), the diet and eating style, and the eating
// style's settings with the eating-window test. Both records are mutable and
// shared by pointer: the user document owns the plan, services and screens
// change it in place.

#include "domain/domain_enums.h"
#include "domain/enums.h"
#include "core/json.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

// A time of day to the minute.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int minutesSinceMidnight() const { return hour * 60 + minute; }
    bool operator==(const TimeOfDay &) const = default;

    // "H:m" with one or more digits each ("8:5" is 08:05); none for any other
    // shape and for an hour outside 0-23 or a minute outside 0-59.
    static std::optional<TimeOfDay> fromString(const QString &text);
    // Two digits each: "08:05".
    QString toString() const;
};

class EatingStyleConfig;
using EatingStyleConfigPtr = std::shared_ptr<EatingStyleConfig>;

class EatingStyleConfig {
public:
    EatingStyle style = EatingStyle::standard;
    std::optional<TimeOfDay> eatingWindowStart;  // first minute of the window
    std::optional<TimeOfDay> eatingWindowEnd;    // first minute after it
    std::optional<double> lowCalDayTarget;
    std::optional<double> highCalDaySurplus;
    std::optional<double> lowCalDayDeficit;
    std::optional<std::vector<int>> fastingDays;  // 1 = Monday ... 7 = Sunday

    // Throws FormatError when "fasting_days" is present but not a list of
    // integers; unknown names, numbers and times read as their defaults.
    static EatingStyleConfigPtr fromDictionary(const Json &map);
    static EatingStyleConfigPtr defaultConfigForStyle(EatingStyle style);
    Json dictionaryObject() const;
    EatingStyleConfigPtr copy() const { return std::make_shared<EatingStyleConfig>(*this); }

    // True without a window; a window whose start is after its end runs past
    // midnight; a window whose start equals its end is never open. Local
    // hour and minute of `now`, seconds ignored.
    bool isCurrentlyInEatingWindow(const QDateTime &now) const;

    bool operator==(const EatingStyleConfig &) const = default;
    std::size_t hashCode() const;
};

bool sameEatingStyleConfig(const EatingStyleConfigPtr &a, const EatingStyleConfigPtr &b);

class NutritionPlan;
using NutritionPlanPtr = std::shared_ptr<NutritionPlan>;

class NutritionPlan {
public:
    NutritionGoalType goal = NutritionGoalType::maintain_weight;
    double calories = 0;
    NutritionNutrientRatio nutrientRatio = NutritionNutrientRatio::standard;
    std::vector<double> nutrientRatioArray{0.4, 0.3, 0.3};  // carbohydrate, protein, fat
    bool includeWorkoutCalories = true;
    std::optional<EatingStyle> eatingStyle;
    EatingStyleConfigPtr eatingStyleConfig;  // null: none
    std::optional<std::vector<QString>> customRestrictions;

    // Throws FormatError when a list, map or boolean holds another kind of
    // value; unknown names and unreadable numbers read as the defaults.
    static NutritionPlanPtr fromDictionary(const Json &map);
    // Also writes the gram targets "carbs", "protein" and "fat" for other
    // readers (never read back); a missing fraction counts as 0.
    Json dictionaryObject() const;
    NutritionPlanPtr copyObject() const;

    bool operator==(const NutritionPlan &other) const;
    std::size_t hashCode() const;
};

bool sameNutritionPlan(const NutritionPlanPtr &a, const NutritionPlanPtr &b);

namespace EatingStyleExtension {
QString translatedString(EatingStyle style);
QString translatedDescription(EatingStyle style);
}  // namespace EatingStyleExtension

}  // namespace korvella
