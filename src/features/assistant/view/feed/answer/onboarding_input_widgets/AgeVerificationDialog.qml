pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The age question of the unfiltered coach: a modal card over the whole
// window. Cancel, or a tap beside the card, closes it without a choice.
Item {
    id: root

    property bool open: false
    signal cancelled()
    signal accepted()

    width: 0
    height: 0

    Rectangle {
        id: scrim
        objectName: "ageDialogScrim"
        parent: root.Window.window ? root.Window.window.contentItem : root
        anchors.fill: parent
        visible: root.open
        z: 1000
        color: Qt.rgba(0, 0, 0, 0.5)

        MouseArea {
            anchors.fill: parent
            onClicked: root.cancelled()
        }

        Rectangle {
            objectName: "ageDialogCard"
            anchors.centerIn: parent
            width: Math.min(parent.width - 64 * ScreenScale.widthFactor, 300 * ScreenScale.widthFactor)
            height: body.implicitHeight + 40 * ScreenScale.heightFactor
            radius: 16 * ScreenScale.widthFactor
            color: "#2D2D68"
            // Taps on the card stay on the card.
            MouseArea { anchors.fill: parent }

            Column {
                id: body
                anchors.centerIn: parent
                width: parent.width - 40 * ScreenScale.widthFactor
                spacing: 12 * ScreenScale.heightFactor
                Text {
                    objectName: "ageDialogTitle"
                    width: parent.width
                    text: Translations.current.text("age_verification_title")
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 17 * ScreenScale.fontFactor
                    font.weight: Font.Bold
                }
                Text {
                    objectName: "ageDialogMessage"
                    width: parent.width
                    text: Translations.current.text("age_verification_message")
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: 14 * ScreenScale.fontFactor
                }
                Row {
                    anchors.right: parent.right
                    spacing: 24 * ScreenScale.widthFactor
                    Text {
                        objectName: "ageDialogCancel"
                        text: Translations.current.text("cancel")
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.5)
                        font.pixelSize: 15 * ScreenScale.fontFactor
                        MouseArea {
            anchors.fill: parent
            onClicked: root.cancelled()
        }
                    }
                    Text {
                        objectName: "ageDialogConfirm"
                        text: Translations.current.text("confirm")
                        textFormat: Text.PlainText
                        color: "#007AFF"
                        font.pixelSize: 15 * ScreenScale.fontFactor
                        font.weight: Font.Bold
                        TapHandler { onTapped: root.accepted() }
                    }
                }
            }
        }
    }
}
