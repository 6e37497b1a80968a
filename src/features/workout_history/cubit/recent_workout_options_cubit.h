#pragma once

// The options sheet of one session: delete, after a confirmation.

#include "domain/workout_plan/logs/workout_session_item.h"
#include "core/async.h"
#include "core/cubit.h"

#include <QtQml/qqmlregistration.h>

namespace korvella {

class AlertProtocol;
class ExerciseLogService;
class WorkoutHistoryNavigatorProtocol;

// No fields: every instance is equal and it never changes.
struct RecentWorkoutOptionsState {
    bool operator==(const RecentWorkoutOptionsState &) const = default;
};

class RecentWorkoutOptionsCubit : public Cubit<RecentWorkoutOptionsState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the options sheet")

public:
    RecentWorkoutOptionsCubit(WorkoutSessionItemPtr session, AlertProtocol &alert, ExerciseLogService &store,
                              WorkoutHistoryNavigatorProtocol &navigator, QObject *parent = nullptr);

    // Asks for a confirmation; false when declined. Confirmed: starts the
    // store's delete without waiting for it and answers true; a delete the
    // store reports as failed shows the app-wide error alert.
    QCoro::Task<bool> deleteWorkoutSession();
    // The sheet's delete option: the sheet closes once the delete started.
    Q_INVOKABLE void deleteTapped();

private:
    static QCoro::Task<bool> deleteSession(WorkoutSessionItemPtr session, AlertProtocol *alert, ExerciseLogService *store);
    static void startDelete(WorkoutSessionItemPtr session, AlertProtocol *alert, ExerciseLogService *store);
    GuardedTask deleteAndClose();

    WorkoutSessionItemPtr session_;
    AlertProtocol &alert_;
    ExerciseLogService &store_;
    WorkoutHistoryNavigatorProtocol &navigator_;
};

}  // namespace korvella
