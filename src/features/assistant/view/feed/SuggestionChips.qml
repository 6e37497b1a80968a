pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Korvella

// The suggestion chips under the answers: one scrolling row of pills
// (nothing for an empty list); a tap hands the chip's text on. A chip whose
// entry carries an `icon` shows it before its text (in its `iconColor` when
// given); an entry of `kind` "supportedActions" is the icon-only button that
// asks for the supported-actions sheet.
ListView {
    id: list
    objectName: "suggestionChips"
    signal tapped(string text)
    signal supportedActionsTapped()
    property real chipRadius: 19 * ScreenScale.radiusFactor
    height: 38 * ScreenScale.heightFactor
    orientation: ListView.Horizontal
    spacing: 8 * ScreenScale.widthFactor
    leftMargin: 16 * ScreenScale.widthFactor
    rightMargin: 16 * ScreenScale.widthFactor
    boundsBehavior: Flickable.StopAtBounds
    delegate: Component {
        AbstractButton {
            id: chip
            required property var modelData
            readonly property bool isActions: modelData.kind === "supportedActions"
            objectName: isActions ? "supportedActionsButton" : "suggestionChip"
            readonly property string chipText: modelData.text
            enabled: modelData.enabled
            opacity: enabled ? 1 : 0.5
            height: list.height
            leftPadding: 14 * ScreenScale.widthFactor
            rightPadding: 14 * ScreenScale.widthFactor
            topPadding: 8 * ScreenScale.heightFactor
            bottomPadding: 8 * ScreenScale.heightFactor
            readonly property bool hasIcon: chip.modelData.icon !== undefined
            contentItem: Row {
                spacing: 6 * ScreenScale.widthFactor
                Text {
                    objectName: "suggestionChipIcon"
                    visible: chip.hasIcon
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.hasIcon ? chip.modelData.icon.glyph : ""
                    font.family: chip.hasIcon ? chip.modelData.icon.family : ""
                    font.pixelSize: chip.hasIcon ? chip.modelData.icon.size * ScreenScale.fontFactor : 1
                    color: chip.modelData.iconColor !== undefined ? chip.modelData.iconColor : Qt.rgba(1, 1, 1, 0.9)
                }
                Text {
                    visible: chip.chipText !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.chipText
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.9)
                    font.pixelSize: 12 * ScreenScale.fontFactor
                    font.weight: Font.Medium
                }
            }
            background: Rectangle {
                radius: list.chipRadius
                color: Qt.rgba(0x2D / 255, 0x2D / 255, 0x68 / 255, 0.8)
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.12)
            }
            onClicked: chip.isActions ? list.supportedActionsTapped() : list.tapped(chip.chipText)
        }
    }
}
