#pragma once

// The running workout as the shell sees it: the navigation chrome's session
// protocol and the history screens' "is a session running" question, both
// answered by the app-wide WorkoutSessionCubit. Also the holder's navigation:
// the train hub pushed on the root router while its navigator is mounted.

#include "app/navigation/chrome/workout_session_protocol.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "features/workout_history/cubit/workout_session_running_protocol.h"

namespace korvella {

class RootNavigatorHandle;

class WorkoutSessionAdapter : public WorkoutSessionProtocol, public WorkoutSessionRunningProtocol {
    Q_OBJECT
public:
    explicit WorkoutSessionAdapter(WorkoutSessionCubit &cubit, QObject *parent = nullptr);
    ~WorkoutSessionAdapter() override;

    bool isActive() const override;
    bool hasLoggedAnySet() const override;
    QString workoutDurationString() const override;
    std::shared_ptr<Workout> workout() const override;
    std::shared_ptr<WorkoutSessionItem> sessionItem() const override;
    QCoro::Task<void> finishWorkoutSession(bool save, bool sendToHealthKit) override;

    bool isWorkoutSessionActive() const override { return isActive(); }

private:
    WorkoutSessionCubit &cubit_;
};

// Pushes the train hub on the root router, only while the global navigator
// is mounted.
class RootWorkoutSessionNavigator : public WorkoutSessionNavigatorProtocol {
public:
    explicit RootWorkoutSessionNavigator(RootNavigatorHandle &root) : root_(root) {}
    bool isRootNavigatorMounted() const override;
    void pushTrainHub() override;

private:
    RootNavigatorHandle &root_;
};

}  // namespace korvella
