#include "features/workout/cubit/workout_session/workout_session_rest_timer.h"

#include "features/workout/cubit/workout_session/workout_session_cubit.h"

namespace korvella {

namespace {
RestTimerSnapshot snapshotOf(const WorkoutSessionState &state) {
    const WorkoutSessionActive *active = activeSession(state);
    if (!active) return {};
    return RestTimerSnapshot{.sessionActive = true,
                             .restTimerActive = active->restTimerState == TimerState::activeStandard,
                             .restTimerDurationString = active->restTimerDurationString,
                             .currentRestTimerPercentage = active->currentRestTimerPercentage};
}
}  // namespace

RestTimerSnapshot WorkoutSessionRestTimer::restTimer() const { return snapshotOf(session_.state()); }

QMetaObject::Connection WorkoutSessionRestTimer::listenToRestTimer(
    QObject *context, std::function<void(const RestTimerSnapshot &)> listener) {
    return session_.listen(context, [l = std::move(listener)](const WorkoutSessionState &s) { l(snapshotOf(s)); });
}

void WorkoutSessionRestTimer::adjustRestTimerDuration(int seconds) { session_.adjustRestTimerDuration(seconds); }
void WorkoutSessionRestTimer::endRestTimer() { session_.endRestTimer(); }

}  // namespace korvella
