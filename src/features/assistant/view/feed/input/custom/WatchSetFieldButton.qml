import QtQuick
import Korvella

// One field of the watch's current set: its label in tiny letters, the
// entry and its unit. Pressing it does nothing.
Rectangle {
    id: root

    required property string label
    required property string value
    required property string unit
    required property color fill
    required property color textColor

    height: 50 * ScreenScale.heightFactor
    radius: 12 * ScreenScale.radiusFactor
    color: root.fill

    Column {
        anchors.centerIn: parent
        spacing: 2 * ScreenScale.heightFactor
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.label
            textFormat: Text.PlainText
            color: root.textColor
            font.pixelSize: 8 * ScreenScale.fontFactor
            font.bold: true
            font.capitalization: Font.AllUppercase
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2 * ScreenScale.widthFactor
            Text {
                objectName: "watchFieldValue"
                text: root.value
                textFormat: Text.PlainText
                color: root.textColor
                font.pixelSize: 16 * ScreenScale.fontFactor
                font.bold: true
            }
            Text {
                visible: root.unit.length > 0
                text: root.unit
                textFormat: Text.PlainText
                color: root.textColor
                font.pixelSize: 10 * ScreenScale.fontFactor
                font.bold: true
            }
        }
    }
}
