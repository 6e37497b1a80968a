// The onboarding Live Activity: the progress of a new user's onboarding on
// the lock screen and in the Dynamic Island, drawn by the Live Activity
// program from the values written here.

#include "services/notifications/notification_service.h"

#include "platform/apple/live_activities.h"
#include "platform/apple/live_activity_content.h"

namespace korvella {

namespace {

// The onboarding texts of one catalogue.
class CatalogueOnboardingTexts : public OnboardingLiveActivityTexts {
public:
    explicit CatalogueOnboardingTexts(AppLocalizations catalogue) : catalogue_(catalogue) {}
    QString text(std::string_view key) const override { return catalogue_.plainText(key).value_or(QString()); }
    QString progressText(std::int64_t currentStep, std::int64_t totalSteps) const override {
        return catalogue_.onboarding_live_activity_progress_text(currentStep, totalSteps);
    }

private:
    AppLocalizations catalogue_;
};

}  // namespace

QCoro::Task<void> NotificationService::startOnboardingLiveActivity(int currentStep, std::optional<QString> stepTitle,
                                                                   QString firstName, int totalSteps) {
    if (!liveActivities_) co_return;
    try {
        if (onboardingActivityId_) co_await liveActivities_->endActivity(*onboardingActivityId_);
        const qint64 nowMs = deps_.clock.nowMs();
        const Json values = onboardingLiveActivityValues(currentStep, stepTitle, firstName, totalSteps,
                                                         CatalogueOnboardingTexts(Translations()), nowMs);
        const QString activityId = QStringLiteral("onboarding_progress_%1").arg(nowMs);
        onboardingActivityId_ = co_await liveActivities_->createActivity(activityId, values, false);
        logLine(QStringLiteral("Started onboarding live activity: ") + onboardingActivityId_.value_or(QStringLiteral("null")));
    } catch (const std::exception &e) {
        logLine(QStringLiteral("Error starting onboarding live activity: ") + QString::fromUtf8(e.what()),
                EKorvellaLoggerLevels::warning);
    }
}

QCoro::Task<void> NotificationService::updateOnboardingLiveActivity(int currentStep, std::optional<QString> stepTitle,
                                                                    QString firstName, int totalSteps) {
    if (!liveActivities_ || !onboardingActivityId_) co_return;
    try {
        const Json values = onboardingLiveActivityValues(currentStep, stepTitle, firstName, totalSteps,
                                                         CatalogueOnboardingTexts(Translations()), deps_.clock.nowMs());
        co_await liveActivities_->updateActivity(*onboardingActivityId_, values);
        logLine(QStringLiteral("Updated onboarding live activity: step %1/%2").arg(currentStep).arg(totalSteps));
    } catch (const std::exception &e) {
        logLine(QStringLiteral("Error updating onboarding live activity: ") + QString::fromUtf8(e.what()),
                EKorvellaLoggerLevels::warning);
    }
}

QCoro::Task<void> NotificationService::endOnboardingLiveActivity() {
    if (!liveActivities_ || !onboardingActivityId_) co_return;
    try {
        co_await liveActivities_->endActivity(*onboardingActivityId_);
        onboardingActivityId_.reset();
        logLine(QStringLiteral("Ended onboarding live activity"));
    } catch (const std::exception &e) {
        logLine(QStringLiteral("Error ending onboarding live activity: ") + QString::fromUtf8(e.what()),
                EKorvellaLoggerLevels::warning);
    }
}

}  // namespace korvella
