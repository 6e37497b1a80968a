pragma ComponentBehavior: Bound

import QtQuick
import Korvella

// A question with a column of answer buttons, single or multiple choice;
// the selection is kept by the presenter with the item's key.
AssistantStreamHolder {
    id: root
    objectName: "buttonsView"

    required property AssistantCubit coach
    required property string itemKey
    readonly property ButtonsInputPresenter presenter: ButtonsInputPresenter {
        coach: root.coach
        itemKey: root.itemKey
    }

    Column {
        width: root.width

        Rectangle {
            objectName: "buttonsQuestion"
            x: 20 * ScreenScale.widthFactor
            width: parent.width - 40 * ScreenScale.widthFactor
            height: Math.max(65 * ScreenScale.heightFactor, question.implicitHeight + 30 * ScreenScale.heightFactor)
            radius: 20 * ScreenScale.radiusFactor
            color: "#007AFF"
            visible: root.presenter.question !== ""
            Text {
                id: question
                objectName: "buttonsQuestionText"
                anchors.centerIn: parent
                width: parent.width - 40 * ScreenScale.widthFactor
                text: root.presenter.question
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: "#FFFFFF"
                font.pixelSize: 14 * ScreenScale.fontFactor
                font.weight: Font.Medium
            }
        }
        Item { width: 1; height: 10 * ScreenScale.heightFactor }
        Repeater {
            model: root.presenter.buttons
            delegate: Item {
                id: row
                required property var modelData
                required property int index
                width: root.width
                height: button.height + 10 * ScreenScale.heightFactor
                ActionButton {
                    id: button
                    objectName: "answerButton" + row.index
                    x: 20 * ScreenScale.widthFactor
                    y: 5 * ScreenScale.heightFactor
                    width: row.width - 40 * ScreenScale.widthFactor
                    title: row.modelData.title
                    color: row.modelData.color
                    selectedColor: row.modelData.color
                    selectable: row.modelData.alignStart
                    selected: row.modelData.selected
                    cornerRadius: 20 * ScreenScale.radiusFactor
                    subtitleText: row.modelData.subtitle
                    onClicked: root.presenter.tap(row.index)
                }
            }
        }
        Item { width: 1; height: 80 * ScreenScale.heightFactor + 150 * ScreenScale.heightFactor }
    }
}
