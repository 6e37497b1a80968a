import QtQuick
import QtQuick.Layouts
import Korvella

// One exercise of the compact list: its muscles in a small tile, its name
// and its counter recommendation, in the colours of the list's palette.
Item {
    id: root
    objectName: "miniWorkoutExerciseLabel"
    // {title, subtitle, primaryMuscles, secondaryMuscles}
    required property var exercise
    // See MiniWorkoutList::palette.
    required property var palette

    implicitHeight: row.implicitHeight + 10 * ScreenScale.heightFactor
    implicitWidth: row.implicitWidth

    Rectangle {
        anchors.fill: parent
        radius: 20 * ScreenScale.radiusFactor
        color: root.palette.label
    }
    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 5 * ScreenScale.widthFactor
        anchors.rightMargin: 10 * ScreenScale.widthFactor
        spacing: 10 * ScreenScale.widthFactor
        Rectangle {
            Layout.preferredWidth: 40 * ScreenScale.widthFactor
            Layout.preferredHeight: 40 * ScreenScale.widthFactor
            radius: 10 * ScreenScale.radiusFactor
            color: root.palette.iconTile
            MuscleIcon {
                anchors.centerIn: parent
                primaryMuscles: root.exercise.primaryMuscles
                secondaryMuscles: root.exercise.secondaryMuscles
                size: 40 * ScreenScale.widthFactor
                cornerRadius: 10
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2 * ScreenScale.heightFactor
            Text {
                objectName: "miniWorkoutExerciseTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: root.exercise.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: root.palette.text
                font.bold: true
                font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
            }
            Text {
                objectName: "miniWorkoutExerciseSubtitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: root.exercise.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: root.palette.subtitle
                font.weight: Font.Medium
                font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
            }
        }
    }
}
