import QtQuick
import Korvella

// The options of one plan: rename, duplicate, delete. Each row runs its
// action, then closes the sheet.
Item {
    id: root
    objectName: "workoutPlanOptionsPage"
    required property WorkoutPlanOptionsCubit cubit
    readonly property WorkoutBankIcons icons: WorkoutBankIcons {}

    implicitWidth: sheet.implicitWidth
    implicitHeight: sheet.implicitHeight

    ActionSheetOption {
        id: rename
        objectName: "renameWorkoutPlan"
        icon: root.icons.pencil
        title: Translations.current.text("rename")
        onPressed: root.cubit.renamePlan()
    }
    ActionSheetOption {
        id: duplicate
        objectName: "duplicateWorkoutPlan"
        icon: root.icons.copy
        title: Translations.current.text("duplicate")
        onPressed: root.cubit.duplicatePlan()
    }
    ActionSheetOption {
        id: remove
        objectName: "deleteWorkoutPlan"
        icon: root.icons.trash
        title: Translations.current.text("delete")
        onPressed: root.cubit.deletePlan()
    }

    CustomActionSheet {
        id: sheet
        anchors.fill: parent
        navigator: root.cubit
        options: [rename, duplicate, remove]
    }
}
