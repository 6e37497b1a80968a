import QtQuick
import Korvella

// The options of one workout item: instructions, shuffle, swap, the
// superset's members, delete.
OptionsActionSheet {
    objectName: "workoutItemOptionsPage"
    required property WorkoutItemOptionsCubit cubit
    choices: cubit.options
    onChosen: function (key) { cubit.select(key) }
}
