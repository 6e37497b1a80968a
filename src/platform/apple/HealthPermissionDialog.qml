import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The desktop's stand-in for the system's health access sheet. The texts are
// the system's, not the app's. Closing the window gives no answer. The window
// only answers: its owner hides and destroys it once the answer's handler has
// returned.
Window {
    id: root
    required property var question

    title: "Health Access"
    width: 360
    height: 420
    visible: true
    modality: Qt.ApplicationModal
    flags: Qt.Dialog

    onClosing: root.question.dismiss()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Text {
            objectName: "healthQuestionText"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: "This app would like to access and update your health data."
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            Text {
                objectName: "healthTypesText"
                width: root.width - 32
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: "Read: " + root.question.readTypes.join(", ")
                      + (root.question.writeTypes.length > 0 ? "\n\nWrite: " + root.question.writeTypes.join(", ") : "")
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "denyHealthButton"
                Layout.fillWidth: true
                text: "Don't Allow"
                onClicked: root.question.answer(false)
            }
            Button {
                objectName: "allowHealthButton"
                Layout.fillWidth: true
                text: "Allow"
                onClicked: root.question.answer(true)
            }
        }
    }
}
