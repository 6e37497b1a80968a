import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The desktop's stand-in for the system's photo library question. The texts are
// the system's, not the app's. The window only answers: its owner hides and
// destroys it once the answer's handler has returned.
Window {
    id: root
    required property var question

    title: "Photos"
    width: 320
    height: 180
    visible: true
    modality: Qt.ApplicationModal
    flags: Qt.Dialog

    onClosing: root.question.answer(false)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Text {
            objectName: "photoLibraryQuestionText"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: "Allow this app to access your photos?"
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "denyPhotoLibraryButton"
                Layout.fillWidth: true
                text: "Don't Allow"
                onClicked: root.question.answer(false)
            }
            Button {
                objectName: "allowPhotoLibraryButton"
                Layout.fillWidth: true
                text: "Allow"
                onClicked: root.question.answer(true)
            }
        }
    }
}
