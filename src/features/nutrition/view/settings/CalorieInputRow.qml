import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// One calorie amount of the eating style page: the optional prefix in light
// blue, a centred digits-only field and the suffix in grey. Its edits go to
// the holder, which keeps the last positive value.
RowLayout {
    id: root
    property TextFieldController controller: null
    property string prefix: ""
    property string suffix: ""
    property color prefixColor: AppTheme.primary
    signal edited(string text)
    spacing: 8 * ScreenScale.widthFactor

    Text {
        visible: root.prefix !== ""
        text: root.prefix
        textFormat: Text.PlainText
        color: root.prefixColor
        font.bold: true
        font.pixelSize: 18 * ScreenScale.fontFactor
    }
    TextField {
        id: field
        objectName: "calorieInput"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: AppTheme.onSurface
        font.pixelSize: 18 * ScreenScale.fontFactor
        inputMethodHints: Qt.ImhDigitsOnly
        text: root.controller ? root.controller.text : ""
        onTextEdited: root.edited(field.text)
        onActiveFocusChanged: if (field.activeFocus) field.selectAll()
        background: FormFieldBackground { focused: field.activeFocus }
    }
    Text {
        text: root.suffix
        textFormat: Text.PlainText
        color: AppTheme.onSurface
        opacity: 0.5
        font.pixelSize: 15 * ScreenScale.fontFactor
    }
}
