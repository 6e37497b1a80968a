import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The edit sheet of a long-pressed question: the stored question to change,
// sent again in its place; it rises with the keyboard.
DimmedSheetFrame {
    id: root
    objectName: "editMessageSheet"

    required property EditMessageSheetModel sheet

    bottomSpace: keyboard.keyboardInset
    onDismissed: root.sheet.dismiss()

    KeyboardAvoidance {
        id: keyboard
        screenHeight: root.height
    }

    ColumnLayout {
        x: 20 * ScreenScale.widthFactor
        width: parent.width - 40 * ScreenScale.widthFactor
        spacing: 16 * ScreenScale.heightFactor

        Item { implicitHeight: 1 }
        Label {
            objectName: "editMessageTitle"
            Layout.fillWidth: true
            text: Translations.current.text("edit_message_title")
            textFormat: Text.PlainText
            color: "#FFFFFF"
            font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
            font.weight: Font.DemiBold
        }
        TextArea {
            id: field
            objectName: "editMessageField"
            readonly property real lineHeight: field.font.pixelSize * 1.3
            Layout.fillWidth: true
            // 2 to 5 lines high.
            Layout.preferredHeight: Math.min(Math.max(field.contentHeight, 2 * field.lineHeight),
                                             5 * field.lineHeight) + field.topPadding + field.bottomPadding
            text: root.sheet.question
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: "#FFFFFF"
            font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
            inputMethodHints: Qt.ImhNone
            focus: true
            padding: 12
            clip: true
            background: Rectangle {
                radius: 12 * ScreenScale.radiusFactor
                color: Qt.rgba(1, 1, 1, 0.08)
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, field.activeFocus ? 0.3 : 0.15)
            }
            Component.onCompleted: field.forceActiveFocus()
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12 * ScreenScale.widthFactor
            Button {
                objectName: "editMessageCancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                flat: true
                contentItem: Label {
                    text: Translations.current.text("cancel")
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.6)
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                }
                background: Item {}
                onClicked: root.sheet.cancel()
            }
            Button {
                objectName: "editMessageSend"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                enabled: root.sheet.canSend
                opacity: enabled ? 1 : 0.5
                contentItem: Label {
                    text: Translations.current.text("send")
                    textFormat: Text.PlainText
                    color: "#FFFFFF"
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                    font.weight: Font.DemiBold
                }
                background: Rectangle {
                    radius: 12 * ScreenScale.radiusFactor
                    color: "#007AFF"
                }
                onClicked: root.sheet.send(field.text)
            }
        }
        Item { implicitHeight: 4 }
    }
}
