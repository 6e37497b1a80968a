import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Korvella

// The desktop's stand-in for a provider's sign-in sheet: the account's
// e-mail (and name), then sign in or cancel. Closing the window cancels. The
// window only answers: its owner hides and destroys it once the answer's
// handler has returned.
Window {
    id: root
    required property ProviderSignInDialogController controller

    title: root.controller.title
    width: 360
    height: 240
    visible: true
    modality: Qt.ApplicationModal
    onClosing: root.controller.cancel()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Label {
            text: root.controller.emailLabel
            textFormat: Text.PlainText
        }
        TextField {
            objectName: "emailField"
            Layout.fillWidth: true
            inputMethodHints: Qt.ImhEmailCharactersOnly
            text: root.controller.email
            onTextEdited: root.controller.email = text
        }
        Label {
            visible: root.controller.asksName
            text: root.controller.nameLabel
            textFormat: Text.PlainText
        }
        TextField {
            objectName: "nameField"
            visible: root.controller.asksName
            Layout.fillWidth: true
            text: root.controller.name
            onTextEdited: root.controller.name = text
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "cancelButton"
                Layout.fillWidth: true
                text: root.controller.cancelLabel
                onClicked: root.controller.cancel()
            }
            Button {
                objectName: "acceptButton"
                Layout.fillWidth: true
                text: root.controller.acceptLabel
                enabled: root.controller.canAccept
                onClicked: root.controller.accept()
            }
        }
    }
}
