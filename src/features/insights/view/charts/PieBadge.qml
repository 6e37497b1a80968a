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
    readonly property real padding: 10 * ScreenScale.widthFactor
    // The box follows its label, not the other way round: a label as wide
    // as the box less its padding, worked out back from the box, can come
    // out a hair narrower than the text and cut its last letters off.
    width: label.width + 2 * root.padding
    height: label.implicitHeight + 10 * ScreenScale.heightFactor
    radius: 20 * ScreenScale.radiusFactor
    color: root.boxColor
    Text {
        id: label
        objectName: "pieBadgeText"
        anchors.centerIn: parent
        width: Math.min(Math.ceil(implicitWidth), 100 * ScreenScale.widthFactor - 2 * root.padding)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.text
        textFormat: Text.PlainText
        color: root.textColor
        font.pixelSize: 11 * ScreenScale.fontFactor
    }
}
