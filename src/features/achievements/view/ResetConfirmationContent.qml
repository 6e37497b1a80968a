import QtQuick
import QtQuick.Controls
import Korvella

// The reset confirmation's content: the warning, a gap of 12 and the field
// labelled "Type RESET to confirm". Every edit asks the confirmation whether
// Reset may be chosen and tells the dialog.
Column {
    id: root
    objectName: "resetConfirmationContent"
    required property AdaptiveDialogController dialog
    required property ResetConfirmationModel confirmation
    required property string message
    spacing: 12 * ScreenScale.heightFactor

    Text {
        width: root.width
        text: root.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 13 * ScreenScale.fontFactor
    }
    TextField {
        objectName: "resetConfirmationField"
        width: root.width
        placeholderText: root.confirmation ? root.confirmation.fieldLabel : ""
        onTextChanged: {
            root.confirmation.setText(text)
            root.dialog.setActionEnabled(root.confirmation.resetActionIndex, root.confirmation.resetEnabled)
        }
    }
}
