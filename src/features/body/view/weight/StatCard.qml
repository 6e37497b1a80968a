import QtQuick
import Korvella

// One figure of the stats row: the value over its label on a glass card.
BodyGlassCard {
    id: root
    objectName: "statCard"
    required property weightStatCard card
    borderRadius: 14
    padding: 12 * ScreenScale.widthFactor
    implicitHeight: column.implicitHeight + topPadding + bottomPadding

    Column {
        id: column
        width: root.width - root.leftPadding - root.rightPadding
        spacing: 4 * ScreenScale.heightFactor
        Text {
            objectName: "statCardValue"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.card.value
            textFormat: Text.PlainText
            color: root.card.color
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 15 * ScreenScale.fontFactor
            font.bold: true
        }
        Text {
            objectName: "statCardLabel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.card.label
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.4)
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 10 * ScreenScale.fontFactor
        }
    }
}
