import QtQuick
import Korvella

// The options of one session: delete, after a confirmation.
Rectangle {
    id: root
    objectName: "recentWorkoutOptionsPage"
    required property RecentWorkoutOptionsCubit cubit

    color: "#2D2D68"
    implicitHeight: column.implicitHeight + 40
    Column {
        id: column
        y: 20
        width: parent.width
        SettingButton {
            objectName: "deleteOption"
            width: column.width
            title: Translations.current.text("delete")
            onClicked: root.cubit.deleteTapped()
        }
    }
}
