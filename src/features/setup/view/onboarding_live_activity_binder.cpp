#include "features/setup/view/onboarding_live_activity_binder.h"

#include "core/async.h"
#include "core/clock.h"
#include "features/setup/cubit/setup_cubit.h"
#include "l10n/translations.h"
#include "services/notifications/notification_service_protocol.h"

namespace korvella {

OnboardingLiveActivityBinder::OnboardingLiveActivityBinder(SetupCubit &cubit, NotificationServiceProtocol &notifications,
                                                           FrameScheduler &frames, QObject *parent)
    : QObject(parent), cubit_(&cubit), notifications_(notifications), lastStepId_(cubit.state().currentStepId) {
    const QPointer<OnboardingLiveActivityBinder> alive(this);
    frames.addPostFrameCallback([alive] {
        if (alive && alive->cubit_) alive->startOrUpdate(alive->cubit_->state());
    });
    cubit.listen(this, [this](const SetupState &s) {
        if (s.currentStepId == lastStepId_) return;
        lastStepId_ = s.currentStepId;
        startOrUpdate(s);
    });
}

OnboardingLiveActivityBinder::~OnboardingLiveActivityBinder() {
    NotificationServiceProtocol *service = &notifications_;
    runDetached([service]() -> QCoro::Task<void> { co_await service->endOnboardingLiveActivity(); },
                QStringLiteral("OnboardingLiveActivityBinder.end"));
}

void OnboardingLiveActivityBinder::startOrUpdate(const SetupState &s) {
    if (!total_) total_ = int(s.sequence.size());
    const int total = *total_;
    int step = s.currentIndex() < 0 ? 1 : s.currentIndex() + 1;
    if (step > total) step = total;
    const QString firstName = s.answers && s.answers->firstName ? *s.answers->firstName
                                                                : Translations().onboarding_live_activity_fallback_name();
    SetupStepPtr stepDef = s.flow ? s.flow->step(s.currentStepId) : nullptr;
    if (!stepDef && s.flow) stepDef = s.flow->steps().front();
    QString title = s.currentStepId;
    if (const auto *q = dynamic_cast<const QuestionStep *>(stepDef.get())) title = q->title;
    else if (const auto *t = dynamic_cast<const TextInputStep *>(stepDef.get())) title = t->title;

    NotificationServiceProtocol *service = &notifications_;
    const std::optional<QString> stepTitle = title;
    if (started_) {
        runDetached([service, step, stepTitle, firstName, total]() -> QCoro::Task<void> {
            co_await service->updateOnboardingLiveActivity(step, stepTitle, firstName, total);
        }, QStringLiteral("OnboardingLiveActivityBinder.update"));
    } else {
        started_ = true;
        runDetached([service, step, stepTitle, firstName, total]() -> QCoro::Task<void> {
            co_await service->startOnboardingLiveActivity(step, stepTitle, firstName, total);
        }, QStringLiteral("OnboardingLiveActivityBinder.start"));
    }
}

}  // namespace korvella
