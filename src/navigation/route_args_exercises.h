#pragma once

// Arguments records of the exercise catalogue, muscle selector and
// equipment profile routes.

#include "navigation/route_args.h"

#include <memory>
#include <optional>
#include <vector>

namespace korvella {
class ExerciseItem;
class ExercisePageParams;   // parameters of the exercise pages
class UserEquipment;
class UserEquipmentProfile;
class Workout;
class WorkoutPlan;
enum class Equipment;
enum class ExerciseCounterType;
enum class SplitCategory;
enum class UnitSystem;
}  // namespace korvella

namespace korvella::router {

struct AddCustomExerciseRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(AddCustomExerciseRouteArgs, "AddCustomExerciseRoute", true);
    RouteKey key{};
    std::shared_ptr<const ExerciseItem> customExercise{};   // none: a new custom exercise
};

struct EquipmentProfileDetailRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(EquipmentProfileDetailRouteArgs, "EquipmentProfileDetailRoute", false);
    RouteKey key{};
    bool inOnboarding = false;
    Required<std::shared_ptr<UserEquipmentProfile>> equipmentProfile;
    Required<bool> newProfile;   // true while the profile is being created
};

struct EquipmentProfileOptionsRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(EquipmentProfileOptionsRouteArgs, "EquipmentProfileOptionsRoute", false);
    RouteKey key{};
    Required<std::shared_ptr<UserEquipmentProfile>> equipmentProfile;
    UncomparedCallback<void()> onDeletePressed;
    UncomparedCallback<void()> onDuplicatePressed;
};

struct EquipmentProfileSelectionOptionsRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(EquipmentProfileSelectionOptionsRouteArgs, "EquipmentProfileSelectionOptionsRoute", false);
    RouteKey key{};
    Required<std::shared_ptr<UserEquipmentProfile>> equipmentProfile;
    UncomparedCallback<void()> onApplyPressed;
    UncomparedCallback<void()> onEditPressed;
    Required<bool> selected;
};

struct EquipmentProfilesRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(EquipmentProfilesRouteArgs, "EquipmentProfilesRoute", false);
    RouteKey key{};
    std::shared_ptr<Workout> targetWorkout{};
    std::shared_ptr<WorkoutPlan> targetWorkoutPlan{};
    bool selectionMode = false;
    std::shared_ptr<UserEquipmentProfile> currentEquipmentProfile{};
    UncomparedCallback<void(std::shared_ptr<UserEquipmentProfile>)> onApplyPressed;
};

struct EquipmentWeightSelectionRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(EquipmentWeightSelectionRouteArgs, "EquipmentWeightSelectionRoute", false);
    RouteKey key{};
    Required<Equipment> equipment;
    Required<std::shared_ptr<UserEquipment>> userEquipment;
    Required<UnitSystem> unitSystem;
};

struct ExerciseDescriptionRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(ExerciseDescriptionRouteArgs, "ExerciseDescriptionRoute", false);
    RouteKey key{};
    Required<std::shared_ptr<const ExerciseItem>> exerciseItem;
};

struct ExerciseDetailRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(ExerciseDetailRouteArgs, "ExerciseDetailRoute", false);
    RouteKey key{};
    Required<std::shared_ptr<const ExerciseItem>> exerciseItem;
};

struct ExerciseTableRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(ExerciseTableRouteArgs, "ExerciseTableRoute", false);
    RouteKey key{};
    Required<std::shared_ptr<ExercisePageParams>> params;
    Required<SplitCategory> targetBodypart;
};

struct ExercisesRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(ExercisesRouteArgs, "ExercisesRoute", false);
    RouteKey key{};
    Required<std::shared_ptr<ExercisePageParams>> params;
};

struct LogTypeSelectorRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(LogTypeSelectorRouteArgs, "LogTypeSelectorRoute", true);
    RouteKey key{};
    std::optional<ExerciseCounterType> preSelectedLogType{};
    std::optional<UncomparedCallback<void(ExerciseCounterType)>> onLogTypeSelected{};
};

struct MuscleSelectorRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(MuscleSelectorRouteArgs, "MuscleSelectorRoute", false);
    RouteKey key{};
    Required<std::vector<SplitCategory>> preSelectedMuscles;
    Required<int> requiredNumberOfMuscles;   // -1: any number; 1: exactly one
    std::optional<QString> title{};            // not handed to the page
    bool injuryMode = false;
};

}  // namespace korvella::router
