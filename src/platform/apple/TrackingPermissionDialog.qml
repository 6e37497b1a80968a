import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The desktop's stand-in for the system's tracking question. The texts are
// the system's, not the app's.
Window {
    id: root
    required property var question

    title: "Tracking"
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
            objectName: "trackingQuestionText"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: "Allow this app to track your activity across other companies' apps and websites?"
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "denyTrackingButton"
                Layout.fillWidth: true
                text: "Ask App Not to Track"
                onClicked: {
                    root.question.answer(false)
                    root.close()
                }
            }
            Button {
                objectName: "allowTrackingButton"
                Layout.fillWidth: true
                text: "Allow"
                onClicked: {
                    root.question.answer(true)
                    root.close()
                }
            }
        }
    }
}
