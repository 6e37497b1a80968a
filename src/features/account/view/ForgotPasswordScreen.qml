import QtQuick
import QtQuick.Controls
import Korvella

// The password-reset sheet: it opens at 85 % of the window's height, never
// grows past it, and a drag down to 65 % pops its route. The title, the
// address field with its error, and the reset button, half transparent and
// ignoring taps while a request runs. Every rule is the controller's.
Item {
    id: root
    objectName: "forgotPasswordScreen"

    required property ForgotPasswordController controller
    // Pops the route (with no result) when the sheet is dragged to its minimum.
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        navigator: root.controller
    }

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    Connections {
        target: root.controller
        function onFocusRemoved() { emailField.focus = false }
    }

    DraggableSheet {
        id: sheet
        objectName: "forgotPasswordSheet"
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: 0.85
        minExtent: 0.65
        maxExtent: 0.85

        BottomSheetWrapper {
            anchors.fill: parent

            Column {
                width: parent.width
                topPadding: 10 * ScreenScale.heightFactor
                spacing: 20 * ScreenScale.heightFactor

                Text {
                    objectName: "forgotPasswordTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: Translations.current.text("forgot_password")
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                    font.pixelSize: 22 * ScreenScale.fontFactor
                }

                Column {
                    x: 20 * ScreenScale.widthFactor
                    width: parent.width - 40 * ScreenScale.widthFactor
                    spacing: 6 * ScreenScale.heightFactor

                    TextField {
                        id: emailField
                        objectName: "authentication_screen_email_field"
                        width: parent.width
                        leftPadding: LayoutMirroring.enabled ? 12 : 44
                        rightPadding: LayoutMirroring.enabled ? 44 : 12
                        text: root.controller.email
                        onTextEdited: root.controller.email = text
                        placeholderText: Translations.current.text("email_address")
                        placeholderTextColor: Qt.rgba(1, 1, 1, 0.5)
                        color: "white"
                        font.pixelSize: 16 * ScreenScale.fontFactor
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                                          | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
                        EnterKey.type: Qt.EnterKeyDone
                        background: Rectangle {
                            radius: 12 * ScreenScale.radiusFactor
                            color: Qt.rgba(1, 1, 1, 0.08)
                            border.color: root.controller.hasError ? "#FF3B30" : Qt.rgba(1, 1, 1, 0.15)
                        }
                        Text {
                            // Material "mail".
                            objectName: "forgotPasswordMailIcon"
                            x: LayoutMirroring.enabled ? parent.width - 34 * ScreenScale.widthFactor : 12 * ScreenScale.widthFactor
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\ue158"
                            font.family: "Material Icons"
                            font.pixelSize: 22 * ScreenScale.fontFactor
                            color: Qt.rgba(1, 1, 1, 0.7)
                            textFormat: Text.PlainText
                        }
                    }
                    Text {
                        objectName: "forgotPasswordError"
                        width: parent.width
                        visible: root.controller.hasError
                        text: root.controller.errorText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: "#FF3B30"
                        font.pixelSize: 13 * ScreenScale.fontFactor
                    }
                }

                ActionButton {
                    objectName: "forgotPasswordButton"
                    x: 20 * ScreenScale.widthFactor
                    width: parent.width - 40 * ScreenScale.widthFactor
                    title: Translations.current.text("reset_password")
                    disabled: root.controller.isSending
                    onClicked: root.controller.resetPassword()
                }
            }
        }
    }
}
