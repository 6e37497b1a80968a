#pragma once

// The coach's visibility, the kinds of conversation it can be opened in, and
// the kinds of input a question flow shows. Each value is known by its name
// (toString/fromString of the domain enumerations); no position is stored.

#include "domain/domain_enums.h"

#include <QString>

#include <array>
#include <string_view>

namespace korvella {

// active: open over the page; inactive: the character rests on the page (the
// normal closed state); loading: a full-screen loading state while a plan is
// regenerated; landed: the landing page's state.
enum class AssistantStatus { active, inactive, loading, landed };

enum class AssistantMode {
    none,
    onboarding,
    postOnboarding,
    chat,
    guidedNutritionPlan,
    guidedWorkoutPlan,
    nutritionCamera,
    workoutCompleted,
    unauthenticated,
    foodDescription,
    workoutModification,
    workoutCreation,
    guidedWorkout,
    conversationalOnboarding,
};

// One input of a question flow. `textInput` marks the plain text bar; no flow
// lists it and the input catalogue has no entry for it.
enum class AssistantInput {
    appIntention,
    chat,
    nutritionCamera,
    goalSocialProof,
    commitmentLevel,
    previousAttempts,
    successVisualization,
    costOfInaction,
    obstacleIdentification,
    firstName,
    gender,
    goal,
    bodyType,
    activityLevel,
    dietaryPreferences,
    eatingStyle,
    nutritionGoal,
    projectedProgress,
    appReviews,
    nutritionImportance,
    workoutTime,
    workoutTimeOfDay,
    workoutReminders,
    workoutLocation,
    workoutDays,
    currentWeight,
    targetWeight,
    age,
    bodyMetrics,
    bodyMetricsAssurance,
    healthDataPermission,
    injuries,
    height,
    experienceLevel,
    experienceLevelAssurance,
    equipmentProfile,
    muscleSelection,
    workoutCompleted,
    workoutPlanType,
    unauthenticated,
    personality,
    externalWorkouts,
    bodyTrackingShowcase,
    postOnboardingWelcome,
    postOnboardingSmartTrainer,
    postOnboardingNotJustAChatbot,
    postOnboardingCaloriesAI,
    postOnboardingWatchTracking,
    postOnboardingInsights,
    postOnboardingGymRank,
    postOnboardingEarnXp,
    postOnboardingBadges,
    postOnboardingReviewRequest,
    postOnboardingLiftersPact,
    textInput,
};

template <>
struct EnumTraits<AssistantStatus> {
    static constexpr std::array<AssistantStatus, 4> values{AssistantStatus::active, AssistantStatus::inactive,
                                                           AssistantStatus::loading, AssistantStatus::landed};
    static constexpr std::array<std::string_view, 4> names{"active", "inactive", "loading", "landed"};
};

template <>
struct EnumTraits<AssistantMode> {
    static constexpr std::array<AssistantMode, 14> values{
        AssistantMode::none,           AssistantMode::onboarding,          AssistantMode::postOnboarding,
        AssistantMode::chat,           AssistantMode::guidedNutritionPlan, AssistantMode::guidedWorkoutPlan,
        AssistantMode::nutritionCamera, AssistantMode::workoutCompleted,   AssistantMode::unauthenticated,
        AssistantMode::foodDescription, AssistantMode::workoutModification, AssistantMode::workoutCreation,
        AssistantMode::guidedWorkout,  AssistantMode::conversationalOnboarding};
    static constexpr std::array<std::string_view, 14> names{
        "none",           "onboarding",          "postOnboarding",  "chat",
        "guidedNutritionPlan", "guidedWorkoutPlan", "nutritionCamera", "workoutCompleted",
        "unauthenticated", "foodDescription",    "workoutModification", "workoutCreation",
        "guidedWorkout",  "conversationalOnboarding"};
};

template <>
struct EnumTraits<AssistantInput> {
    static constexpr std::size_t kCount = std::size_t(AssistantInput::textInput) + 1;
    static constexpr std::array<AssistantInput, kCount> values = [] {
        std::array<AssistantInput, kCount> all{};
        for (std::size_t i = 0; i < kCount; ++i) all[i] = AssistantInput(i);
        return all;
    }();
    static constexpr std::array<std::string_view, kCount> names{
        "appIntention", "chat", "nutritionCamera", "goalSocialProof", "commitmentLevel", "previousAttempts",
        "successVisualization", "costOfInaction", "obstacleIdentification", "firstName", "gender", "goal",
        "bodyType", "activityLevel", "dietaryPreferences", "eatingStyle", "nutritionGoal", "projectedProgress",
        "appReviews", "nutritionImportance", "workoutTime", "workoutTimeOfDay", "workoutReminders",
        "workoutLocation", "workoutDays", "currentWeight", "targetWeight", "age", "bodyMetrics",
        "bodyMetricsAssurance", "healthDataPermission", "injuries", "height", "experienceLevel",
        "experienceLevelAssurance", "equipmentProfile", "muscleSelection", "workoutCompleted", "workoutPlanType",
        "unauthenticated", "personality", "externalWorkouts", "bodyTrackingShowcase", "postOnboardingWelcome",
        "postOnboardingSmartTrainer", "postOnboardingNotJustAChatbot", "postOnboardingCaloriesAI",
        "postOnboardingWatchTracking", "postOnboardingInsights", "postOnboardingGymRank", "postOnboardingEarnXp",
        "postOnboardingBadges", "postOnboardingReviewRequest", "postOnboardingLiftersPact", "textInput"};
};

}  // namespace korvella
