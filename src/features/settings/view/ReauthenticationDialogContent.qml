import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The re-authentication dialog's content under its title: the text, the
// password field of an e-mail account (its text hidden, focused at once) and
// Close and Continue, which keep the dialog open while the sign-in runs.
ColumnLayout {
    id: root
    objectName: "reauthenticationDialog"
    // The dialog can outlive its model by its closing moment: what it reads
    // of the model falls back then.
    required property ReauthenticationDialogModel model
    required property AdaptiveDialogController dialog

    spacing: 12 * ScreenScale.heightFactor
    Component.onCompleted: {
        root.model.attach(root.dialog)
        if (root.model.showsPassword) password.forceActiveFocus()
    }

    Text {
        objectName: "reauthenticationDescription"
        Layout.fillWidth: true
        text: root.model?.description ?? ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 13 * ScreenScale.fontFactor
        color: root.dialog.messageColor
    }

    TextField {
        id: password
        objectName: "reauthenticationPassword"
        visible: root.model?.showsPassword ?? false
        Layout.fillWidth: true
        echoMode: TextInput.Password
        placeholderText: root.model?.passwordHint ?? ""
        font.pixelSize: 15 * ScreenScale.fontFactor
        leftPadding: LayoutMirroring.enabled ? 10 * ScreenScale.widthFactor : 34 * ScreenScale.widthFactor
        rightPadding: LayoutMirroring.enabled ? 34 * ScreenScale.widthFactor : 10 * ScreenScale.widthFactor
        horizontalAlignment: TextInput.AlignLeft
        onAccepted: root.model.submit(text)
        Text {
            x: LayoutMirroring.enabled ? parent.width - width - 10 * ScreenScale.widthFactor : 10 * ScreenScale.widthFactor
            anchors.verticalCenter: parent.verticalCenter
            text: root.model?.lockIcon.glyph ?? ""
            font.family: root.model?.lockIcon.family ?? ""
            font.weight: root.model?.lockIcon.weight ?? Font.Normal
            font.pixelSize: (root.model?.lockIcon.size ?? 1) * ScreenScale.fontFactor
            color: root.dialog.messageColor
            opacity: 0.6
        }
    }

    SettingsDialogButtons {
        Layout.fillWidth: true
        dialog: root.dialog
        busy: root.model?.busy ?? false
        leadingLabel: root.model?.closeLabel ?? ""
        trailingLabel: root.model?.continueLabel ?? ""
        leadingName: "reauthenticationClose"
        trailingName: "reauthenticationContinue"
        onLeadingPressed: root.model.close()
        onTrailingPressed: root.model.submit(password.text)
    }
}
