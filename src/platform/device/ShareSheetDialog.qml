import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts

// The desktop's stand-in for the system share sheet: saves copies of the
// shared files into a chosen folder. Its texts are the system's, not the app's.
// The window only answers: its owner hides and destroys it once the answer's
// handler has returned.
Window {
    id: root
    required property var question
    required property real originX
    required property real originY

    title: "Share"
    x: root.originX
    y: root.originY
    width: 360
    height: 220
    visible: true
    flags: Qt.Dialog

    onClosing: root.question.cancel()

    FolderDialog {
        id: folderDialog
        onAccepted: folderField.text = String(folderDialog.selectedFolder)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Text {
            objectName: "shareSubject"
            Layout.fillWidth: true
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: root.question.subject
        }
        Text {
            objectName: "shareFiles"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: root.question.fileNames.join(", ")
        }
        RowLayout {
            Layout.fillWidth: true
            TextField {
                id: folderField
                objectName: "shareFolderField"
                Layout.fillWidth: true
                placeholderText: "Folder"
            }
            Button {
                objectName: "shareBrowseButton"
                text: "Choose…"
                onClicked: folderDialog.open()
            }
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "shareCancelButton"
                Layout.fillWidth: true
                text: "Cancel"
                onClicked: root.question.cancel()
            }
            Button {
                objectName: "shareSaveButton"
                Layout.fillWidth: true
                text: "Save"
                enabled: folderField.text.length > 0
                onClicked: root.question.saveTo(folderField.text)
            }
        }
    }
}
