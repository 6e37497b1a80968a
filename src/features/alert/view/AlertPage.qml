import QtQuick
import QtQuick.Controls
import Korvella

// The topmost layer of the app: the current alert over a dimmed screen.
Item {
    id: root
    required property AlertCubit cubit

    readonly property color navy: "#2D2D68"

    visible: dim.opacity > 0 || card.opacity > 0

    // A new alert starts its field from its own initial text.
    Connections {
        target: root.cubit
        function onActiveChanged() { field.text = root.cubit.textFieldInitialValue }
        function onTextFieldInitialValueChanged() { field.text = root.cubit.textFieldInitialValue }
    }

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

    AvoidTheKeyboard {
        anchors.fill: parent
        extraOffset: -40
        measured: card

        Item {
            id: card
            objectName: "alertCard"
            anchors.centerIn: parent
            width: parent.width * 0.8
            height: column.implicitHeight + 30
            opacity: root.cubit.active ? 1 : 0
            scale: root.cubit.active ? 1 : 0.9
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 400 } }
            Behavior on scale { NumberAnimation { duration: 250 } }

            Rectangle {  // shadow: black at 25 %, offset 0/10, spread 10
                x: -10; y: 0
                width: parent.width + 20; height: parent.height + 20
                radius: 30
                color: Qt.rgba(0, 0, 0, 0.25)
            }
            Rectangle {
                anchors.fill: parent
                radius: 20
                color: root.navy
            }

            Column {
                id: column
                x: 15; y: 15
                width: parent.width - 30
                spacing: 0

                Label {
                    objectName: "alertTitle"
                    width: parent.width
                    text: root.cubit.title
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                    font.pixelSize: UiScale.scaled(16)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Item { width: 1; height: 10 }
                Label {
                    objectName: "alertMessage"
                    visible: root.cubit.hasMessage
                    width: parent.width
                    text: root.cubit.message
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: UiScale.scaled(14)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Item { width: 1; height: 10; visible: root.cubit.hasMessage }
                Item { width: 1; height: 10; visible: root.cubit.hasTextField }
                TextField {
                    id: field
                    objectName: "alertTextField"
                    visible: root.cubit.hasTextField
                    width: parent.width
                    placeholderText: root.cubit.textFieldHint
                    horizontalAlignment: Text.AlignHCenter
                    color: "white"
                    background: Rectangle { radius: 20; color: "#1E213E"; border.color: "white"; border.width: 1 }
                    onTextEdited: root.cubit.setText(text)
                }
                Label {
                    objectName: "alertTextFieldLabel"
                    visible: root.cubit.hasTextField && root.cubit.textFieldLabel.length > 0
                    width: parent.width
                    text: root.cubit.textFieldLabel
                    textFormat: Text.PlainText
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                }
                Item { width: 1; height: 10; visible: root.cubit.hasTextField }
                Item { width: 1; height: 10 }
                Row {
                    objectName: "alertButtons"
                    width: parent.width
                    Repeater {
                        model: root.cubit.buttonLabels
                        delegate: Item {
                            required property string modelData
                            required property int index
                            width: parent.width / Math.max(1, root.cubit.buttonLabels.length)
                            height: 50
                            Button {
                                objectName: "alertButton" + parent.index
                                anchors.fill: parent
                                anchors.leftMargin: 5
                                anchors.rightMargin: 5
                                flat: true
                                text: parent.modelData
                                contentItem: Label {
                                    text: parent.text
                                    textFormat: Text.PlainText
                                    color: "white"
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                }
                                background: Rectangle { radius: 50; color: UiScale.lighten(root.navy, 0.2) }
                                onClicked: root.cubit.pressButton(parent.index)
                            }
                        }
                    }
                }
            }
        }
    }
}
