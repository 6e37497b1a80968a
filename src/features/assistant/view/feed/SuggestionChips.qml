pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Korvella

// The suggestion chips under the answers: one scrolling row of pills
// (nothing for an empty list); a tap hands the chip's text on.
ListView {
    id: list
    objectName: "suggestionChips"
    signal tapped(string text)
    height: 38 * ScreenScale.heightFactor
    orientation: ListView.Horizontal
    spacing: 8 * ScreenScale.widthFactor
    leftMargin: 16 * ScreenScale.widthFactor
    rightMargin: 16 * ScreenScale.widthFactor
    boundsBehavior: Flickable.StopAtBounds
    delegate: Component {
        AbstractButton {
            id: chip
            objectName: "suggestionChip"
            required property var modelData
            readonly property string chipText: modelData.text
            enabled: modelData.enabled
            opacity: enabled ? 1 : 0.5
            height: list.height
            leftPadding: 14 * ScreenScale.widthFactor
            rightPadding: 14 * ScreenScale.widthFactor
            topPadding: 8 * ScreenScale.heightFactor
            bottomPadding: 8 * ScreenScale.heightFactor
            contentItem: Text {
                text: chip.chipText
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.9)
                font.pixelSize: 12 * ScreenScale.fontFactor
                font.weight: Font.Medium
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: 19 * ScreenScale.radiusFactor
                color: Qt.rgba(0x2D / 255, 0x2D / 255, 0x68 / 255, 0.8)
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.12)
            }
            onClicked: list.tapped(chip.chipText)
        }
    }
}
