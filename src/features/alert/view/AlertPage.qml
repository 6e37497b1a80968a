import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The topmost layer of the app: the current alert over a dimmed screen.
Item {
    id: root
    required property AlertCubit cubit

    readonly property color navy: "#2D2D68"
    readonly property real gap: 10 * ScreenScale.heightFactor

    // A flat, round button taking an equal share of its row, less 5 on each side.
    component CardButton: Button {
        id: control
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: 50 * ScreenScale.heightFactor
        Layout.leftMargin: 5 * ScreenScale.widthFactor
        Layout.rightMargin: 5 * ScreenScale.widthFactor
        flat: true
        contentItem: Label {
            text: control.text
            textFormat: Text.PlainText
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        // The card's navy, lightened by 0.2.
        background: Rectangle { radius: 50; color: ColorShades.lighten("#2D2D68", 0.2) }
    }

    visible: dim.opacity > 0 || card.opacity > 0

    Rectangle {
        id: dim
        objectName: "alertBackground"
        anchors.fill: parent
        color: "black"
        opacity: root.cubit.active ? 0.85 : 0
        Behavior on opacity { NumberAnimation { duration: 400 } }
        MouseArea {
            anchors.fill: parent
            enabled: root.cubit.active
            onClicked: root.cubit.tapBackground()
        }
    }

    // The card's area is shortened from below when the keyboard would cover
    // more than 40 of the card.
    AvoidTheKeyboard {
        objectName: "alertKeyboardAvoider"
        anchors.fill: parent
        avoidEnabled: true
        extraOffset: -40
        measured: card

        Item {
            id: card
            objectName: "alertCard"
            anchors.centerIn: parent
            width: parent.width * 0.8
            height: column.implicitHeight + 30 * ScreenScale.heightFactor
            opacity: root.cubit.active ? 1 : 0
            scale: root.cubit.active ? 1 : 0.9
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 400 } }
            Behavior on scale { NumberAnimation { duration: 250 } }

            // One soft shadow: black at 25 %, offset 0/10, blur 10, spread 10.
            BoxShadow {
                objectName: "alertShadow"
                anchors.fill: parent
                color: Qt.rgba(0, 0, 0, 0.25)
                cornerRadius: 20
                offsetY: 10
                blurRadius: 10
                spreadRadius: 10
            }
            Rectangle {
                anchors.fill: parent
                radius: 20 * ScreenScale.radiusFactor
                color: root.navy
            }

            Column {
                id: column
                x: 15 * ScreenScale.widthFactor
                y: 15 * ScreenScale.heightFactor
                width: parent.width - 30 * ScreenScale.widthFactor
                spacing: 0

                Label {
                    objectName: "alertTitle"
                    width: parent.width
                    text: root.cubit.title
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                    font.pixelSize: 16 * ScreenScale.fontFactor
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Item { width: 1; height: root.gap }
                Label {
                    objectName: "alertMessage"
                    visible: root.cubit.hasMessage
                    width: parent.width
                    text: root.cubit.message
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 14 * ScreenScale.fontFactor
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Item { width: 1; height: root.gap; visible: root.cubit.hasMessage }
                Item { width: 1; height: root.gap; visible: root.cubit.hasTextField }
                TextField {
                    id: field
                    objectName: "alertTextField"
                    visible: root.cubit.hasTextField
                    width: parent.width
                    // Typing keeps this binding: each new alert (and each close) sets the text again.
                    text: root.cubit.textFieldInitialValue
                    placeholderText: root.cubit.textFieldHint
                    horizontalAlignment: Text.AlignHCenter
                    color: "white"
                    background: Rectangle { radius: 20; color: "#1E213E"; border.color: "white"; border.width: 1 }
                    onTextEdited: root.cubit.setText(field.text)
                }
                Label {
                    objectName: "alertTextFieldLabel"
                    visible: root.cubit.showsTextFieldLabel
                    width: parent.width
                    text: root.cubit.textFieldLabel
                    textFormat: Text.PlainText
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                }
                Item { width: 1; height: root.gap; visible: root.cubit.hasTextField }
                Item { width: 1; height: root.gap }
                RowLayout {
                    objectName: "alertButtons"
                    width: parent.width
                    spacing: 0
                    Repeater {
                        model: root.cubit.buttonLabels
                        delegate: CardButton {
                            id: button
                            required property string modelData
                            required property int index
                            objectName: "alertButton" + button.index
                            text: button.modelData
                        }
                        onItemAdded: (index, item) => {
                            (item as Button).clicked.connect(() => root.cubit.pressButton(index))
                        }
                    }
                    CardButton {
                        objectName: "alertCloseButton"
                        visible: root.cubit.showsCloseButton
                        text: Translations.current.text("close")
                        onClicked: root.cubit.closeAlert()
                    }
                }
            }
        }
    }
}
