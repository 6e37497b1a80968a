#pragma once

// The names of the values the app writes for an activity. The app keeps its
// own copy of these names; the contract test keeps the two in step.

namespace lumenpane::keys {

// Workout
inline constexpr char workoutStartDate[] = "workout_start_date";
inline constexpr char restEndDate[] = "rest_end_date";
inline constexpr char workoutProgress[] = "workout_progress";
inline constexpr char currentExerciseTitleString[] = "current_exercise_title_string";
inline constexpr char currentExercise[] = "current_exercise";
inline constexpr char currentSet[] = "current_set";
inline constexpr char restString[] = "rest_string";

// Onboarding
inline constexpr char onboardingFirstName[] = "onboarding_first_name";
inline constexpr char onboardingTotalSteps[] = "onboarding_total_steps";
inline constexpr char onboardingCurrentStep[] = "onboarding_current_step";
inline constexpr char onboardingProgress[] = "onboarding_progress";
inline constexpr char onboardingCurrentStepTitle[] = "onboarding_current_step_title";
inline constexpr char onboardingFallbackStepTitle[] = "onboarding_fallback_step_title";
inline constexpr char onboardingMotivationalMessage[] = "onboarding_motivational_message";
inline constexpr char onboardingIsComplete[] = "onboarding_is_complete";
inline constexpr char onboardingOfText[] = "onboarding_of_text";
inline constexpr char onboardingCompleteText[] = "onboarding_complete_text";
inline constexpr char onboardingSetupText[] = "onboarding_setup_text";
inline constexpr char onboardingTapContinueText[] = "onboarding_tap_continue_text";
inline constexpr char onboardingTapContinueShortText[] = "onboarding_tap_continue_short_text";
inline constexpr char onboardingDoneText[] = "onboarding_done_text";
inline constexpr char onboardingCelebrationEmoji[] = "onboarding_celebration_emoji";

}  // namespace lumenpane::keys
