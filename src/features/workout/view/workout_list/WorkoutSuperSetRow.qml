import QtQuick
import Korvella

// A superset's block: its title (cyan once every member is logged), then one
// exercise block per member, in order.
Column {
    id: root
    objectName: "workoutSuperSetRow"
    required property WorkoutItemRowContent row

    spacing: 10 * ScreenScale.heightFactor

    Text {
        objectName: "superSetTitle"
        width: root.width
        // Set, so that a right-to-left layout mirrors it.
        horizontalAlignment: Text.AlignLeft
        text: Translations.current.text("super_set")
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: 17 * ScreenScale.fontFactor
        color: root.row.superSetCompleted ? "#32D2FF" : "white"
    }
    Column {
        width: root.width
        spacing: 15 * ScreenScale.heightFactor
        // The members read this file's ids, which this qmllint cannot follow into a delegate.
        // qmllint disable unqualified
        Repeater {
            model: root.row.exercises
            delegate: WorkoutExerciseRow {
                required property QtObject modelData
                width: root.width
                exercise: modelData as WorkoutExerciseRowContent
            }
        }
        // qmllint enable unqualified
    }
}
