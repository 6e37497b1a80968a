import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The platform's permission question inside the app window: a card over a
// dimmed screen, in the app's theme, with its two answers stacked below the
// text. Only the buttons answer; the holder hides the card.
Item {
    id: root
    required property PermissionPromptController controller

    readonly property color navy: "#2D2D68"

    // A full-width answer of the card.
    component AnswerButton: Button {
        id: control
        Layout.fillWidth: true
        Layout.preferredHeight: 46 * ScreenScale.heightFactor
        flat: true
        contentItem: Label {
            text: control.text
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        // The card's navy, lightened by 0.2: both answers weigh the same.
        background: Rectangle { radius: 50; color: ColorShades.lighten("#2D2D68", 0.2) }
    }

    visible: dim.opacity > 0

    Rectangle {
        id: dim
        objectName: "permissionPromptBackground"
        anchors.fill: parent
        color: "black"
        opacity: root.controller.active ? 0.6 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        // Takes every touch while open: the question is answered only by its buttons.
        MouseArea {
            anchors.fill: parent
            enabled: root.controller.active
        }
    }

    Item {
        id: card
        objectName: "permissionPromptCard"
        anchors.centerIn: parent
        width: parent.width * 0.8
        height: column.implicitHeight + 36 * ScreenScale.heightFactor
        opacity: root.controller.active ? 1 : 0
        scale: root.controller.active ? 1 : 0.9
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Behavior on scale { NumberAnimation { duration: 200 } }

        Rectangle {
            anchors.fill: parent
            radius: 20 * ScreenScale.radiusFactor
            color: root.navy
        }

        ColumnLayout {
            id: column
            x: 18 * ScreenScale.widthFactor
            y: 18 * ScreenScale.heightFactor
            width: parent.width - 36 * ScreenScale.widthFactor
            spacing: 10 * ScreenScale.heightFactor

            Label {
                objectName: "permissionPromptTitle"
                Layout.fillWidth: true
                text: root.controller.title
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "permissionPromptMessage"
                Layout.fillWidth: true
                text: root.controller.message
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Item { Layout.preferredHeight: 4 * ScreenScale.heightFactor }
            AnswerButton {
                objectName: "permissionPromptDenyButton"
                text: root.controller.denyLabel
                enabled: root.controller.active
                onClicked: root.controller.answer(false)
            }
            AnswerButton {
                objectName: "permissionPromptAllowButton"
                text: root.controller.allowLabel
                enabled: root.controller.active
                onClicked: root.controller.answer(true)
            }
        }
    }
}
