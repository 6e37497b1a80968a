#pragma once

// The state holder behind a workout's item list: it decides which workout
// the list shows and re-reads it whenever the workout store or the Workout
// tab's holder changes something, switches the list between its inactive and
// active-session modes as a session starts and ends, follows the train hub's
// page position, drives the list's scrolling and reorders its items.

#include "core/change_notifier.h"
#include "core/cubit.h"
#include "features/workout/cubit/workout_list_items_model.h"
#include "features/workout/cubit/workout_list_scroll_model.h"
#include "features/workout/cubit/workout_list_state.h"

#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace korvella {

class ScheduledTask;
class Scheduler;
class TrainPageProtocol;
class WorkoutPageCubit;
class WorkoutPlanServiceProtocol;
class WorkoutSessionCubit;

class WorkoutListCubit : public Cubit<WorkoutListState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workout list")
    KORVELLA_STATE_PROPERTY(bool, hasWorkout, s.workout != nullptr)
    KORVELLA_STATE_PROPERTY(double, trainPage, s.trainPage)
    KORVELLA_STATE_PROPERTY(bool, isTemporaryWorkout, s.isTemporaryWorkout)
    KORVELLA_STATE_PROPERTY(int, forceLoadCount, s.forceLoadCount)
    KORVELLA_STATE_PROPERTY(bool, showReorderHandles, reorderHandlesIn(s.workoutViewMode))
    Q_PROPERTY(korvella::WorkoutListItemsModel *items READ items CONSTANT)
    Q_PROPERTY(korvella::WorkoutListScrollModel *scroll READ scroll CONSTANT)

public:
    static constexpr int kScrollToTopMs = 400;
    static constexpr int kScrollToBottomDelayMs = 500;
    static constexpr int kScrollToBottomMs = 500;

    struct Sources {
        WorkoutPlanServiceProtocol &store;
        TrainPageProtocol *train = nullptr;       // the hub's page position; may be null
        WorkoutPageCubit *workoutPage = nullptr;  // may be null
        WorkoutSessionCubit *session = nullptr;   // may be null
        Scheduler *scheduler = nullptr;           // appScheduler() when null
    };

    // The initial state takes the values as given; the store is not read.
    WorkoutListCubit(WorkoutViewMode mode, std::shared_ptr<Workout> workout, std::shared_ptr<WorkoutPlan> plan,
                     std::shared_ptr<WorkoutSessionItem> session, bool isTemporaryWorkout, Sources sources,
                     QObject *parent = nullptr);
    ~WorkoutListCubit() override;

    Q_INVOKABLE void refresh();
    // The list view's reorder: `newIndex` counts positions before the dragged
    // item is removed.
    Q_INVOKABLE void reorder(int oldIndex, int newIndex);
    Q_INVOKABLE void scrollToTop();
    Q_INVOKABLE void scrollToBottom();
    static bool reorderHandlesIn(WorkoutViewMode mode) {
        return mode == WorkoutViewMode::edit_mode || mode == WorkoutViewMode::edit_workout_summary;
    }

    WorkoutListItemsModel *items() { return &items_; }
    WorkoutListScrollModel *scroll() { return &scroll_; }

protected:
    void onClose() override;
    void stateChanged(const WorkoutListState &before, const WorkoutListState &after) override;

private:
    void onSessionState();
    Scheduler &scheduler() const;

    Sources sources_;
    WorkoutListItemsModel items_;
    WorkoutListScrollModel scroll_;
    ChangeNotifier::ListenerId storeListener_ = 0;
    std::vector<QMetaObject::Connection> subscriptions_;
    std::vector<std::unique_ptr<ScheduledTask>> pendingScrolls_;
};

}  // namespace korvella
