import QtQuick
import Korvella

// The add-workout sheet: an automatic workout for the plan's target muscles
// (shown disabled while the plan names none) or an empty custom workout, each
// on a weekday chosen next.
Item {
    id: root
    objectName: "addWorkoutOptionsPage"
    required property AddWorkoutOptionsCubit cubit
    readonly property WorkoutListIcons icons: WorkoutListIcons {}

    implicitWidth: sheet.implicitWidth
    implicitHeight: sheet.implicitHeight

    ActionSheetOption {
        id: automatic
        objectName: "createAutomaticWorkout"
        icon: root.icons.add
        title: Translations.current.text("create_automatic_workout")
        subtitle: Translations.current.text("create_automatic_workout_description")
        disabled: !root.cubit.canCreateAutomaticWorkout
        onPressed: root.cubit.chooseAutomaticWorkout()
    }
    ActionSheetOption {
        id: custom
        objectName: "createCustomWorkout"
        icon: root.icons.add
        title: Translations.current.text("create_custom_workout")
        subtitle: Translations.current.text("create_custom_workout_description")
        onPressed: root.cubit.chooseCustomWorkout()
    }

    CustomActionSheet {
        id: sheet
        anchors.fill: parent
        options: [automatic, custom]
    }
}
