import QtQuick
import Korvella

// Coach text rendered from Markdown by the safe renderer: selectable and
// copyable, read-only, as wide as its longest line up to `maxWidth` and as
// tall as its content. A link opens only on a tap, through `linkOpener`.
TextEdit {
    id: root

    property alias markdown: document.markdown
    property alias linkOpener: document.linkOpener
    property real maxWidth: 300 * ScreenScale.widthFactor
    readonly property SafeMarkdownDocument document: document
    readonly property real fontFactor: ScreenScale.fontFactor

    SafeMarkdownDocument {
        id: document
        fontFactor: root.fontFactor
    }

    width: Math.min(Math.ceil(implicitWidth), maxWidth)
    height: contentHeight
    visible: !document.empty
    readOnly: true
    selectByMouse: true
    persistentSelection: false
    textFormat: TextEdit.RichText
    wrapMode: TextEdit.Wrap
    color: "#FFFFFF"
    selectionColor: Qt.rgba(1, 1, 1, 0.3)
    selectedTextColor: "#FFFFFF"
    font.pixelSize: 14 * ScreenScale.fontFactor
    text: document.html
    onLinkActivated: link => document.activateLink(link)
}
