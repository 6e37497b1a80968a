import QtQuick
import Korvella

// The reminder question's answer: the chosen time on a large button that
// opens the time picker, and what the reminder does below it.
Item {
    id: root
    objectName: "workoutReminderSelector"

    required property WorkoutReminderSelectorModel model

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: column.implicitHeight

    Component.onCompleted: root.model.shown()
    Component.onDestruction: root.model.hidden()

    Column {
        id: column
        x: 20 * ScreenScale.widthFactor
        width: Math.max(0, root.width - 40 * ScreenScale.widthFactor)
        topPadding: 25 * ScreenScale.heightFactor
        spacing: 20 * ScreenScale.heightFactor

        ActionButton {
            objectName: "reminderTimeButton"
            width: column.width
            title: root.model.timeText
            color: root.model.buttonColor
            leftPadding: 20 * ScreenScale.widthFactor
            rightPadding: 20 * ScreenScale.widthFactor
            topPadding: 17.5 * ScreenScale.heightFactor
            bottomPadding: 17.5 * ScreenScale.heightFactor
            disabled: !root.model.canPick
            onClicked: root.model.pick()
        }
        Text {
            objectName: "reminderSubtitle"
            x: 20 * ScreenScale.widthFactor
            width: Math.max(0, column.width - 40 * ScreenScale.widthFactor)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: "grey"
            font.pixelSize: 14 * ScreenScale.fontFactor
            text: Translations.current.text("onboarding_workout_reminders_subtitle")
        }
    }
}
