pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The plan to come in five emoji lines, entering one after another.
Rectangle {
    id: root

    required property PlanPreviewCardModel model

    implicitHeight: column.implicitHeight + 32 * ScreenScale.heightFactor
    radius: 16 * ScreenScale.widthFactor
    color: Qt.rgba(0.176, 0.176, 0.408, 0.6)
    border.width: 1
    border.color: Qt.rgba(0, 0.478, 1, 0.15)

    Column {
        id: column
        x: 16 * ScreenScale.widthFactor
        y: 16 * ScreenScale.heightFactor
        width: root.width - 32 * ScreenScale.widthFactor

        Text {
            objectName: "previewTitle"
            width: parent.width
            text: root.model.title
            textFormat: Text.PlainText
            color: "#007AFF"
            font.pixelSize: 16 * ScreenScale.fontFactor
            font.weight: Font.Bold
        }
        Item { width: 1; height: 12 * ScreenScale.heightFactor }

        Repeater {
            model: root.model.lines
            delegate: Item {
                id: line
                required property int index
                required property string modelData
                width: column.width
                height: Math.max(emoji.implicitHeight, text.implicitHeight) + 10 * ScreenScale.heightFactor
                opacity: 0
                transform: Translate { id: shift; x: -10 * ScreenScale.widthFactor }

                Text {
                    id: emoji
                    text: root.model.emojis[line.index]
                    textFormat: Text.PlainText
                    font.pixelSize: 16 * ScreenScale.fontFactor
                }
                Text {
                    id: text
                    objectName: "previewLine" + line.index
                    x: emoji.implicitWidth + 10 * ScreenScale.widthFactor
                    width: line.width - x
                    text: line.modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: Qt.rgba(1, 1, 1, 0.85)
                    font.pixelSize: 13 * ScreenScale.fontFactor
                    font.weight: Font.Medium
                }
                SequentialAnimation {
                    running: true
                    PauseAnimation { duration: root.model.entranceDelay(line.index) }
                    ParallelAnimation {
                        NumberAnimation { target: line; property: "opacity"; to: 1; duration: 250 }
                        NumberAnimation { target: shift; property: "x"; to: 0; duration: 250; easing.type: Easing.OutCubic }
                    }
                }
            }
        }
    }
}
