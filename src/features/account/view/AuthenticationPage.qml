import QtQuick
import QtQuick.Controls
import Korvella

// The sign-in and sign-up sheet: title, e-mail and password fields, the
// submit and forgot-password buttons, the Apple and Google buttons, the
// legal links and, for a guest, the delete-data button. It slides in after
// its delay when the controller says so; a drag to its minimum size asks
// the controller whether to close. Every rule is the controller's.
Item {
    id: root

    // A provider's mark before its button's text.
    component BrandMark: Text {
        property iconGlyph mark
        text: mark.glyph
        font.family: mark.family
        font.weight: mark.weight
        font.pixelSize: mark.size * ScreenScale.fontFactor
        color: "white"
        textFormat: Text.PlainText
    }
    objectName: "authenticationPage"

    required property AuthenticationPageController controller
    readonly property AuthenticationCubit cubit: controller.cubit
    // A drag to the minimum size asks the controller to pop the sheet; it
    // does only when the rules allow.
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        navigator: root.controller
    }
    // The password starts hidden each time the sheet is built.
    property bool passwordHidden: true
    property real slide: root.controller.entranceStart

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    SequentialAnimation {
        running: root.controller.entranceStart !== 0
        PauseAnimation { duration: root.controller.entranceDelay }
        NumberAnimation {
            target: root
            property: "slide"
            to: 0
            duration: root.controller.entranceDuration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
        }
    }

    Connections {
        target: root.controller
        function onFocusRemoved() {
            emailField.focus = false
            passwordField.focus = false
        }
    }

    DraggableSheet {
        id: sheet
        objectName: "authenticationSheet"
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: root.controller.initialExtent
        minExtent: root.controller.minExtent
        maxExtent: root.controller.initialExtent
        transform: Translate { y: sheet.height * root.slide }

        BottomSheetWrapper {
            anchors.fill: parent

            Flickable {
                objectName: "authenticationContent"
                width: parent.width
                // Ends above the coach's character, which stands at the
                // bottom centre over this page.
                height: sheet.height - 30 * ScreenScale.heightFactor - root.controller.characterRoom * ScreenScale.widthFactor
                contentHeight: content.implicitHeight + 20 * ScreenScale.heightFactor
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollIndicator.vertical: ScrollIndicator {}

                Column {
                    id: content
                    x: 20 * ScreenScale.widthFactor
                    width: parent.width - 40 * ScreenScale.widthFactor
                    topPadding: 10 * ScreenScale.heightFactor
                    spacing: 14 * ScreenScale.heightFactor

                    Text {
                        objectName: "authenticationTitle"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: root.controller.title
                        textFormat: Text.PlainText
                        color: "white"
                        font.bold: true
                        font.pixelSize: 22 * ScreenScale.fontFactor
                    }

                    AuthenticationField {
                        id: emailField
                        objectName: "authentication_screen_email_field"
                        Accessible.name: "authentication_screen_email_field"
                        width: parent.width
                        icon: "\ue158"            // Material "mail"
                        text: root.cubit.email
                        errorText: root.cubit.emailError
                        placeholderText: Translations.current.text("email_address")
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                        EnterKey.type: Qt.EnterKeyNext
                        onTextEdited: root.cubit.onEmailChanged(text)
                        onAccepted: passwordField.forceActiveFocus()
                    }

                    AuthenticationField {
                        id: passwordField
                        objectName: "authentication_screen_password_field"
                        Accessible.name: "authentication_screen_password_field"
                        width: parent.width
                        icon: "\ue897"            // Material "lock"
                        text: root.cubit.password
                        errorText: root.cubit.passwordError
                        placeholderText: Translations.current.text("password")
                        echoMode: root.passwordHidden ? TextInput.Password : TextInput.Normal
                        inputMethodHints: Qt.ImhNoAutoUppercase
                                          | (root.passwordHidden ? Qt.ImhSensitiveData : Qt.ImhNone)
                        property string autofillHint: root.controller.passwordAutofillHint
                        onTextEdited: root.cubit.onPasswordChanged(text)
                        onAccepted: root.cubit.onSubmit()
                        trailing: ToolButton {
                            objectName: "authenticationPasswordToggle"
                            // A crossed-out eye while hidden, an open one while shown.
                            text: root.passwordHidden ? "\ue8f5" : "\ue8f4"
                            font.family: "Material Icons"
                            font.pixelSize: 22 * ScreenScale.fontFactor
                            palette.buttonText: Qt.rgba(1, 1, 1, 0.7)
                            onClicked: root.passwordHidden = !root.passwordHidden
                        }
                    }

                    ActionButton {
                        objectName: "authentication_screen_login_button"
                        Accessible.name: "authentication_screen_login_button"
                        width: parent.width
                        title: root.controller.submitLabel
                        onClicked: root.cubit.onSubmit()
                    }

                    AuthenticationTextButton {
                        objectName: "authentication_screen_forgot_password_button"
                        Accessible.name: "authentication_screen_forgot_password_button"
                        anchors.horizontalCenter: parent.horizontalCenter
                        label: Translations.current.text("forgot_password")
                        onClicked: root.controller.forgotPassword()
                    }

                    Row {
                        objectName: "authenticationSeparator"
                        width: parent.width
                        spacing: 10 * ScreenScale.widthFactor
                        Rectangle {
                            width: (parent.width - orText.width - 20 * ScreenScale.widthFactor) / 2
                            height: 1
                            anchors.verticalCenter: parent.verticalCenter
                            color: Qt.rgba(1, 1, 1, 0.3)
                        }
                        Text {
                            id: orText
                            text: Translations.current.text("or")
                            textFormat: Text.PlainText
                            color: Qt.rgba(1, 1, 1, 0.7)
                            font.pixelSize: 14 * ScreenScale.fontFactor
                        }
                        Rectangle {
                            width: (parent.width - orText.width - 20 * ScreenScale.widthFactor) / 2
                            height: 1
                            anchors.verticalCenter: parent.verticalCenter
                            color: Qt.rgba(1, 1, 1, 0.3)
                        }
                    }

                    ActionButton {
                        objectName: "authentication_screen_apple_button"
                        Accessible.name: "authentication_screen_apple_button"
                        width: parent.width
                        color: "black"
                        title: Translations.current.text("sign_in_with_apple")
                        // The mark's component reads the page's root, which this qmllint cannot follow into it.
                        // qmllint disable unqualified
                        leading: Component { BrandMark { objectName: "authenticationAppleMark"; mark: root.controller.appleMark } }
                        // qmllint enable unqualified
                        disabled: !root.controller.appleButtonEnabled
                        onClicked: root.cubit.onSignInWithAppleRequested()
                    }

                    ActionButton {
                        objectName: "authentication_screen_google_button"
                        Accessible.name: "authentication_screen_google_button"
                        width: parent.width
                        color: "black"
                        title: Translations.current.text("continue_with_google")
                        // qmllint disable unqualified
                        leading: Component { BrandMark { objectName: "authenticationGoogleMark"; mark: root.controller.googleMark } }
                        // qmllint enable unqualified
                        disabled: !root.controller.providerButtonsEnabled
                        onClicked: root.cubit.onSignInWithGoogleRequested()
                    }

                    Text {
                        objectName: "authenticationByRegistering"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: Translations.current.text("by_registering")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Qt.rgba(1, 1, 1, 0.5)
                        font.pixelSize: 12 * ScreenScale.fontFactor
                    }

                    Row {
                        width: parent.width
                        AuthenticationTextButton {
                            objectName: "authenticationTermsButton"
                            width: parent.width / 2
                            label: Translations.current.text("terms_conditions")
                            onClicked: root.cubit.onTermsAndConditionsTapped()
                        }
                        AuthenticationTextButton {
                            objectName: "authenticationPrivacyButton"
                            width: parent.width / 2
                            label: Translations.current.text("privacy_policy")
                            onClicked: root.cubit.onPrivacyPolicyTapped()
                        }
                    }

                    AuthenticationTextButton {
                        objectName: "authenticationDeleteDataButton"
                        visible: root.controller.showsDeleteButton
                        anchors.horizontalCenter: parent.horizontalCenter
                        label: Translations.current.text("delete_data_and_restart")
                        labelColor: "#FF3B30"
                        onClicked: root.controller.deleteData()
                    }
                }
            }
        }
    }
}
