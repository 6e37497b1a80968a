#include "features/train/cubit/rest_timer_display_cubit.h"

#include "features/workout/cubit/workout_session/rest_timer_session_protocol.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"

namespace korvella {

RestTimerDisplayCubit::RestTimerDisplayCubit(RestTimerSessionProtocol &session, Haptics *haptics, QObject *parent)
    : Cubit(displayStateOf(RestTimerDisplayState{}, session.restTimer()), parent),
      session_(session),
      haptics_(requiredHaptics(haptics, "RestTimerDisplayCubit")) {
    subscription_ = session_.listenToRestTimer(this, [this](const RestTimerSnapshot &s) {
        const RestTimerDisplayState next = displayStateOf(state(), s);
        safeEmit(next);
    });
    followLanguage(&RestTimerDisplayCubit::minusLabel, &RestTimerDisplayCubit::minusLabelChanged);
    followLanguage(&RestTimerDisplayCubit::plusLabel, &RestTimerDisplayCubit::plusLabelChanged);
}

RestTimerDisplayCubit::~RestTimerDisplayCubit() {
    if (!isClosed()) close();
}

RestTimerDisplayState RestTimerDisplayCubit::displayStateOf(const RestTimerDisplayState &current,
                                                            const RestTimerSnapshot &session) {
    if (!session.sessionActive) return current.copyWith(QString(), false, 1.0);
    return current.copyWith(session.restTimerDurationString, session.restTimerActive,
                            1.0 - session.currentRestTimerPercentage);
}

Haptics &RestTimerDisplayCubit::haptics() const { return haptics_; }

void RestTimerDisplayCubit::adjustRestTimerDuration(int seconds) {
    session_.adjustRestTimerDuration(seconds);
    haptics().lightImpact();
}

void RestTimerDisplayCubit::endRestTimer() {
    session_.endRestTimer();
    haptics().lightImpact();
}

QString RestTimerDisplayCubit::minusLabel() const {
    return QStringLiteral("-") + Translations().seconds(kStepSeconds);
}
QString RestTimerDisplayCubit::plusLabel() const {
    return QStringLiteral("+") + Translations().seconds(kStepSeconds);
}
IconGlyph RestTimerDisplayCubit::skipIcon() const { return IconFonts::icon(IconStyle::material, 0xE5CD, 22); }

void RestTimerDisplayCubit::onClose() { QObject::disconnect(subscription_); }

}  // namespace korvella
