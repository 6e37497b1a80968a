import QtQuick
import QtQuick.Layouts
import Korvella

// One exercise of the table: the icon tile of its primary groups, "Custom"
// above the name of a custom exercise, the name, and the button of the
// page's mode (swap, or a check while picked and a plus otherwise), blue
// while picked. The button runs the row's action; the rest of the row opens
// the exercise.
Rectangle {
    id: root

    required property int index
    required property string rowKey
    required property string name
    required property bool isCustom
    required property var muscles
    required property string buttonIcon
    required property bool buttonHighlighted
    required property ExerciseTableScreen screen
    readonly property ExerciseScreenIcons icons: ExerciseScreenIcons {}

    objectName: "exerciseRow:" + root.rowKey
    implicitHeight: 76 * ScreenScale.heightFactor
    color: "transparent"

    MouseArea {
        objectName: "exerciseRowArea:" + root.rowKey
        anchors.fill: parent
        onClicked: root.screen.rowTapped(root.index)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16 * ScreenScale.widthFactor
        anchors.rightMargin: 16 * ScreenScale.widthFactor
        spacing: 12 * ScreenScale.widthFactor

        Rectangle {
            Layout.preferredWidth: 60 * ScreenScale.widthFactor
            Layout.preferredHeight: 60 * ScreenScale.widthFactor
            radius: 14 * ScreenScale.radiusFactor
            color: "black"
            MuscleIcon {
                objectName: "exerciseRowIcon"
                anchors.centerIn: parent
                primaryMuscles: root.muscles
                size: 60
                cornerRadius: 14
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2 * ScreenScale.heightFactor
            Text {
                objectName: "exerciseRowCustomMark"
                Layout.fillWidth: true
                // Mirrored with the layout.
                horizontalAlignment: Text.AlignLeft
                visible: root.isCustom
                text: Translations.current.text("custom")
                textFormat: Text.PlainText
                color: AppTheme.primary
                font.pixelSize: 13 * ScreenScale.fontFactor
                maximumLineCount: 1
            }
            Text {
                objectName: "exerciseRowName"
                // Mirrored with the layout.
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                text: root.name
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                font.pixelSize: 16 * ScreenScale.fontFactor
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
        Rectangle {
            id: button
            objectName: "exerciseRowButton:" + root.rowKey
            readonly property var glyph: root.buttonIcon === "swap" ? root.icons.swap
                                         : root.buttonIcon === "check" ? root.icons.check : root.icons.plus
            Layout.preferredWidth: 40 * ScreenScale.widthFactor
            Layout.preferredHeight: 40 * ScreenScale.widthFactor
            radius: 20 * ScreenScale.radiusFactor
            color: root.buttonHighlighted ? "#007AFF" : "black"
            Text {
                objectName: "exerciseRowButtonIcon"
                anchors.centerIn: parent
                text: button.glyph.glyph
                font.family: button.glyph.family
                font.pixelSize: button.glyph.size
                color: "white"
            }
            MouseArea {
                objectName: "exerciseRowButtonArea:" + root.rowKey
                anchors.fill: parent
                onClicked: root.screen.rowButtonTapped(root.index)
            }
        }
    }
}
