import QtQuick
import Korvella

// The lightest and heaviest weekdays on a glass card.
BodyGlassCard {
    id: root
    objectName: "dayOfWeekInsight"
    required property weightInsightTile tile
    borderRadius: 14
    padding: 14 * ScreenScale.widthFactor
    implicitHeight: Math.max(icon.implicitHeight, line.implicitHeight) + topPadding + bottomPadding

    Item {
        width: root.width - root.leftPadding - root.rightPadding
        height: Math.max(icon.implicitHeight, line.implicitHeight)
        Text {
            id: icon
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: root.tile.icon.glyph
            font.family: root.tile.icon.family
            font.pixelSize: root.tile.icon.size * ScreenScale.fontFactor
            color: Qt.rgba(1, 1, 1, 0.4)
        }
        Text {
            id: line
            objectName: "dayOfWeekText"
            anchors.left: icon.right
            anchors.leftMargin: 10 * ScreenScale.widthFactor
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: root.tile.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Qt.rgba(1, 1, 1, 0.5)
            font.pixelSize: 12 * ScreenScale.fontFactor
            lineHeight: 1.3
        }
    }
}
