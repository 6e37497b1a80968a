#include "features/workout_history/cubit/recent_workout_options_cubit.h"

#include "features/alert/cubit/alert_protocol.h"
#include "features/workout_history/cubit/workout_history_navigator.h"
#include "l10n/translations.h"
#include "services/workout_plan/exercise_log_service.h"

namespace korvella {

RecentWorkoutOptionsCubit::RecentWorkoutOptionsCubit(WorkoutSessionItemPtr session, AlertProtocol &alert,
                                                     ExerciseLogService &store,
                                                     WorkoutHistoryNavigatorProtocol &navigator, QObject *parent)
    : Cubit(RecentWorkoutOptionsState{}, parent),
      session_(std::move(session)),
      alert_(alert),
      store_(store),
      navigator_(navigator) {}

QCoro::Task<bool> RecentWorkoutOptionsCubit::deleteWorkoutSession() {
    return deleteSession(session_, &alert_, &store_);
}

// Takes what it needs by value: the sheet may close while the alert is up.
QCoro::Task<bool> RecentWorkoutOptionsCubit::deleteSession(WorkoutSessionItemPtr session, AlertProtocol *alert,
                                                           ExerciseLogService *store) {
    const AppLocalizations &l = Translations();
    std::vector<AlertButton> buttons;
    buttons.push_back(AlertButton{l.cancel(), AlertButtonType::cancel});
    buttons.push_back(AlertButton{l.delete_(), AlertButtonType::confirm});
    auto answer = alert->showAlertWithConfirmation(std::move(buttons), l.delete_(), l.delete_workout_session_message());
    const bool confirmed = co_await std::move(answer);
    if (!confirmed) co_return false;
    startDelete(std::move(session), alert, store);
    co_return true;
}

// The store and the alert live as long as the app (the shell owns both and
// hands them to every sheet); the sheet may be gone by the time the delete
// reports.
void RecentWorkoutOptionsCubit::startDelete(WorkoutSessionItemPtr session, AlertProtocol *alert,
                                            ExerciseLogService *store) {
    runDetached(
        [store, alert, session]() -> QCoro::Task<void> {
            const bool deleted = co_await store->deleteWorkoutSessionFromDatabase(session);
            if (!deleted) alert->showAlert(Translations().error());
        },
        QStringLiteral("RecentWorkoutOptionsCubit.deleteWorkoutSession"));
}

void RecentWorkoutOptionsCubit::deleteTapped() {
    runGuarded(this, QStringLiteral("RecentWorkoutOptionsCubit.deleteTapped"), &RecentWorkoutOptionsCubit::deleteAndClose);
}

GuardedTask RecentWorkoutOptionsCubit::deleteAndClose() {
    const bool deleted = co_await deleteWorkoutSession();
    if (deleted) navigator_.closeSheet();
}

}  // namespace korvella
