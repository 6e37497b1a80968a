import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts

// The desktop's photo library: a window of the app's own beside its main
// window that lists the pictures of a folder to tick (one, or several when
// the question asks for several). Its texts are the system's, not the app's.
// It only answers: its owner destroys it once the answer's handler has
// returned.
Window {
    id: root
    required property var question

    objectName: "photoLibraryWindow"
    title: root.question.multiple ? "Choose Photos" : "Choose a Photo"
    width: 360
    height: 480
    visible: true
    flags: Qt.Dialog

    onClosing: root.question.cancel()

    FolderDialog {
        id: folderDialog
        onAccepted: root.question.openFolder(String(folderDialog.selectedFolder))
    }

    Connections {
        target: root.question
        function onFolderChanged() { folderField.text = root.question.folder }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            TextField {
                id: folderField
                objectName: "photoFolderField"
                Layout.fillWidth: true
                placeholderText: "Folder"
                text: root.question.folder
                onAccepted: root.question.openFolder(folderField.text)
            }
            Button {
                objectName: "photoFolderBrowse"
                text: "Choose…"
                onClicked: folderDialog.open()
            }
        }
        Text {
            objectName: "photoFolderNote"
            Layout.fillWidth: true
            visible: root.question.note.length > 0
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: root.question.note
        }
        ListView {
            objectName: "photoFileList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.question.entries
            delegate: CheckDelegate {
                required property string modelData
                required property int index
                objectName: "photoFile_" + index
                width: ListView.view.width
                text: modelData
                checkable: false
                checked: root.question.selected.indexOf(modelData) >= 0
                onClicked: root.question.toggle(modelData)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "photoFileCancel"
                Layout.fillWidth: true
                text: "Cancel"
                onClicked: root.question.cancel()
            }
            Button {
                objectName: "photoFileOpen"
                Layout.fillWidth: true
                text: "Open"
                enabled: root.question.selected.length > 0
                onClicked: root.question.open()
            }
        }
    }
}
