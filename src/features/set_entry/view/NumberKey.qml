import QtQuick
import QtQuick.Controls
import Korvella

// One key of the workout keyboard: a raised blue button filling its cell
// with a 5-point inset, showing its label or its icon.
AbstractButton {
    id: root

    required property int key
    property string label: ""
    property iconGlyph keyIcon

    signal pressedKey(int key)

    padding: 0
    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.margins: 5 * ScreenScale.widthFactor
            radius: 8 * ScreenScale.radiusFactor
            color: "#007AFF"
            border.width: 0.5
            border.color: AppTheme.surface
            scale: root.down ? 0.95 : 1.0
            Behavior on scale { NumberAnimation { duration: 200 } }
        }
    }
    contentItem: Item {
        Text {
            anchors.centerIn: parent
            visible: root.keyIcon.glyph === ""
            text: root.label
            font.pixelSize: 24 * ScreenScale.fontFactor
            color: "white"
            textFormat: Text.PlainText
        }
        Text {
            anchors.centerIn: parent
            visible: root.keyIcon.glyph !== ""
            text: root.keyIcon.glyph
            font.family: root.keyIcon.family
            font.pixelSize: root.keyIcon.size
            color: "white"
            textFormat: Text.PlainText
        }
    }
    onClicked: root.pressedKey(root.key)
}
