pragma ComponentBehavior: Bound

import QtQuick
import Korvella

// Coach text rendered from Markdown by the safe renderer: selectable and
// copyable, read-only, as wide as its longest line up to `maxWidth` and as
// tall as its content. A link opens only on a tap, through `linkOpener`.
// The text is laid out in pieces (one text view each), so that a growing
// answer lays out only its newest piece again; a text too long to show ends
// in a line that says so. The whole shown text's rich text is the
// document's `html`, its plain text `plainText()`.
Column {
    id: root

    property alias markdown: document.markdown
    property alias linkOpener: document.linkOpener
    property real maxWidth: 300 * ScreenScale.widthFactor
    readonly property SafeMarkdownDocument document: document
    readonly property real fontFactor: ScreenScale.fontFactor
    readonly property bool readOnly: true
    readonly property bool selectByMouse: true

    signal linkActivated(string link)
    onLinkActivated: link => document.activateLink(link)

    // The shown text, plain, as a reader would copy it (read on demand:
    // it walks every piece).
    function plainText(): string {
        const parts = []
        for (let i = 0; i < pieces.count; ++i) {
            const piece = pieces.itemAt(i)
            if (piece)
                parts.push(piece.getText(0, piece.length))
        }
        return parts.join("\n")
    }

    SafeMarkdownDocument {
        id: document
        fontFactor: root.fontFactor
    }

    visible: !document.empty
    // The renderer's gap between blocks, between the pieces' views.
    spacing: 7 * ScreenScale.fontFactor

    Repeater {
        id: pieces
        model: document.pieces
        delegate: TextEdit {
            required property string html
            width: Math.min(Math.ceil(implicitWidth), root.maxWidth)
            height: contentHeight
            readOnly: true
            selectByMouse: true
            persistentSelection: false
            textFormat: TextEdit.RichText
            wrapMode: TextEdit.Wrap
            color: "#FFFFFF"
            selectionColor: Qt.rgba(1, 1, 1, 0.3)
            selectedTextColor: "#FFFFFF"
            font.pixelSize: 14 * ScreenScale.fontFactor
            text: html
            onLinkActivated: link => root.linkActivated(link)
        }
    }
    Text {
        objectName: "markdownCutLine"
        visible: document.cut
        width: Math.min(Math.ceil(implicitWidth), root.maxWidth)
        wrapMode: Text.Wrap
        color: Qt.rgba(1, 1, 1, 0.7)
        font.pixelSize: 14 * ScreenScale.fontFactor
        font.italic: true
        text: Translations.current.text("answer_cut_too_long")
    }
}
