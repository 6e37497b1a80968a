import QtQuick
import Korvella

// The day-one card: a sparkle in a blue circle beside the title and the line
// under it. It takes no taps.
BodyGlassCard {
    id: root
    objectName: "dayOneCelebration"
    borderRadius: 20
    implicitHeight: row.height + topPadding + bottomPadding

    Item {
        id: row
        width: root.width - root.leftPadding - root.rightPadding
        height: Math.max(circle.height, texts.implicitHeight)
        Rectangle {
            id: circle
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 44 * ScreenScale.widthFactor
            height: width
            radius: width / 2
            color: Qt.rgba(0, 0.478, 1, 0.15)
            Text {
                anchors.centerIn: parent
                text: "\ue65f"  // auto_awesome
                font.family: "Material Icons"
                font.pixelSize: 22 * ScreenScale.fontFactor
                color: "#007AFF"
            }
        }
        Column {
            id: texts
            anchors.left: circle.right
            anchors.leftMargin: 14 * ScreenScale.widthFactor
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4 * ScreenScale.heightFactor
            Text {
                objectName: "dayOneTitle"
                width: parent.width
                text: Translations.current.text("yourJourneyBegins")
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 16 * ScreenScale.fontFactor
                font.bold: true
            }
            Text {
                width: parent.width
                text: Translations.current.text("firstEntryRecorded")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Qt.rgba(1, 1, 1, 0.5)
                font.pixelSize: 12 * ScreenScale.fontFactor
            }
        }
    }
}
