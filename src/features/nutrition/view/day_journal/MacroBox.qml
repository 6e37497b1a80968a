import QtQuick
import Korvella

// One macro of the day: its label, a bar of the eaten share of the goal
// (animated from its last value) and the eaten and planned grams.
Column {
    id: root
    property string label: ""
    property string amountText: ""
    property real progress: 0
    property color barColor: "cyan"

    spacing: 4 * ScreenScale.heightFactor
    Text {
        text: root.label
        textFormat: Text.PlainText
        color: "white"
        font.bold: true
        font.pixelSize: 11 * ScreenScale.fontFactor
    }
    Rectangle {
        width: root.width
        height: 5 * ScreenScale.heightFactor
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.25)
        Rectangle {
            objectName: "macroBar"
            height: parent.height
            radius: height / 2
            color: root.barColor
            width: parent.width * root.progress
            Behavior on width { NumberAnimation { duration: 300 } }
        }
    }
    Text {
        objectName: "macroAmount"
        text: root.amountText
        textFormat: Text.PlainText
        color: "white"
        font.bold: true
        font.pixelSize: 11 * ScreenScale.fontFactor
    }
}
