import QtQuick
import Korvella

// The empty layout of the glass-panel cards that can lack data: the card's
// icon in white at 50 % and its empty title in white at 70 %, 8 points, then
// the message in white at 50 %.
CardPanel {
    id: root
    property iconGlyph icon
    property string title
    property string message
    panelStyle: "glass"

    Row {
        spacing: 8 * ScreenScale.widthFactor
        CardIcon {
            icon: root.icon
            color: Qt.rgba(1, 1, 1, 0.5)
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "emptyTitle"
            text: root.title
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.7)
            font.pixelSize: 14 * ScreenScale.fontFactor
            font.weight: Font.DemiBold
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Item { width: 1; height: 8 * ScreenScale.heightFactor }
    Text {
        objectName: "emptyMessage"
        width: parent.width
        text: root.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Qt.rgba(1, 1, 1, 0.5)
        font.pixelSize: 12 * ScreenScale.fontFactor
    }
}
