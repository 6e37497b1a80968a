import QtQuick
import Korvella

// The weigh-in streak: a fire icon, the streak text and "Keep it up!".
BodyGlassCard {
    id: root
    objectName: "weighInStreakBanner"
    required property weightStats stats
    borderRadius: 14
    padding: 14 * ScreenScale.widthFactor
    implicitHeight: row.height + topPadding + bottomPadding

    Item {
        id: row
        width: root.width - root.leftPadding - root.rightPadding
        height: Math.max(fire.implicitHeight, streak.implicitHeight)
        Text {
            id: fire
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: root.stats.fireIcon.glyph
            font.family: root.stats.fireIcon.family
            font.pixelSize: root.stats.fireIcon.size * ScreenScale.fontFactor
            color: "#FF9500"
        }
        Text {
            id: streak
            objectName: "weighInStreakText"
            anchors.left: fire.right
            anchors.leftMargin: 8 * ScreenScale.widthFactor
            anchors.right: keep.left
            anchors.verticalCenter: parent.verticalCenter
            text: root.stats.streakText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Qt.rgba(1, 1, 1, 0.8)
            font.pixelSize: 13 * ScreenScale.fontFactor
            font.weight: Font.Medium
        }
        Text {
            id: keep
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: root.stats.keepItUpText
            textFormat: Text.PlainText
            color: Qt.rgba(1, 0.584, 0, 0.6)
            font.pixelSize: 11 * ScreenScale.fontFactor
        }
    }
}
