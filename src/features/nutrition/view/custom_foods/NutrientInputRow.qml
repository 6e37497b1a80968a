import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// One nutrient of the custom food form: its name in bold, its unit in
// parentheses, and a narrow centred number field at the end; under them the
// field's message after a Save that could not read its number.
ColumnLayout {
    id: root
    required property NutrientInputRowModel field
    spacing: 4 * ScreenScale.heightFactor

    RowLayout {
        Layout.fillWidth: true
        spacing: 6 * ScreenScale.widthFactor

        Text {
            objectName: "nutrientTitle"
            text: root.field.title
            textFormat: Text.PlainText
            color: AppTheme.onSurface
            font.bold: true
            font.pixelSize: 16 * ScreenScale.fontFactor
        }
        Text {
            objectName: "nutrientUnit"
            text: root.field.unit
            textFormat: Text.PlainText
            color: AppTheme.onSurface
            opacity: 0.6
            font.pixelSize: 14 * ScreenScale.fontFactor
            Layout.fillWidth: true
        }
        TextField {
            id: box
            objectName: "nutrientBox"
            Layout.preferredWidth: 70 * ScreenScale.widthFactor
            Layout.preferredHeight: 44 * ScreenScale.heightFactor
            horizontalAlignment: Text.AlignHCenter
            color: AppTheme.onSurface
            font.pixelSize: 16 * ScreenScale.fontFactor
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            placeholderText: root.field.hint
            text: root.field.controller.text
            onTextEdited: root.field.textEdited(box.text)
            onActiveFocusChanged: if (box.activeFocus) box.selectAll()
            background: FormFieldBackground { focused: box.activeFocus }
        }
    }
    Text {
        objectName: "nutrientError"
        Layout.fillWidth: true
        visible: root.field.error !== ""
        text: root.field.error
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: AppTheme.error
        font.pixelSize: 12 * ScreenScale.fontFactor
    }
}
