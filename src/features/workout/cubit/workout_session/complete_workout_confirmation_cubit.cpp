#include "features/workout/cubit/workout_session/complete_workout_confirmation_cubit.h"

#include "core/korvella_logger.h"
#include "features/alert/cubit/alert_protocol.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "platform/device/shared_prefs.h"
#include "services/health_kit/health_kit_service_protocol.h"

namespace korvella {

namespace {

bool storedSendToHealthKit(const SharedPrefs &prefs) {
    return prefs.getBool(QLatin1String(kSendWorkoutToHealthKitKey)).value_or(true);
}

}  // namespace

CompleteWorkoutConfirmationCubit::CompleteWorkoutConfirmationCubit(Dependencies dependencies, QObject *parent)
    : Cubit(CompleteWorkoutConfirmationState{.finishing = false,
                                             .sendToHealthKit = storedSendToHealthKit(dependencies.prefs)},
            parent),
      deps_(std::move(dependencies)) {
    requiredHaptics(deps_.haptics, "CompleteWorkoutConfirmationCubit");
}

IconGlyph CompleteWorkoutConfirmationCubit::healthIcon() {
    constexpr char32_t heart = 0xF004;  // solid
    return IconFonts::icon(IconStyle::solid, heart, 20);
}

Haptics &CompleteWorkoutConfirmationCubit::haptics() const { return *deps_.haptics; }

void CompleteWorkoutConfirmationCubit::setSendToHealthKit(bool value) {
    runGuarded(this, QStringLiteral("CompleteWorkoutConfirmationCubit.setSendToHealthKit"),
               &CompleteWorkoutConfirmationCubit::changeSendToHealthKit, value);
}

GuardedTask CompleteWorkoutConfirmationCubit::changeSendToHealthKit(bool value) {
    deps_.prefs.setBool(QLatin1String(kSendWorkoutToHealthKitKey), value);
    CompleteWorkoutConfirmationState next = state();
    next.sendToHealthKit = value;
    emit(next);
    if (value && deps_.healthKit) {
        auto authorised = deps_.healthKit->authorizeHealthKit();
        co_await std::move(authorised);
    }
    haptics().lightImpact();
}

void CompleteWorkoutConfirmationCubit::finish() {
    if (state().finishing) return;
    runGuarded(this, QStringLiteral("CompleteWorkoutConfirmationCubit.finish"),
               &CompleteWorkoutConfirmationCubit::runFinish);
}

GuardedTask CompleteWorkoutConfirmationCubit::runFinish() {
    CompleteWorkoutConfirmationState busy = state();
    busy.finishing = true;
    emit(busy);
    bool failed = false;
    try {
        if (!deps_.finish) throw std::logic_error("the finish sheet was opened without a finish action");
        auto finished = deps_.finish();
        co_await std::move(finished);
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("[CompleteWorkoutConfirmationCubit.finish] the finish failed: %1")
                                .arg(exceptionTypeName(std::current_exception())),
                            EKorvellaLoggerLevels::error);
        failed = true;
    }
    // The sheet is still open here: the guard ends this task when it closes.
    if (failed) {
        CompleteWorkoutConfirmationState idle = state();
        idle.finishing = false;
        emit(idle);
        const AppLocalizations &l = Translations();
        deps_.alert.showAlert(l.error(), l.server_error_description());
        co_return;
    }
    if (deps_.close) deps_.close();
}

}  // namespace korvella
