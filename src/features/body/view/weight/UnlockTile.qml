import QtQuick
import Korvella

// One preview of what further entries unlock, dimmed: its icon in its
// colour at 40 % and its text in white at 40 %.
Item {
    id: root
    required property string glyph
    required property string text
    required property color tint
    implicitHeight: Math.max(icon.implicitHeight, label.implicitHeight)

    Text {
        id: icon
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: root.glyph
        font.family: "Material Icons"
        font.pixelSize: 18 * ScreenScale.fontFactor
        color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.4)
    }
    Text {
        id: label
        objectName: "unlockTileText"
        anchors.left: icon.right
        anchors.leftMargin: 10 * ScreenScale.widthFactor
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Qt.rgba(1, 1, 1, 0.4)
        font.pixelSize: 13 * ScreenScale.fontFactor
    }
}
