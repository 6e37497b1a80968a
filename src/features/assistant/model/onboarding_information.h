#pragma once

// The working record of a coach question flow: every answer the user gives,
// written in place by the inputs' answer writes and read once by the flow's
// completion. Never stored as a whole, never compared.

#include "domain/domain_enums.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class KorvellaUser;
class UserBodyMetrics;
class UserEquipmentProfile;
class UserEquipmentProfileServiceProtocol;

class OnboardingInformation;
using OnboardingInformationPtr = std::shared_ptr<OnboardingInformation>;

class OnboardingInformation {
public:
    // All defaults; the equipment profile is a fresh built-in all-equipment
    // profile from `profiles` (none without a service).
    explicit OnboardingInformation(const UserEquipmentProfileServiceProtocol *profiles);

    // The defaults, then the user's first name ("" without one), a deep copy
    // of the body metrics, and its goal, experience, unit system and
    // activity level. The nutrition goal stays absent.
    static OnboardingInformationPtr fromUser(const KorvellaUser &user,
                                             const UserEquipmentProfileServiceProtocol *profiles);

    // Sets the goal and the daily deficit it implies (500, 0 or -500 kcal).
    void setNutritionGoal(NutritionGoalType goal);

    QString firstName;
    AppIntention appIntention = AppIntention::fullService;
    GoalType goal = GoalType::bodybuilding;
    ExperienceLevel experienceLevel = ExperienceLevel::beginner;
    WorkoutLocation workoutLocation = WorkoutLocation::gym;
    double workoutDuration = 45;  // minutes
    std::shared_ptr<UserEquipmentProfile> equipmentProfile;
    std::vector<OnboardingEquipment> onboardingEquipment;
    // Every record has its own list, so an answer never reaches another record.
    std::vector<WeekDay> workoutDays{WeekDay::sunday,    WeekDay::monday, WeekDay::tuesday, WeekDay::wednesday,
                                     WeekDay::thursday, WeekDay::friday, WeekDay::saturday};
    WorkoutTimeOfDay workoutTimeOfDay = WorkoutTimeOfDay::morning;
    std::shared_ptr<UserBodyMetrics> bodyMetrics;  // owned by the record
    ActivityLevel activityLevel = ActivityLevel::sedentary;
    NutritionNutrientRatio nutrientRatio = NutritionNutrientRatio::standard;
    BodyType bodyType = BodyType::ectomorph;
    std::vector<SplitCategory> injuries;
    std::optional<NutritionGoalType> nutritionGoal;
    double calorieDeficit = 0;  // kcal per day below maintenance; negative: a surplus
    UnitSystem unitSystem = UnitSystem::metric;
    WorkoutPlanType workoutPlanType = WorkoutPlanType::dynamic;
    std::vector<SplitCategory> targetMuscles;
    std::optional<WeekDay> targetWorkoutDay;
    TrainerPersonality trainerPersonality = TrainerPersonality::dataDriven;
    bool ageVerifiedFor17Plus = false;
    std::optional<EatingStyle> eatingStyle;
    bool countExternalWorkouts = false;
    std::optional<QString> previousAttempt;
    QStringList obstacles;
};

}  // namespace korvella
