#include "platform/apple/live_activity_content.h"

namespace korvella {

namespace k = live_activity_keys;

namespace {
std::string utf8(const QString &text) { return text.toStdString(); }
}  // namespace

Json WorkoutLiveActivityContent::toValues() const {
    Json values = Json::object();
    values[k::workoutStartDate] = workoutStartDate;
    values[k::workoutProgress] = workoutProgress;
    values[k::currentExerciseTitleString] = utf8(currentExerciseTitleString);
    values[k::currentExercise] = utf8(currentExercise);
    values[k::currentSet] = utf8(currentSet);
    values[k::restString] = utf8(restString);
    values[k::restEndDate] = restEndDate;
    return values;
}

Json onboardingLiveActivityValues(std::int64_t currentStep, const std::optional<QString> &stepTitle,
                                  const QString &firstName, std::int64_t totalSteps,
                                  const OnboardingLiveActivityTexts &texts, std::int64_t nowMs) {
    const bool complete = currentStep >= totalSteps;
    // A real division: 0 of 0 is not a number, n of 0 is infinite.
    const double progress = static_cast<double>(currentStep) / static_cast<double>(totalSteps);
    QString message;
    if (complete) {
        message = texts.text("onboarding_live_activity_welcome");
    } else if (progress < 0.3) {
        message = texts.text("onboarding_live_activity_setting_up");
    } else if (progress < 0.7) {
        message = texts.text("onboarding_live_activity_few_more_steps");
    } else {
        message = texts.text("onboarding_live_activity_almost_done");
    }

    Json values = Json::object();
    values[k::onboardingFirstName] = utf8(firstName);
    values[k::onboardingTotalSteps] = totalSteps;
    values[k::onboardingCurrentStep] = currentStep;
    values[k::onboardingProgress] = progress;
    values[k::onboardingCurrentStepTitle] = stepTitle ? Json(utf8(*stepTitle)) : Json(nullptr);
    values[k::onboardingIsComplete] = complete;
    values[k::onboardingStartTime] = nowMs;
    values[k::onboardingMotivationalMessage] = utf8(message);
    values[k::onboardingProgressText] = utf8(texts.progressText(currentStep, totalSteps));
    values[k::onboardingOfText] = utf8(texts.text("onboarding_live_activity_of"));
    values[k::onboardingCompleteText] = utf8(texts.text("onboarding_live_activity_complete"));
    values[k::onboardingSetupText] = utf8(texts.text("onboarding_live_activity_setup"));
    values[k::onboardingCurrentStepText] = utf8(texts.text("onboarding_live_activity_current_step"));
    values[k::onboardingTapContinueText] = utf8(texts.text("onboarding_live_activity_tap_to_continue"));
    values[k::onboardingTapContinueShortText] = utf8(texts.text("onboarding_live_activity_tap_to_continue_short"));
    values[k::onboardingDoneText] = utf8(texts.text("onboarding_live_activity_done"));
    values[k::onboardingCelebrationEmoji] = "\U0001F389";
    values[k::onboardingFallbackFirstName] = utf8(texts.text("onboarding_live_activity_fallback_name"));
    values[k::onboardingFallbackStepTitle] = utf8(texts.text("onboarding_live_activity_fallback_step_title"));
    return values;
}

}  // namespace korvella
