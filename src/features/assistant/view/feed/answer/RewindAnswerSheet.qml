import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The rewind sheet of a long-pressed onboarding answer: go back to that
// question and redo the onboarding from there.
DimmedSheetFrame {
    id: root
    objectName: "rewindAnswerSheet"

    required property RewindAnswerSheetModel sheet

    onDismissed: root.sheet.dismiss()

    ColumnLayout {
        x: 20 * ScreenScale.widthFactor
        width: parent.width - 40 * ScreenScale.widthFactor
        spacing: 12 * ScreenScale.heightFactor

        Item { implicitHeight: 4 * ScreenScale.heightFactor }
        Label {
            objectName: "rewindTitle"
            Layout.fillWidth: true
            text: Translations.current.text("changeYourAnswer")
            textFormat: Text.PlainText
            color: "#FFFFFF"
            font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
            font.weight: Font.DemiBold
        }
        Label {
            objectName: "rewindDescription"
            Layout.fillWidth: true
            text: Translations.current.text("changeAnswerDescription")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Qt.rgba(1, 1, 1, 0.6)
            font.pixelSize: 12 * ScreenScale.fontFactor
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 4 * ScreenScale.heightFactor
            spacing: 12 * ScreenScale.widthFactor
            Button {
                objectName: "rewindCancel"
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
                objectName: "rewindGoBack"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                enabled: root.sheet.canGoBack
                opacity: enabled ? 1 : 0.5
                contentItem: Label {
                    text: Translations.current.text("goBack")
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
                onClicked: root.sheet.goBack()
            }
        }
        Item { implicitHeight: 16 * ScreenScale.heightFactor }
    }
}
