pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// Answer chips in wrapping rows on the user's (trailing) side, entering one
// after another; once answered the view shrinks to nothing.
Item {
    id: root

    required property InlineButtonSelectorModel model

    implicitWidth: root.model.answered ? 0 : flow.implicitWidth
    implicitHeight: root.model.answered || root.model.labels.length === 0 ? 0 : flow.implicitHeight
    visible: !root.model.answered

    Flow {
        id: flow
        width: root.width
        spacing: 8 * ScreenScale.widthFactor
        // Rows fill from the trailing edge; layout mirroring turns this to
        // the left edge right to left.
        layoutDirection: Qt.RightToLeft

        Repeater {
            model: root.model.labels
            delegate: Rectangle {
                id: chip
                required property int index
                required property string modelData
                objectName: "option" + index
                implicitWidth: Math.min(label.implicitWidth + 32 * ScreenScale.widthFactor, root.width)
                implicitHeight: label.implicitHeight + 20 * ScreenScale.heightFactor
                radius: 20 * ScreenScale.widthFactor
                color: Qt.rgba(1, 1, 1, 0.07)
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.15)
                opacity: 0
                scale: 0.92

                Text {
                    id: label
                    objectName: chip.objectName + "Text"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, root.width - 32 * ScreenScale.widthFactor)
                    text: chip.modelData
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "white"
                    font.pixelSize: 14 * ScreenScale.fontFactor
                    font.weight: Font.Medium
                }
                TapHandler {
                    onTapped: root.model.select(chip.index)
                }
                SequentialAnimation {
                    running: true
                    PauseAnimation { duration: root.model.entranceDelay(chip.index) }
                    ParallelAnimation {
                        NumberAnimation { target: chip; property: "opacity"; to: 1; duration: 200 }
                        NumberAnimation {
                            target: chip; property: "scale"; to: 1; duration: 200
                            easing.type: Easing.OutCubic
                        }
                    }
                }
            }
        }
    }
}
