import QtQuick
import Korvella

// The hint below the target-weight ruler: an arrow that sways towards the
// way to swipe and pulses between 0.4 and 1 once per 1800 ms, over its text.
Item {
    id: root
    objectName: "swipeHintRow"

    property string text: ""
    property iconGlyph arrowIcon
    // +1: the arrow sways to the right first; -1: to the left.
    property int direction: 1
    property real phase

    implicitWidth: column.implicitWidth + 120 * ScreenScale.widthFactor
    implicitHeight: column.implicitHeight + 32 * ScreenScale.heightFactor

    NumberAnimation on phase {
        from: 0
        to: 1
        duration: 1800
        loops: Animation.Infinite
        running: root.visible
    }

    Column {
        id: column
        anchors.centerIn: parent
        width: root.width - 120 * ScreenScale.widthFactor
        spacing: 8 * ScreenScale.heightFactor
        readonly property real sway: Math.sin(2 * Math.PI * root.phase)

        Text {
            objectName: "swipeHintArrow"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: 12 * column.sway * root.direction
            text: root.arrowIcon.glyph
            font.family: root.arrowIcon.family
            font.weight: root.arrowIcon.weight
            font.pixelSize: 32 * ScreenScale.fontFactor
            textFormat: Text.PlainText
            color: "white"
            opacity: 0.4 + 0.6 * (column.sway + 1) / 2
        }
        Text {
            objectName: "swipeHintText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.text
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.5)
            font.pixelSize: 13 * ScreenScale.fontFactor
        }
    }
}
