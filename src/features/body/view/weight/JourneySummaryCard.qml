import QtQuick
import Korvella

// The whole journey in one line; a tap anywhere opens the journey share
// page (shown disabled while that page is not there). Nothing (zero size)
// below three entries.
Item {
    id: root
    objectName: "journeySummaryCard"
    required property JourneyCardModel model
    visible: root.model.visible
    implicitHeight: root.model.visible ? card.implicitHeight : 0
    enabled: root.model.enabled
    opacity: root.model.enabled ? 1 : 0.6

    BodyGlassCard {
        id: card
        width: root.width
        height: root.height
        borderRadius: 20
        implicitHeight: row.height + topPadding + bottomPadding
        Item {
            id: row
            width: card.width - card.leftPadding - card.rightPadding
            height: Math.max(circle.height, texts.implicitHeight)
            Rectangle {
                id: circle
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 40 * ScreenScale.widthFactor
                height: width
                radius: width / 2
                color: Qt.rgba(0, 0.478, 1, 0.12)
                Text {
                    anchors.centerIn: parent
                    text: root.model.timelineIcon.glyph
                    font.family: root.model.timelineIcon.family
                    font.pixelSize: root.model.timelineIcon.size * ScreenScale.fontFactor
                    color: "#007AFF"
                }
            }
            Column {
                id: texts
                anchors.left: circle.right
                anchors.leftMargin: 12 * ScreenScale.widthFactor
                anchors.right: share.left
                anchors.rightMargin: 8 * ScreenScale.widthFactor
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3 * ScreenScale.heightFactor
                Text {
                    anchors.left: parent.left
                    text: root.model.title
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 14 * ScreenScale.fontFactor
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "journeyDetail"
                    width: parent.width
                    text: root.model.detail
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Qt.rgba(1, 1, 1, 0.5)
                    font.pixelSize: 12 * ScreenScale.fontFactor
                }
            }
            Text {
                id: share
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.shareIcon.glyph
                font.family: root.model.shareIcon.family
                font.pixelSize: root.model.shareIcon.size * ScreenScale.fontFactor
                color: Qt.rgba(1, 1, 1, 0.3)
            }
        }
    }
    TapHandler { onTapped: root.model.open() }
}
