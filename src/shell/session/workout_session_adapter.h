#pragma once

// The running workout as the shell sees it: the navigation chrome's session
// protocol and the history screens' "is a session running" question, both
// answered by the app-wide WorkoutSessionCubit. Also the holder's navigation:
// the train hub pushed on the root router once its navigator is mounted.

#include "shell/chrome/workout_session_protocol.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "features/workout_history/cubit/workout_session_running_protocol.h"

namespace korvella {

class NavigatorKeyProtocol;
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

// Pushes the train hub on the root router while the global navigator is
// mounted; asked before (a recovery that ends while the root view is still
// being built), it pushes once `key` reports the navigator mounted. Asked
// twice before then, it still pushes once.
class RootWorkoutSessionNavigator : public WorkoutSessionNavigatorProtocol {
public:
    RootWorkoutSessionNavigator(RootNavigatorHandle &root, NavigatorKeyProtocol &key) : root_(root), key_(key) {}
    void pushTrainHub() override;
    // A push is waiting for the navigator.
    bool hasQueuedPush() const { return bool(queued_); }

private:
    void pushNow();

    RootNavigatorHandle &root_;
    NavigatorKeyProtocol &key_;
    // Receives the mount report on the turn after it, once the page that
    // mounted the navigator is built; goes with this navigator.
    QObject mountReports_;
    QMetaObject::Connection queued_;
};

}  // namespace korvella
