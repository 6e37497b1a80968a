pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Korvella

// A yes/no priming statement: the title, the statement card, and the two
// buttons, both moving on.
Item {
    id: root
    objectName: "setupPrimingView"

    required property SetupPrimingModel model

    Text {
        id: title
        objectName: "primingTitle"
        y: 24
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.model.title
        textFormat: Text.PlainText
        color: root.model.textColor
        font.pixelSize: 26 * ScreenScale.fontFactor
        font.weight: 800
        font.letterSpacing: -0.2
    }

    Rectangle {
        objectName: "primingCard"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: statement.implicitHeight + 36
        radius: 20
        color: root.model.cardColor
        border.color: root.model.cardBorder
        Text {
            id: statement
            objectName: "primingStatement"
            x: 18
            width: parent.width - 36
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            lineHeight: 1.35
            text: root.model.statement
            textFormat: Text.PlainText
            color: root.model.textColor
            font.pixelSize: 18 * ScreenScale.fontFactor
            font.weight: 700
        }
    }

    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: parent.width
        spacing: 12
        Repeater {
            model: [
                { name: "noButton", yes: false },
                { name: "yesButton", yes: true }
            ]
            delegate: Button {
                id: answer
                required property var modelData
                objectName: answer.modelData.name
                width: (buttons.width - 12) / 2
                topPadding: 40
                bottomPadding: 40
                onClicked: answer.modelData.yes ? root.model.yes() : root.model.no()
                contentItem: Text {
                    text: answer.modelData.yes ? root.model.yesLabel : root.model.noLabel
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    color: root.model.textColor
                    font.pixelSize: 18 * ScreenScale.fontFactor
                    font.weight: 700
                }
                background: Rectangle {
                    radius: 16
                    color: answer.modelData.yes ? root.model.yesColor : root.model.noColor
                }
            }
        }
    }
}
