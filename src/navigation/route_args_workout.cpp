#include "navigation/route_args_workout.h"

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "domain/user/user_equipment.h"
#include "navigation/route_args_fields.h"
#include "services/analytics/kv_analytics_event.h"


template <>
struct korvella::router::fields::EnumText<korvella::KVAnalyticsEvent> {
    static QString text(KVAnalyticsEvent event) { return toDebugString(event); }
};

namespace korvella::router {

#define ARGS_FIELD(name) ::korvella::router::fields::field(#name, &Self::name)

KORVELLA_ROUTE_ARGS_DEFINE(AddExercisesOptionsRouteArgs, ARGS_FIELD(key), ARGS_FIELD(workout), ARGS_FIELD(targetSuperSet),
                           ARGS_FIELD(equipmentProfile), ARGS_FIELD(workoutSessionItem))
KORVELLA_ROUTE_ARGS_DEFINE(AddPastWorkoutOptionsRouteArgs, ARGS_FIELD(key), ARGS_FIELD(targetDate))
KORVELLA_ROUTE_ARGS_DEFINE(AddSetOptionsRouteArgs, ARGS_FIELD(key), ARGS_FIELD(onAddWarmupSetPressed),
                           ARGS_FIELD(onAddWorkingSetPressed), ARGS_FIELD(onAddDropSetPressed), ARGS_FIELD(onAddNotesPressed),
                           ARGS_FIELD(currentSet))
KORVELLA_ROUTE_ARGS_DEFINE(CompleteWorkoutConfirmationRouteArgs, ARGS_FIELD(key), ARGS_FIELD(onFinished))
KORVELLA_ROUTE_ARGS_DEFINE(DurationPickerRouteArgs, ARGS_FIELD(key), ARGS_FIELD(initialDuration), ARGS_FIELD(onDurationChanged))
KORVELLA_ROUTE_ARGS_DEFINE(EditSetOptionsRouteArgs, ARGS_FIELD(key), ARGS_FIELD(set), ARGS_FIELD(onDeletePressed),
                           ARGS_FIELD(onDuplicatePressed))
KORVELLA_ROUTE_ARGS_DEFINE(EditSuperSetExercisesRouteArgs, ARGS_FIELD(key), ARGS_FIELD(workoutSuperSet),
                           ARGS_FIELD(workoutSessionItem))
KORVELLA_ROUTE_ARGS_DEFINE(ExerciseNotesRouteArgs, ARGS_FIELD(key), ARGS_FIELD(workoutItem))
KORVELLA_ROUTE_ARGS_DEFINE(RecentWorkoutOptionsRouteArgs, ARGS_FIELD(key), ARGS_FIELD(workoutSession))
KORVELLA_ROUTE_ARGS_DEFINE(SavedWorkoutOptionsRouteArgs, ARGS_FIELD(key), ARGS_FIELD(workout), ARGS_FIELD(duplicateAction),
                           ARGS_FIELD(deleteAction), ARGS_FIELD(shareAction))
KORVELLA_ROUTE_ARGS_DEFINE(SetEntryRouteArgs, ARGS_FIELD(key), ARGS_FIELD(workoutViewMode), ARGS_FIELD(workoutItem),
                           ARGS_FIELD(workoutSessionItem), ARGS_FIELD(workoutListCubit))
KORVELLA_ROUTE_ARGS_DEFINE(WeeklyTargetOptionsRouteArgs, ARGS_FIELD(key), ARGS_FIELD(initialIndex), ARGS_FIELD(onSelected))
KORVELLA_ROUTE_ARGS_DEFINE(WorkoutBankOptionsRouteArgs, ARGS_FIELD(key), ARGS_FIELD(workout), ARGS_FIELD(instantWorkout))
KORVELLA_ROUTE_ARGS_DEFINE(WorkoutDurationSelectionRouteArgs, ARGS_FIELD(key))
KORVELLA_ROUTE_ARGS_DEFINE(WorkoutEditRouteArgs, ARGS_FIELD(key), ARGS_FIELD(workout))
KORVELLA_ROUTE_ARGS_DEFINE(WorkoutItemOptionsRouteArgs, ARGS_FIELD(key), ARGS_FIELD(parentSuperSet), ARGS_FIELD(workoutItem),
                           ARGS_FIELD(onShuffle), ARGS_FIELD(onSwap), ARGS_FIELD(onDelete), ARGS_FIELD(workoutViewMode),
                           ARGS_FIELD(workoutSessionItem))
KORVELLA_ROUTE_ARGS_DEFINE(WorkoutOptionsRouteArgs, ARGS_FIELD(key), ARGS_FIELD(workout), ARGS_FIELD(isSavedWorkout),
                           ARGS_FIELD(renameAction), ARGS_FIELD(changeDayAction), ARGS_FIELD(duplicateAction),
                           ARGS_FIELD(deleteAction))
KORVELLA_ROUTE_ARGS_DEFINE(WorkoutPlanOptionsRouteArgs, ARGS_FIELD(key), ARGS_FIELD(onDuplicate), ARGS_FIELD(onDelete),
                           ARGS_FIELD(onRename))
KORVELLA_ROUTE_ARGS_DEFINE(WorkoutShareRouteArgs, ARGS_FIELD(key), ARGS_FIELD(workout), ARGS_FIELD(analyticsEvent),
                           ARGS_FIELD(subtitle))
KORVELLA_ROUTE_ARGS_DEFINE(WorkoutSummaryRouteArgs, ARGS_FIELD(key), ARGS_FIELD(workoutSessionItem), ARGS_FIELD(workout),
                           ARGS_FIELD(isEditMode))

#undef ARGS_FIELD

}  // namespace korvella::router
