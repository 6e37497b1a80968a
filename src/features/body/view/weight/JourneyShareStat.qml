import QtQuick
import Korvella

// A value over its label, centred (the journey share card's figures).
Column {
    id: root
    objectName: "journeyShareStat"
    required property string label
    required property string value
    spacing: 2 * ScreenScale.heightFactor
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.value
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 14 * ScreenScale.fontFactor
        font.bold: true
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.label
        textFormat: Text.PlainText
        color: Qt.rgba(1, 1, 1, 0.4)
        font.pixelSize: 10 * ScreenScale.fontFactor
    }
}
