import QtQuick
import Korvella

// A typed-text display screen: its text as far as it has been typed, white
// and bold, then the screen's space below it. Taps do nothing.
Item {
    id: root
    objectName: "typedTextDisplayView"

    required property DisplayTextModel model
    readonly property real sidePadding: 20 * ScreenScale.widthFactor

    implicitHeight: column.height

    Column {
        id: column
        x: root.sidePadding
        width: root.width - 2 * root.sidePadding
        Text {
            objectName: "typedText"
            width: parent.width
            text: root.model.visibleText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: root.model.textColor
            font.pixelSize: root.model.fontSize * ScreenScale.fontFactor
            font.weight: Font.Bold
            lineHeight: root.model.lineHeight
        }
        Item {
            objectName: "typedTextBottomSpace"
            width: 1
            height: root.model.bottomSpace * ScreenScale.heightFactor
        }
    }
}
