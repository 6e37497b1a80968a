#pragma once

// The values the app writes for its two kinds of Live Activity, under the names
// the Live Activity program reads. That program keeps its own copy of these
// names; the contract test keeps the two in step.

#include "core/json.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvella {

namespace live_activity_keys {
// Workout
inline constexpr char workoutStartDate[] = "workout_start_date";
inline constexpr char workoutProgress[] = "workout_progress";
inline constexpr char currentExerciseTitleString[] = "current_exercise_title_string";
inline constexpr char currentExercise[] = "current_exercise";
inline constexpr char currentSet[] = "current_set";
inline constexpr char restString[] = "rest_string";
inline constexpr char restEndDate[] = "rest_end_date";
// Onboarding
inline constexpr char onboardingFirstName[] = "onboarding_first_name";
inline constexpr char onboardingTotalSteps[] = "onboarding_total_steps";
inline constexpr char onboardingCurrentStep[] = "onboarding_current_step";
inline constexpr char onboardingProgress[] = "onboarding_progress";
inline constexpr char onboardingCurrentStepTitle[] = "onboarding_current_step_title";
inline constexpr char onboardingIsComplete[] = "onboarding_is_complete";
inline constexpr char onboardingStartTime[] = "onboarding_start_time";
inline constexpr char onboardingMotivationalMessage[] = "onboarding_motivational_message";
inline constexpr char onboardingProgressText[] = "onboarding_progress_text";
inline constexpr char onboardingOfText[] = "onboarding_of_text";
inline constexpr char onboardingCompleteText[] = "onboarding_complete_text";
inline constexpr char onboardingSetupText[] = "onboarding_setup_text";
inline constexpr char onboardingCurrentStepText[] = "onboarding_current_step_text";
inline constexpr char onboardingTapContinueText[] = "onboarding_tap_continue_text";
inline constexpr char onboardingTapContinueShortText[] = "onboarding_tap_continue_short_text";
inline constexpr char onboardingDoneText[] = "onboarding_done_text";
inline constexpr char onboardingCelebrationEmoji[] = "onboarding_celebration_emoji";
inline constexpr char onboardingFallbackFirstName[] = "onboarding_fallback_first_name";
inline constexpr char onboardingFallbackStepTitle[] = "onboarding_fallback_step_title";
}  // namespace live_activity_keys

// The running workout as the lock screen and the island show it.
struct WorkoutLiveActivityContent {
    std::int64_t workoutStartDate = 0;  // ms since the epoch
    double workoutProgress = 0;         // logged sets / all sets (NaN without sets)
    QString currentExerciseTitleString;
    QString currentExercise;            // "" once every set is logged
    QString currentSet;
    QString restString;
    std::int64_t restEndDate = 0;       // ms since the epoch; 0 when no rest runs

    Json toValues() const;
};

// The catalogue texts of the onboarding activity, supplied by the caller in
// the current language.
class OnboardingLiveActivityTexts {
public:
    virtual ~OnboardingLiveActivityTexts() = default;
    // The message `key`, e.g. "onboarding_live_activity_setup".
    virtual QString text(std::string_view key) const = 0;
    // "onboarding_live_activity_progress_text" with the step and the total.
    virtual QString progressText(std::int64_t currentStep, std::int64_t totalSteps) const = 0;
};

// The onboarding activity's values for `currentStep` of `totalSteps`, built at
// `nowMs`. Complete once the step reaches the total.
Json onboardingLiveActivityValues(std::int64_t currentStep, const std::optional<QString> &stepTitle,
                                  const QString &firstName, std::int64_t totalSteps,
                                  const OnboardingLiveActivityTexts &texts, std::int64_t nowMs);

}  // namespace korvella
