pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Korvella

// A question: the number and the title, the fading list of numbered cards,
// and for multiple choice the continue button below.
Item {
    id: root
    objectName: "setupQuestionStepView"

    required property SetupQuestionStepModel model

    Column {
        id: header
        x: 20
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

    SetupFadingList {
        id: list
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: root.model.multiSelect ? continueButton.top : parent.bottom
        anchors.bottomMargin: root.model.multiSelect ? 6 : 0
        Column {
            width: list.width
            topPadding: 30
            bottomPadding: 30
            spacing: 16
            Repeater {
                model: root.model.cards
                delegate: Rectangle {
                    id: card
                    required property var modelData
                    required property int index
                    objectName: "choiceCard" + card.index
                    x: 20
                    width: list.width - 40
                    height: Math.max(72, texts.implicitHeight + 36)
                    radius: 22
                    color: root.model.cardColor
                    border.color: card.modelData.borderColor
                    border.width: card.modelData.borderWidth
                    scale: card.modelData.scale
                    Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.OutBack } }
                    Rectangle {
                        id: circle
                        anchors.left: parent.left
                        anchors.leftMargin: 18
                        anchors.verticalCenter: parent.verticalCenter
                        width: 36
                        height: 36
                        radius: 18
                        color: card.modelData.circleColor
                        Behavior on color { ColorAnimation { duration: 180 } }
                        Text {
                            anchors.centerIn: parent
                            text: card.modelData.showsCheck ? root.model.checkIcon.glyph : card.modelData.number
                            font.family: card.modelData.showsCheck ? root.model.checkIcon.family : Qt.application.font.family
                            font.pixelSize: card.modelData.showsCheck ? 20 : 15 * ScreenScale.fontFactor
                            font.weight: 800
                            color: card.modelData.showsCheck ? root.model.textColor : root.model.titleColor
                        }
                    }
                    Column {
                        id: texts
                        anchors.left: circle.right
                        anchors.leftMargin: 14
                        anchors.right: parent.right
                        anchors.rightMargin: 18
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Text {
                            objectName: "choiceLabel"
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: card.modelData.label
                            textFormat: Text.PlainText
                            color: root.model.textColor
                            font.pixelSize: 18 * ScreenScale.fontFactor
                            font.weight: 700
                        }
                        Text {
                            visible: card.modelData.hasSubtitle
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: card.modelData.subtitle
                            textFormat: Text.PlainText
                            color: root.model.subtitleColor
                            font.pixelSize: 13 * ScreenScale.fontFactor
                            font.weight: 500
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.model.tap(card.index)
                    }
                }
            }
        }
    }

    SetupContinueButton {
        id: continueButton
        objectName: "continueButton"
        visible: root.model.multiSelect
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 14
        label: root.model.continueLabel
        enabled: root.model.canContinue
        backgroundColor: root.model.continueBackground
        textColor: root.model.textColor
        onClicked: root.model.continueTapped()
    }
}
