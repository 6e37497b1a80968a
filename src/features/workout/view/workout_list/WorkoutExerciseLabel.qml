import QtQuick
import Korvella

// An exercise's label: its muscle tile, then its catalogue name and its set
// recommendation, both cyan once every set is logged.
Row {
    id: root
    objectName: "workoutExerciseLabel"
    required property WorkoutExerciseRowContent exercise

    readonly property color cyan: "#32D2FF"
    spacing: 10 * ScreenScale.widthFactor

    Rectangle {
        objectName: "exerciseMuscleBox"
        width: 70 * ScreenScale.widthFactor
        height: 70 * ScreenScale.widthFactor
        radius: 20 * ScreenScale.radiusFactor
        color: root.exercise.completed ? Qt.rgba(0.196, 0.824, 1, 0.2) : Qt.rgba(1, 1, 1, 0.2)
        MuscleIcon {
            anchors.centerIn: parent
            primaryMuscles: root.exercise.primaryMuscles
            secondaryMuscles: root.exercise.secondaryMuscles
            size: 70 * ScreenScale.widthFactor
        }
    }
    Column {
        width: Math.max(0, root.width - 70 * ScreenScale.widthFactor - root.spacing - 20 * ScreenScale.widthFactor)
        anchors.verticalCenter: parent.verticalCenter
        Text {
            objectName: "exerciseName"
            width: parent.width
            text: root.exercise.name
            textFormat: Text.PlainText
            // Set, so that a right-to-left layout mirrors it.
            horizontalAlignment: Text.AlignLeft
            font.bold: true
            font.pixelSize: 17 * ScreenScale.fontFactor
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            color: root.exercise.completed ? root.cyan : "white"
        }
        Text {
            objectName: "exerciseRecommendation"
            width: parent.width
            text: root.exercise.recommendation
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            font.weight: Font.Medium
            font.pixelSize: 14 * ScreenScale.fontFactor
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            color: root.exercise.completed ? root.cyan : Qt.rgba(1, 1, 1, 0.24)
        }
    }
}
