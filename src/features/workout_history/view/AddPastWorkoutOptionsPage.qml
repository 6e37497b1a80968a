import QtQuick
import Korvella

// The add-past-workout sheet: one option, a session added by hand.
Rectangle {
    id: root
    objectName: "addPastWorkoutOptionsPage"
    required property AddPastWorkoutOptionsCubit cubit

    color: "#2D2D68"
    implicitHeight: column.implicitHeight + 40
    Column {
        id: column
        y: 20
        width: parent.width
        SettingButton {
            objectName: "addSessionManuallyOption"
            width: column.width
            title: Translations.current.text("add_session_manually")
            onClicked: root.cubit.addSessionManually()
        }
    }
}
