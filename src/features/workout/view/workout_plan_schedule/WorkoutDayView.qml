pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// One weekday of the plan schedule: its name, then a card per workout of the
// day in list order.
Column {
    id: root
    objectName: "workoutDayView_" + root.dayIndex
    required property int dayIndex
    required property string dayName
    required property var cards
    property WorkoutPlanScheduleCubit schedule: null

    spacing: 10 * ScreenScale.heightFactor

    Text {
        objectName: "workoutDayName"
        x: 20 * ScreenScale.widthFactor
        width: root.width - 40 * ScreenScale.widthFactor
        horizontalAlignment: Text.AlignLeft
        text: root.dayName
        textFormat: Text.PlainText
        color: "white"
        font.bold: true
        font.pixelSize: 20 * ScreenScale.fontFactor
    }

    Repeater {
        model: root.cards
        delegate: WorkoutCard {
            required property WorkoutCardContent modelData
            x: 20 * ScreenScale.widthFactor
            width: root.width - 40 * ScreenScale.widthFactor
            content: modelData
            schedule: root.schedule
        }
    }
}
