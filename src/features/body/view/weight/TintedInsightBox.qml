import QtQuick
import Korvella

// A rounded box tinted with the tile's colour (fill and 1-unit border at the
// given opacities): the tile's icon in that colour beside its text and,
// when there is one, a second text under it.
Rectangle {
    id: root
    required property weightInsightTile tile
    property real fillOpacity: 0.08
    property real borderOpacity: 0.15
    property real textSize: 12
    property color textColor: Qt.rgba(1, 1, 1, 0.6)
    property int textWeight: Font.Normal
    property real lineHeight: 1.4
    readonly property real inset: 14 * ScreenScale.widthFactor

    radius: 14 * ScreenScale.radiusFactor
    color: Qt.rgba(tile.tint.r, tile.tint.g, tile.tint.b, fillOpacity)
    border.width: 1
    border.color: Qt.rgba(tile.tint.r, tile.tint.g, tile.tint.b, borderOpacity)
    implicitHeight: Math.max(icon.implicitHeight, texts.implicitHeight) + 2 * inset

    Text {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: root.inset
        anchors.top: parent.top
        anchors.topMargin: root.inset
        text: root.tile.icon.glyph
        font.family: root.tile.icon.family
        font.pixelSize: root.tile.icon.size * ScreenScale.fontFactor
        color: root.tile.tint
    }
    Column {
        id: texts
        anchors.left: icon.right
        anchors.leftMargin: 10 * ScreenScale.widthFactor
        anchors.right: parent.right
        anchors.rightMargin: root.inset
        anchors.top: parent.top
        anchors.topMargin: root.inset
        spacing: 4 * ScreenScale.heightFactor
        Text {
            objectName: root.objectName + "Text"
            width: parent.width
            text: root.tile.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: root.textColor
            font.pixelSize: root.textSize * ScreenScale.fontFactor
            font.weight: root.textWeight
            lineHeight: root.lineHeight
        }
        Text {
            objectName: root.objectName + "Detail"
            visible: text.length > 0
            width: parent.width
            text: root.tile.detail
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Qt.rgba(1, 1, 1, 0.5)
            font.pixelSize: 11 * ScreenScale.fontFactor
            lineHeight: 1.4
        }
    }
}
