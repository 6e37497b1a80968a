import QtQuick
import Korvella

// A pie section's badge: its label in a rounded box at most 100 wide, 10 of
// horizontal and 5 of vertical padding, centred.
Rectangle {
    id: root
    objectName: "pieBadge"
    property string text: ""
    property color boxColor: "transparent"
    property color textColor: "transparent"
    width: Math.min(100 * ScreenScale.widthFactor, label.implicitWidth + 20 * ScreenScale.widthFactor)
    height: label.implicitHeight + 10 * ScreenScale.heightFactor
    radius: 20 * ScreenScale.radiusFactor
    color: root.boxColor
    Text {
        id: label
        objectName: "pieBadgeText"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 20 * ScreenScale.widthFactor)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.text
        textFormat: Text.PlainText
        color: root.textColor
        font.pixelSize: 11 * ScreenScale.fontFactor
    }
}
