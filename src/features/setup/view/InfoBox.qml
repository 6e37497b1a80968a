import QtQuick
import Korvella

// A tinted card: the emoji beside the bold title, the description below.
// Everything it shows comes in `box` (infoBoxData in C++).
Rectangle {
    id: root
    objectName: "infoBox"

    required property var box

    implicitHeight: column.implicitHeight + 40
    radius: 16
    color: root.box.background
    border.color: root.box.border
    border.width: 1

    Column {
        id: column
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 12
        Row {
            width: parent.width
            spacing: 8
            Text {
                id: emoji
                objectName: "infoBoxEmoji"
                text: root.box.emoji
                textFormat: Text.PlainText
                visible: text !== ""
                font.pixelSize: 18 * ScreenScale.fontFactor
            }
            Text {
                objectName: "infoBoxTitle"
                width: parent.width - (emoji.visible ? emoji.width + 8 : 0)
                wrapMode: Text.WordWrap
                text: root.box.title
                textFormat: Text.PlainText
                color: root.box.textColor
                font.pixelSize: 16 * ScreenScale.fontFactor
                font.weight: 700
                lineHeight: 1.4
            }
        }
        Text {
            objectName: "infoBoxDescription"
            width: parent.width
            wrapMode: Text.WordWrap
            text: root.box.description
            textFormat: Text.PlainText
            color: root.box.descriptionColor
            font.pixelSize: 14 * ScreenScale.fontFactor
            lineHeight: 1.5
        }
    }
}
