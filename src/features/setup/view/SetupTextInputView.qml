import QtQuick
import QtQuick.Controls
import Korvella

// The name question: the number and the title, the field card, and Next,
// enabled once the trimmed text is not empty.
Item {
    id: root
    objectName: "setupTextInputView"

    required property SetupTextInputModel model

    Column {
        id: header
        x: 20
        y: 10
        width: parent.width - 40
        spacing: 10
        Text {
            objectName: "questionNumber"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.model.questionNumberText
            textFormat: Text.PlainText
            color: root.model.textColor
            font.pixelSize: 26 * ScreenScale.fontFactor
            font.weight: 800
            font.letterSpacing: 0.2
        }
        Text {
            objectName: "questionTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.model.title
            textFormat: Text.PlainText
            color: root.model.titleColor
            font.pixelSize: 18 * ScreenScale.fontFactor
            font.weight: 600
        }
    }

    Rectangle {
        id: card
        anchors.top: header.bottom
        anchors.topMargin: 18
        x: 20
        width: parent.width - 40
        height: Math.max(64, field.implicitHeight + 12)
        radius: 22
        color: root.model.cardColor
        border.color: root.model.borderColor
        TextField {
            id: field
            objectName: "nameField"
            anchors.fill: parent
            anchors.leftMargin: 18
            anchors.rightMargin: 18
            anchors.topMargin: 6
            anchors.bottomMargin: 6
            background: Item {}
            color: root.model.textColor
            placeholderText: root.model.hint
            placeholderTextColor: root.model.hintColor
            font.pixelSize: 18 * ScreenScale.fontFactor
            font.weight: 600
            inputMethodHints: Qt.ImhNoPredictiveText
            EnterKey.type: Qt.EnterKeyDone
            focus: true
            onTextChanged: root.model.setText(field.text)
            onAccepted: root.model.submit()
            Component.onCompleted: field.forceActiveFocus()
        }
    }

    SetupContinueButton {
        objectName: "nextButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 14
        label: root.model.nextLabel
        enabled: root.model.canSubmit
        backgroundColor: root.model.nextBackground
        textColor: root.model.textColor
        onClicked: root.model.submit()
    }
}
