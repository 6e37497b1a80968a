pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The coach's bubble with three pulsing dots, under an optional label.
ChatBubble {
    id: root
    objectName: "typingIndicator"

    property string label: ""
    // Whether the frame clock runs (tests step the model themselves).
    property bool running: true
    property TypingIndicatorModel model: TypingIndicatorModel {}

    isUser: false

    FrameAnimation {
        running: root.running && root.visible
        onTriggered: root.model.advance(frameTime * 1000)
    }

    Column {
        spacing: 6 * ScreenScale.heightFactor
        Text {
            objectName: "typingLabel"
            visible: root.label !== ""
            width: Math.min(implicitWidth, root.contentWidth)
            text: root.label
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Qt.rgba(1, 1, 1, 0.7)
            font.pixelSize: 12 * ScreenScale.fontFactor
        }
        Row {
            Repeater {
                model: 3
                Item {
                    id: slot
                    required property int index
                    width: 12 * ScreenScale.widthFactor
                    height: 8 * ScreenScale.widthFactor
                    Rectangle {
                        objectName: "typingDot" + slot.index
                        anchors.centerIn: parent
                        width: 8 * ScreenScale.widthFactor
                        height: width
                        radius: width / 2
                        color: Qt.rgba(1, 1, 1, 0.6)
                        scale: root.model.dots[slot.index].scale
                        opacity: root.model.dots[slot.index].opacity
                    }
                }
            }
        }
    }
}
