import QtQuick
import Korvella

// The hero's entry count: a circle with the number of weigh-ins over
// "entry" or "Entries".
Rectangle {
    id: root
    objectName: "entryCountBadge"
    required property int count
    required property string label

    implicitWidth: 64 * ScreenScale.widthFactor
    implicitHeight: implicitWidth
    radius: width / 2
    color: Qt.rgba(0, 0, 0, 0.15)
    border.width: 2
    border.color: Qt.rgba(1, 1, 1, 0.2)

    Column {
        anchors.centerIn: parent
        Text {
            objectName: "entryCount"
            anchors.horizontalCenter: parent.horizontalCenter
            text: String(root.count)
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 20 * ScreenScale.fontFactor
            font.bold: true
        }
        Text {
            objectName: "entryCountLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.label
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.65)
            font.pixelSize: 9 * ScreenScale.fontFactor
        }
    }
}
