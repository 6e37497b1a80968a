import QtQuick
import QtQuick.Layouts
import Korvella

// A compact preview of an exercise's notes: a titled line, then the notes on
// one line. Hidden, it is drawn transparent and keeps its place; tapped, it
// opens the notes sheet when its content allows.
Rectangle {
    id: root
    objectName: "notesDisplay"
    required property NotesDisplayContent content

    radius: 10 * ScreenScale.radiusFactor
    color: root.content.backgroundColor
    implicitHeight: column.implicitHeight + 16 * ScreenScale.heightFactor
    opacity: root.content.hidden ? 0 : 1
    Behavior on opacity { NumberAnimation { duration: 400 } }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: 10 * ScreenScale.widthFactor
        anchors.rightMargin: 10 * ScreenScale.widthFactor
        anchors.topMargin: 8 * ScreenScale.heightFactor
        anchors.bottomMargin: 8 * ScreenScale.heightFactor
        spacing: 0
        RowLayout {
            spacing: 0
            Layout.fillWidth: true
            Text {
                text: root.content.icon.glyph
                font.family: root.content.icon.family
                font.weight: root.content.icon.weight
                font.pixelSize: root.content.icon.size * ScreenScale.fontFactor
                color: root.content.textColor
            }
            Item { Layout.preferredWidth: 5 * ScreenScale.widthFactor }
            Text {
                objectName: "notesDisplayTitle"
                text: Translations.current.text("notes")
                textFormat: Text.PlainText
                color: root.content.textColor
                font.bold: true
                font.pixelSize: 11 * ScreenScale.fontFactor
            }
            Item { Layout.fillWidth: true }
        }
        Text {
            objectName: "notesDisplayText"
            Layout.fillWidth: true
            text: root.content.notes
            textFormat: Text.PlainText
            color: root.content.textColor
            font.pixelSize: 11 * ScreenScale.fontFactor
            wrapMode: Text.NoWrap
            maximumLineCount: 1
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }
    }
    TapHandler {
        enabled: root.content.tappable
        onTapped: root.content.tap()
    }
}
