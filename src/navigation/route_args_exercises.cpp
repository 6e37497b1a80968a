#include "navigation/route_args_exercises.h"

#include "domain/domain_enums.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "navigation/route_args_fields.h"

namespace korvella::router {

#define ARGS_FIELD(name) ::korvella::router::fields::field(#name, &Self::name)

KORVELLA_ROUTE_ARGS_DEFINE(AddCustomExerciseRouteArgs, ARGS_FIELD(key), ARGS_FIELD(customExercise))
KORVELLA_ROUTE_ARGS_DEFINE(EquipmentProfileDetailRouteArgs, ARGS_FIELD(key), ARGS_FIELD(inOnboarding),
                           ARGS_FIELD(equipmentProfile), ARGS_FIELD(newProfile))
KORVELLA_ROUTE_ARGS_DEFINE(EquipmentProfileOptionsRouteArgs, ARGS_FIELD(key), ARGS_FIELD(equipmentProfile),
                           ARGS_FIELD(onDeletePressed), ARGS_FIELD(onDuplicatePressed))
KORVELLA_ROUTE_ARGS_DEFINE(EquipmentProfileSelectionOptionsRouteArgs, ARGS_FIELD(key), ARGS_FIELD(equipmentProfile),
                           ARGS_FIELD(onApplyPressed), ARGS_FIELD(onEditPressed), ARGS_FIELD(selected))
KORVELLA_ROUTE_ARGS_DEFINE(EquipmentProfilesRouteArgs, ARGS_FIELD(key), ARGS_FIELD(targetWorkout),
                           ARGS_FIELD(targetWorkoutPlan), ARGS_FIELD(selectionMode), ARGS_FIELD(currentEquipmentProfile),
                           ARGS_FIELD(onApplyPressed))
KORVELLA_ROUTE_ARGS_DEFINE(EquipmentWeightSelectionRouteArgs, ARGS_FIELD(key), ARGS_FIELD(equipment),
                           ARGS_FIELD(userEquipment), ARGS_FIELD(unitSystem))
KORVELLA_ROUTE_ARGS_DEFINE(ExerciseDescriptionRouteArgs, ARGS_FIELD(key), ARGS_FIELD(exerciseItem))
KORVELLA_ROUTE_ARGS_DEFINE(ExerciseDetailRouteArgs, ARGS_FIELD(key), ARGS_FIELD(exerciseItem))
KORVELLA_ROUTE_ARGS_DEFINE(ExerciseTableRouteArgs, ARGS_FIELD(key), ARGS_FIELD(params), ARGS_FIELD(targetBodypart))
KORVELLA_ROUTE_ARGS_DEFINE(ExercisesRouteArgs, ARGS_FIELD(key), ARGS_FIELD(params))
KORVELLA_ROUTE_ARGS_DEFINE(LogTypeSelectorRouteArgs, ARGS_FIELD(key), ARGS_FIELD(preSelectedLogType),
                           ARGS_FIELD(onLogTypeSelected))
KORVELLA_ROUTE_ARGS_DEFINE(MuscleSelectorRouteArgs, ARGS_FIELD(key), ARGS_FIELD(preSelectedMuscles),
                           ARGS_FIELD(requiredNumberOfMuscles), ARGS_FIELD(title), ARGS_FIELD(injuryMode))

#undef ARGS_FIELD

}  // namespace korvella::router
