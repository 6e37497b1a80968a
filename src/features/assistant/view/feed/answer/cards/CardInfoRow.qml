import QtQuick
import Korvella

// An information row of a card: a 14-point icon in its colour at 70 %,
// 6 points, the label in white at 54 % and the value in white, medium.
Row {
    id: root
    property iconGlyph icon
    property color tint: "white"
    property string label
    property string value
    spacing: 6 * ScreenScale.widthFactor

    CardIcon {
        icon: root.icon
        color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.7)
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        objectName: root.objectName + "Label"
        text: root.label
        textFormat: Text.PlainText
        color: Qt.rgba(1, 1, 1, 0.54)
        font.pixelSize: 11 * ScreenScale.fontFactor
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        objectName: root.objectName + "Value"
        text: root.value
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 11 * ScreenScale.fontFactor
        font.weight: Font.Medium
        anchors.verticalCenter: parent.verticalCenter
    }
}
