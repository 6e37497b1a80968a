#include "features/setup/landing/landing_page_cubit.h"

#include "core/clock.h"
#include "features/assistant/cubit/coach_presence_protocol.h"

namespace korvella {

LandingPageCubit::LandingPageCubit(Services services, QObject *parent)
    : Cubit(LandingPageState{}, parent), services_(std::move(services)) {
    if (services_.coach) {
        coachConnection_ = connect(services_.coach.get(), &CoachPresenceProtocol::statusChanged, this,
                                   &LandingPageCubit::followCoach);
        followCoach();
    }
    showTimer_ = scheduler().schedule(kShowDelay, [this] { showAssistant(); });
}

LandingPageCubit::~LandingPageCubit() = default;

void LandingPageCubit::followCoach() {
    const AssistantStatus status = services_.coach->status();
    LandingPageState next = state();
    next.assistantActive = status == AssistantStatus::active || status == AssistantStatus::loading;
    emit(next);
}

void LandingPageCubit::showAssistant() {
    if (isClosed()) return;
    // A coach opened in the meantime (by a tap, a link or the developer's
    // coach mode) stays open: only a closed one lands its character here.
    if (services_.coach && !state().assistantActive) services_.coach->showHiddenAssistant();
    LandingPageState next = state();
    next.showAssistant = true;
    emit(next);
    // The texts come in again with their delays each time.
    textsTimer_ = scheduler().schedule(kTextsDelay, [this] {
        LandingPageState s = state();
        s.textsShown = s.showAssistant;
        emit(s);
    });
    startHintTimer_ = scheduler().schedule(kStartHintDelay, [this] {
        LandingPageState s = state();
        s.startHintShown = s.showAssistant && services_.coach &&
                           services_.coach->canOpen(AssistantMode::conversationalOnboarding);
        emit(s);
    });
}

void LandingPageCubit::hideAssistant() {
    if (isClosed()) return;
    if (services_.coach) services_.coach->hideAssistant();
    showTimer_.reset();
    textsTimer_.reset();
    startHintTimer_.reset();
    LandingPageState next = state();
    next.showAssistant = false;
    next.textsShown = false;
    next.startHintShown = false;
    emit(next);
}

void LandingPageCubit::onAlreadyHaveAnAccountTapped() {
    if (isClosed()) return;
    hideAssistant();
    runGuarded(this, QStringLiteral("LandingPageCubit.onAlreadyHaveAnAccountTapped"), &LandingPageCubit::signIn);
}

GuardedTask LandingPageCubit::signIn() {
    QVariant result;
    if (services_.openSignIn) {
        auto opened = services_.openSignIn();
        result = co_await std::move(opened);
    }
    // On true the sheet has put the home page in this page's place.
    if (result != QVariant(true)) showAssistant();
}

void LandingPageCubit::onClose() {
    disconnect(coachConnection_);
    showTimer_.reset();
    textsTimer_.reset();
    startHintTimer_.reset();
}

Scheduler &LandingPageCubit::scheduler() const {
    return services_.scheduler ? *services_.scheduler : appScheduler();
}

}  // namespace korvella
