import QtQuick
import Korvella

// The options of one saved workout: duplicate, share as an image, delete.
Item {
    id: root
    objectName: "savedWorkoutOptionsPage"
    required property SavedWorkoutOptionsCubit cubit
    readonly property WorkoutBankIcons icons: WorkoutBankIcons {}

    implicitWidth: sheet.implicitWidth
    implicitHeight: sheet.implicitHeight

    ActionSheetOption {
        id: duplicate
        objectName: "duplicateSavedWorkout"
        icon: root.icons.copy
        title: Translations.current.text("duplicate")
        onPressed: root.cubit.duplicateWorkout()
    }
    ActionSheetOption {
        id: share
        objectName: "shareSavedWorkout"
        icon: root.icons.share
        title: Translations.current.text("share_workout_image")
        subtitle: Translations.current.text("share_workout_image_description")
        onPressed: root.cubit.shareWorkout()
    }
    ActionSheetOption {
        id: remove
        objectName: "deleteSavedWorkout"
        icon: root.icons.trash
        title: Translations.current.text("delete")
        onPressed: root.cubit.deleteWorkout()
    }

    CustomActionSheet {
        id: sheet
        anchors.fill: parent
        navigator: root.cubit
        options: [duplicate, share, remove]
    }
}
