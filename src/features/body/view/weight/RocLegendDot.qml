import QtQuick
import Korvella

// One legend entry: an 8-unit dot in its colour and its label.
Row {
    id: root
    required property color dotColor
    required property string label
    spacing: 4 * ScreenScale.widthFactor
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 8 * ScreenScale.widthFactor
        height: width
        radius: width / 2
        color: root.dotColor
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        textFormat: Text.PlainText
        color: Qt.rgba(1, 1, 1, 0.4)
        font.pixelSize: 10 * ScreenScale.fontFactor
    }
}
