import QtQuick
import Korvella

// The options of one scheduled workout: rename, change day, duplicate and
// delete, each handed to the holder.
Item {
    id: root
    objectName: "workoutOptionsPage"
    required property WorkoutOptionsCubit cubit
    readonly property WorkoutListIcons icons: WorkoutListIcons {}

    implicitWidth: sheet.implicitWidth
    implicitHeight: sheet.implicitHeight

    ActionSheetOption {
        id: rename
        objectName: "renameWorkout"
        icon: root.icons.info
        title: Translations.current.text("rename_workout")
        onPressed: root.cubit.chooseRename()
    }
    ActionSheetOption {
        id: changeDay
        objectName: "changeDay"
        icon: root.icons.calendar
        title: Translations.current.text("change_day")
        onPressed: root.cubit.chooseChangeDay()
    }
    ActionSheetOption {
        id: duplicate
        objectName: "duplicateWorkout"
        icon: root.icons.copy
        title: Translations.current.text("duplicate")
        onPressed: root.cubit.chooseDuplicate()
    }
    ActionSheetOption {
        id: remove
        objectName: "deleteWorkout"
        icon: root.icons.trash
        title: Translations.current.text("delete")
        onPressed: root.cubit.chooseDelete()
    }

    CustomActionSheet {
        id: sheet
        anchors.fill: parent
        options: [rename, changeDay, duplicate, remove]
    }
}
