import QtQuick
import Korvella

// One testimonial: five stars, the author, the title and the text, 5 apart,
// left-aligned in a rounded faint box.
Rectangle {
    id: root
    objectName: "reviewBox"

    required property string title
    required property string text
    required property string author
    required property AppReviewsModel screen

    implicitHeight: column.implicitHeight + 30 * ScreenScale.heightFactor
    radius: 15 * ScreenScale.radiusFactor
    color: root.screen.boxColor

    Column {
        id: column
        x: 15 * ScreenScale.widthFactor
        y: 15 * ScreenScale.heightFactor
        width: root.width - 30 * ScreenScale.widthFactor
        spacing: 5 * ScreenScale.heightFactor
        Row {
            spacing: 2 * ScreenScale.widthFactor
            Repeater {
                model: 5
                delegate: Text {
                    text: root.screen.starIcon.glyph
                    font.family: root.screen.starIcon.family
                    font.pixelSize: root.screen.starIcon.size * ScreenScale.fontFactor
                    color: root.screen.starColor
                }
            }
        }
        Text {
            objectName: "reviewAuthor"
            width: parent.width
            text: root.author
            textFormat: Text.PlainText
            color: root.screen.mutedTextColor
            font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
        }
        Text {
            objectName: "reviewTitle"
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: root.screen.textColor
            font.pixelSize: 16 * ScreenScale.fontFactor
            font.weight: Font.Bold
        }
        Text {
            objectName: "reviewText"
            width: parent.width
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: root.screen.textColor
            font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
        }
    }
}
