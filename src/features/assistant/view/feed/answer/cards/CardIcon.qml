import QtQuick
import Korvella

// One glyph of the icon fonts in a colour.
Text {
    id: root
    property iconGlyph icon
    property real glyphSize: root.icon.size
    text: root.icon.glyph
    font.family: root.icon.family
    font.weight: root.icon.weight
    font.pixelSize: root.glyphSize * ScreenScale.fontFactor
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
