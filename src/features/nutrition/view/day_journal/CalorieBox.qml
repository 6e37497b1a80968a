import QtQuick
import Korvella

// One number of the calorie sum: the value, bold, over its label.
Column {
    id: root
    property string label: ""
    property string valueText: ""
    property color valueColor: "white"

    spacing: 2 * ScreenScale.heightFactor
    Text {
        objectName: "calorieBoxValue"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.valueText
        textFormat: Text.PlainText
        color: root.valueColor
        font.bold: true
        font.pixelSize: 16 * ScreenScale.fontFactor
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.label
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 11 * ScreenScale.fontFactor
    }
}
