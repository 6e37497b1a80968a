import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The change-e-mail dialog's content under its title: the address field
// (focused at once, its check's message under it) and Cancel and Save, which
// keep the dialog open while the change runs.
ColumnLayout {
    id: root
    objectName: "changeEmailDialog"
    // The dialog can outlive its model by its closing moment: what it reads
    // of the model falls back then.
    required property ChangeEmailDialogModel model
    required property AdaptiveDialogController dialog

    spacing: 8 * ScreenScale.heightFactor
    Component.onCompleted: {
        root.model.attach(root.dialog)
        address.forceActiveFocus()
    }

    TextField {
        id: address
        objectName: "changeEmailField"
        Layout.fillWidth: true
        text: root.model?.text ?? ""
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        EnterKey.type: Qt.EnterKeyDone
        font.pixelSize: 15 * ScreenScale.fontFactor
        horizontalAlignment: TextInput.AlignLeft
        onTextEdited: root.model.text = text
        onAccepted: root.model.save()
    }
    Text {
        objectName: "changeEmailError"
        Layout.fillWidth: true
        visible: text !== ""
        text: root.model?.errorText ?? ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12 * ScreenScale.fontFactor
        color: root.dialog.destructiveColor
        horizontalAlignment: Text.AlignLeft
    }

    SettingsDialogButtons {
        Layout.fillWidth: true
        dialog: root.dialog
        busy: root.model?.busy ?? false
        leadingLabel: root.model?.cancelLabel ?? ""
        trailingLabel: root.model?.saveLabel ?? ""
        leadingName: "changeEmailCancel"
        trailingName: "changeEmailSave"
        onLeadingPressed: root.model.close()
        onTrailingPressed: root.model.save()
    }
}
