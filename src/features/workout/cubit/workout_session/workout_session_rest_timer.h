#pragma once

// The session's rest, as the rest-timer overlay reads it, over the app-wide
// WorkoutSessionCubit.

#include "features/workout/cubit/workout_session/rest_timer_session_protocol.h"

namespace korvella {

class WorkoutSessionCubit;
struct WorkoutSessionActive;

class WorkoutSessionRestTimer : public RestTimerSessionProtocol {
public:
    explicit WorkoutSessionRestTimer(WorkoutSessionCubit &session) : session_(session) {}

    RestTimerSnapshot restTimer() const override;
    QMetaObject::Connection listenToRestTimer(QObject *context,
                                              std::function<void(const RestTimerSnapshot &)> listener) override;
    void adjustRestTimerDuration(int seconds) override;
    void endRestTimer() override;

private:
    WorkoutSessionCubit &session_;
};

}  // namespace korvella
