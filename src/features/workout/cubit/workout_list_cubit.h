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
#include "features/workout/cubit/workout_item_row_content.h"
#include "features/workout/cubit/workout_list_row_parts.h"
#include "features/workout/cubit/workout_list_state.h"

#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace korvella {

class ScheduledTask;
class Scheduler;
class TrainPageProtocol;
class WorkoutPageCubit;
class WorkoutItem;
class WorkoutListNavigatorProtocol;
class WorkoutPlanServiceProtocol;
class WorkoutSuperSet;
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
    // The header and the empty state follow a swipe between the hub's tabs.
    KORVELLA_STATE_PROPERTY(double, headerOffset, (1.0 - s.trainPage) * 200)
    KORVELLA_STATE_PROPERTY(double, emptyStateOffset, (1.0 - s.trainPage) * 200)
    // The Workout tab's header clears the hub's bar; a summary's does not.
    KORVELLA_STATE_PROPERTY(bool, headerClearsTopBar, s.workoutSessionItem == nullptr)
    // The blank area under the plus button, in scaled units.
    KORVELLA_STATE_PROPERTY(int, footerBlankHeight, s.workoutViewMode == WorkoutViewMode::inactive ? 180 : 400)
    KORVELLA_STATE_PROPERTY(bool, emptyStateHasPlan, s.workoutPlan != nullptr)
    KORVELLA_STATE_PROPERTY(bool, showsDragHandles, WorkoutItemRowContent::dragHandleShownIn(s.workoutViewMode))
    KORVELLA_STATE_PROPERTY(QString, workoutKey, keyOf(s))
    Q_PROPERTY(bool canOpenWorkoutPlans READ canOpenWorkoutPlans CONSTANT)
    Q_PROPERTY(bool canAddWorkout READ canAddWorkout CONSTANT)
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
        // Where rows, footer and empty state lead; null: nowhere.
        WorkoutListNavigatorProtocol *navigator = nullptr;
        WorkoutRowParts parts{};                  // the rows' set tables and notes
        // The superset whose members the list shows (the superset editor).
        std::shared_ptr<WorkoutSuperSet> targetSuperSet{};
        ExerciseListViewMode listMode = ExerciseListViewMode::workout;
    };

    // The initial state takes the values as given; the store is not read.
    WorkoutListCubit(WorkoutViewMode mode, std::shared_ptr<Workout> workout, std::shared_ptr<WorkoutPlan> plan,
                     std::shared_ptr<WorkoutSessionItem> session, bool isTemporaryWorkout, Sources sources,
                     QObject *parent = nullptr);
    ~WorkoutListCubit() override;

    // Reads the workout again. While the list's view is covered, the
    // refresh waits and runs once the view shows again.
    Q_INVOKABLE void refresh();
    // The view lies under a page or sheet that takes its taps (true) or
    // shows again (false, which runs a refresh that waited).
    Q_INVOKABLE void setCovered(bool covered);
    bool isRefreshWaiting() const { return refreshWaiting_; }
    // The list view's reorder: `newIndex` counts positions before the dragged
    // item is removed.
    Q_INVOKABLE void reorder(int oldIndex, int newIndex);
    Q_INVOKABLE void scrollToTop();
    Q_INVOKABLE void scrollToBottom();
    // The footer's plus button: the add-exercises sheet, or the picker for
    // the target superset.
    Q_INVOKABLE void addExercises();
    // The empty state's buttons.
    Q_INVOKABLE void openWorkoutPlans();
    Q_INVOKABLE void addWorkout();
    bool canOpenWorkoutPlans() const;
    bool canAddWorkout() const;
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
    QObject *makeRow(const std::shared_ptr<WorkoutItem> &item, QObject *owner);
    static QString keyOf(const WorkoutListState &s);
    Scheduler &scheduler() const;

    Sources sources_;
    WorkoutListItemsModel items_;
    WorkoutListScrollModel scroll_;
    QMetaObject::Connection storeListener_;
    std::vector<QMetaObject::Connection> subscriptions_;
    std::vector<std::unique_ptr<ScheduledTask>> pendingScrolls_;
    bool covered_ = false;
    bool refreshWaiting_ = false;
};

}  // namespace korvella
