import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// One nutrient row of the quick-add sheet: the name in bold, the unit in
// parentheses, and a narrow centred box at the end whose edits go to the row.
RowLayout {
    id: root
    required property NutrientInputFieldModel field
    objectName: "nutrientRow"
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
        Layout.preferredWidth: 90 * ScreenScale.widthFactor
        Layout.preferredHeight: 44 * ScreenScale.heightFactor
        horizontalAlignment: Text.AlignHCenter
        color: AppTheme.onSurface
        font.pixelSize: 16 * ScreenScale.fontFactor
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        placeholderText: root.field.hint
        text: root.field.controller.text
        onTextEdited: root.field.textEdited(box.text)
        onActiveFocusChanged: if (box.activeFocus) box.cursorPosition = box.text.length
        background: Rectangle {
            radius: 12 * ScreenScale.radiusFactor
            color: Qt.rgba(0, 0, 0, 0.3)
            border.width: 1
            border.color: Qt.rgba(AppTheme.primary.r, AppTheme.primary.g, AppTheme.primary.b, 0.3)
        }
    }
}
