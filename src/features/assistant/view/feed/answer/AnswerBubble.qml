import QtQuick
import Korvella

// A speech bubble of the transcript, the user's (at the end edge, blue) or
// the coach's (at the start edge, #2D2D68 at 60 %), at most 78 % of the
// screen wide, holding one child sized to its content.
Item {
    id: root
    objectName: "answerBubble"

    property bool isUser: false
    // A long press on the bubble (only while pressable).
    property bool pressable: false
    signal longPressed()
    property real availableWidth: parent ? parent.width : 360
    default property alias content: inner.data
    readonly property real maxContentWidth: root.availableWidth * 0.78 - 28 * ScreenScale.widthFactor

    width: root.availableWidth
    implicitHeight: bubble.height + 8 * ScreenScale.heightFactor

    Rectangle {
        id: bubble
        objectName: "answerBubbleBody"
        y: 4 * ScreenScale.heightFactor
        x: {
            const start = (root.isUser ? 50 : 12) * ScreenScale.widthFactor
            const end = (root.isUser ? 12 : 50) * ScreenScale.widthFactor
            const atEnd = root.isUser !== root.LayoutMirroring.enabled
            return atEnd ? root.width - width - (root.isUser ? end : start)
                         : (root.isUser ? end : start)
        }
        width: Math.min(inner.childrenRect.width + 28 * ScreenScale.widthFactor, root.availableWidth * 0.78)
        height: inner.childrenRect.height + 20 * ScreenScale.heightFactor
        radius: 18 * ScreenScale.radiusFactor
        color: root.isUser ? "#007AFF" : Qt.rgba(0x2D / 255, 0x2D / 255, 0x68 / 255, 0.6)

        MouseArea {
            objectName: "answerBubblePress"
            anchors.fill: parent
            enabled: root.pressable
            onPressAndHold: root.longPressed()
        }
        Item {
            id: inner
            x: 14 * ScreenScale.widthFactor
            y: 10 * ScreenScale.heightFactor
            width: root.maxContentWidth
            height: childrenRect.height
        }
    }
}
