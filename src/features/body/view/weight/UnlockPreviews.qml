import QtQuick
import Korvella

// What the next entries unlock: always the same three dimmed tiles.
BodyGlassCard {
    id: root
    objectName: "unlockPreviews"
    borderRadius: 20
    implicitHeight: column.implicitHeight + topPadding + bottomPadding

    Column {
        id: column
        width: root.width - root.leftPadding - root.rightPadding
        spacing: 12 * ScreenScale.heightFactor
        Text {
            anchors.left: parent.left
            text: Translations.current.text("whatUnlocksNext")
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.6)
            font.pixelSize: 11 * ScreenScale.fontFactor
            font.weight: Font.DemiBold
            font.letterSpacing: 1.2
        }
        UnlockTile { width: parent.width; glyph: "\ue6e1"; tint: "#007AFF"; text: Translations.current.text("trendChartUnlock") }
        UnlockTile { width: parent.width; glyph: "\ue26b"; tint: "#9B59B6"; text: Translations.current.text("weeklyStatsUnlock") }
        UnlockTile { width: parent.width; glyph: "\ue153"; tint: "#4AD9A0"; text: Translations.current.text("milestonesUnlock") }
    }
}
