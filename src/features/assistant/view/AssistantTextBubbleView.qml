import QtQuick
import Korvella

// The wide blue bubble guided inputs show above their controls.
Item {
    id: root
    objectName: "assistantTextBubble"
    property string text: ""

    implicitHeight: bubble.height
    Rectangle {
        id: bubble
        x: 20 * ScreenScale.widthFactor
        width: root.width - 40 * ScreenScale.widthFactor
        height: Math.max(65 * ScreenScale.heightFactor, label.implicitHeight + 30 * ScreenScale.heightFactor)
        radius: 20 * ScreenScale.radiusFactor
        color: "#007AFF"
        Text {
            id: label
            objectName: "assistantTextBubbleText"
            anchors.centerIn: parent
            width: parent.width - 40 * ScreenScale.widthFactor
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: "white"
            font.weight: 500
            font.pixelSize: 14 * ScreenScale.fontFactor
        }
    }
}
