#pragma once

// Arguments records of the workout, plan, history and set entry routes.

#include "domain/enums.h"
#include "navigation/route_args.h"

#include <QtCore/QDateTime>

#include <chrono>
#include <memory>
#include <optional>

namespace korvella {
class ExerciseStandardSet;
class UserEquipmentProfile;
class Workout;
class WorkoutExercise;
class WorkoutItem;
class WorkoutListCubit;   // state holder of the current workout's exercise list
class WorkoutSessionItem;
class WorkoutSuperSet;
enum class KVAnalyticsEvent;
enum class WorkoutViewMode;
}  // namespace korvella

namespace korvella::router {

struct AddExercisesOptionsRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(AddExercisesOptionsRouteArgs, "AddExercisesOptionsRoute", true);
    RouteKey key{};
    std::shared_ptr<Workout> workout{};
    std::shared_ptr<WorkoutSuperSet> targetSuperSet{};
    std::shared_ptr<UserEquipmentProfile> equipmentProfile{};   // not handed to the page
    std::shared_ptr<WorkoutSessionItem> workoutSessionItem{};
};

struct AddPastWorkoutOptionsRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(AddPastWorkoutOptionsRouteArgs, "AddPastWorkoutOptionsRoute", true);
    RouteKey key{};
    std::optional<QDateTime> targetDate{};   // not handed to the page
};

struct AddSetOptionsRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(AddSetOptionsRouteArgs, "AddSetOptionsRoute", false);
    RouteKey key{};
    RouteCallback<void()> onAddWarmupSetPressed;
    RouteCallback<void()> onAddWorkingSetPressed;
    RouteCallback<void()> onAddDropSetPressed;
    RouteCallback<void()> onAddNotesPressed;
    Required<std::shared_ptr<ExerciseStandardSet>> currentSet;
};

struct CompleteWorkoutConfirmationRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(CompleteWorkoutConfirmationRouteArgs, "CompleteWorkoutConfirmationRoute", false);
    RouteKey key{};
    RouteCallback<QCoro::Task<void>()> onFinished;   // completes when the confirmed work is done
};

struct DurationPickerRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(DurationPickerRouteArgs, "DurationPickerRoute", false);
    RouteKey key{};
    Required<std::chrono::microseconds> initialDuration;
    UncomparedCallback<void(std::chrono::microseconds)> onDurationChanged;
};

struct EditSetOptionsRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(EditSetOptionsRouteArgs, "EditSetOptionsRoute", false);
    RouteKey key{};
    Required<std::shared_ptr<ExerciseStandardSet>> set;   // not handed to the page
    RouteCallback<void()> onDeletePressed;
    RouteCallback<void()> onDuplicatePressed;
};

struct EditSuperSetExercisesRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(EditSuperSetExercisesRouteArgs, "EditSuperSetExercisesRoute", false);
    RouteKey key{};
    Required<std::shared_ptr<WorkoutSuperSet>> workoutSuperSet;
    std::shared_ptr<WorkoutSessionItem> workoutSessionItem{};
};

struct ExerciseNotesRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(ExerciseNotesRouteArgs, "ExerciseNotesRoute", false);
    RouteKey key{};
    Required<std::shared_ptr<WorkoutExercise>> workoutItem;
};

struct RecentWorkoutOptionsRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(RecentWorkoutOptionsRouteArgs, "RecentWorkoutOptionsRoute", false);
    RouteKey key{};
    Required<std::shared_ptr<WorkoutSessionItem>> workoutSession;
};

struct SavedWorkoutOptionsRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(SavedWorkoutOptionsRouteArgs, "SavedWorkoutOptionsRoute", false);
    RouteKey key{};
    Required<std::shared_ptr<Workout>> workout;
    RouteCallback<void()> duplicateAction;
    RouteCallback<void()> deleteAction;
    RouteCallback<void()> shareAction;
};

struct SetEntryRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(SetEntryRouteArgs, "SetEntryRoute", false);
    RouteKey key{};
    Required<WorkoutViewMode> workoutViewMode;
    Required<std::shared_ptr<WorkoutItem>> workoutItem;
    std::shared_ptr<WorkoutSessionItem> workoutSessionItem{};
    Required<WorkoutListCubit *> workoutListCubit;   // not owned
};

struct WeeklyTargetOptionsRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(WeeklyTargetOptionsRouteArgs, "WeeklyTargetOptionsRoute", false);
    RouteKey key{};
    Required<int> initialIndex;   // not handed to the page
    UncomparedCallback<void(int)> onSelected;
};

struct WorkoutBankOptionsRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(WorkoutBankOptionsRouteArgs, "WorkoutBankOptionsRoute", false);
    RouteKey key{};
    Required<std::shared_ptr<Workout>> workout;
    bool instantWorkout = false;
};

struct WorkoutDurationSelectionRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(WorkoutDurationSelectionRouteArgs, "WorkoutDurationSelectionRoute", true);
    RouteKey key{};
};

struct WorkoutEditRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(WorkoutEditRouteArgs, "WorkoutEditRoute", false);
    RouteKey key{};
    Required<std::shared_ptr<Workout>> workout;
};

struct WorkoutItemOptionsRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(WorkoutItemOptionsRouteArgs, "WorkoutItemOptionsRoute", false);
    RouteKey key{};
    std::shared_ptr<WorkoutSuperSet> parentSuperSet{};
    Required<std::shared_ptr<WorkoutItem>> workoutItem;
    UncomparedCallback<void(std::shared_ptr<WorkoutExercise>)> onShuffle;
    RouteCallback<void()> onSwap;
    RouteCallback<void()> onDelete;
    Required<WorkoutViewMode> workoutViewMode;
    std::shared_ptr<WorkoutSessionItem> workoutSessionItem{};
};

struct WorkoutOptionsRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(WorkoutOptionsRouteArgs, "WorkoutOptionsRoute", false);
    RouteKey key{};
    Required<std::shared_ptr<Workout>> workout;
    bool isSavedWorkout = false;
    RouteCallback<void(QString)> renameAction;   // with the new name
    RouteCallback<void(WeekDay)> changeDayAction;   // with the chosen day
    RouteCallback<void()> duplicateAction;
    RouteCallback<void()> deleteAction;
};

struct WorkoutPlanOptionsRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(WorkoutPlanOptionsRouteArgs, "WorkoutPlanOptionsRoute", false);
    RouteKey key{};
    UncomparedCallback<void()> onDuplicate;
    UncomparedCallback<void()> onDelete;
    UncomparedCallback<void()> onRename;
};

struct WorkoutShareRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(WorkoutShareRouteArgs, "WorkoutShareRoute", false);
    RouteKey key{};
    Required<std::shared_ptr<Workout>> workout;
    Required<KVAnalyticsEvent> analyticsEvent;   // not handed to the page
    std::optional<QString> subtitle{};             // not handed to the page
};

struct WorkoutSummaryRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(WorkoutSummaryRouteArgs, "WorkoutSummaryRoute", true);
    RouteKey key{};
    std::shared_ptr<WorkoutSessionItem> workoutSessionItem{};
    std::shared_ptr<Workout> workout{};
    bool isEditMode = false;
};

}  // namespace korvella::router
