import QtQuick
import Korvella

// The landing page: a dark backdrop, the wavy circle through the distortion
// effect, the logo and "Already have an account?" and, where a coach can
// start the onboarding, "Tap here to get started" with its arrow. Every
// delay and every target is the holder's; the view only animates.
Item {
    id: root
    objectName: "landingPage"

    required property LandingPageCubit cubit

    Rectangle {
        objectName: "landingBackdrop"
        anchors.fill: parent
        color: "#0B0C1E"
    }

    Item {
        id: stack
        objectName: "landingStack"
        anchors.fill: parent
        opacity: root.cubit.pageOpacity
        Behavior on opacity { NumberAnimation { duration: root.cubit.pageFadeDuration } }

        // The circle: invisible and fully distorted while hidden; fading in
        // as its distortion eases away once shown.
        Item {
            id: circleHolder
            objectName: "landingCircle"
            anchors.fill: parent
            opacity: 0

            WavyCircle {
                id: circle
                width: stack.width
                height: stack.height
            }
            Distortion {
                id: distortion
                child: circle
                amount: root.cubit.circleDistortion
            }

            states: State {
                name: "shown"
                when: root.cubit.assistantShown
                PropertyChanges { target: circleHolder; opacity: 1 }
                PropertyChanges { target: distortion; amount: root.cubit.circleDistortion }
            }
            transitions: Transition {
                to: "shown"
                NumberAnimation {
                    target: circleHolder; property: "opacity"; duration: root.cubit.circleFadeDuration
                }
                NumberAnimation {
                    target: distortion; property: "amount"; duration: root.cubit.distortionDuration
                    easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
                }
            }
        }

        KorvellaLogo {
            id: logo
            objectName: "landingLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70 * ScreenScale.heightFactor
            width: 150 * ScreenScale.widthFactor
            height: 40 * ScreenScale.heightFactor
            color: "white"
            opacity: 0
            // In with a fade, out at once.
            states: State {
                when: root.cubit.textsShown
                PropertyChanges { target: logo; opacity: 1 }
            }
            transitions: Transition {
                from: ""
                NumberAnimation { property: "opacity"; duration: root.cubit.textsFadeDuration; easing.type: Easing.OutCubic }
            }
        }

        Text {
            id: login
            objectName: "landingAlreadyHaveAnAccount"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40 * ScreenScale.heightFactor
            text: Translations.current.text("already_have_an_account")
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 16 * ScreenScale.fontFactor
            // 40 % at rest; in with a fade, out at once.
            opacity: 0
            states: State {
                when: root.cubit.textsShown
                PropertyChanges { target: login; opacity: 0.4 }
            }
            transitions: Transition {
                from: ""
                NumberAnimation { property: "opacity"; duration: root.cubit.textsFadeDuration; easing.type: Easing.OutCubic }
            }
            Accessible.role: Accessible.Button
            Accessible.name: login.text
            MouseArea {
                objectName: "landingAlreadyHaveAnAccountArea"
                anchors.fill: parent
                anchors.margins: -10
                enabled: root.cubit.textsShown
                onClicked: root.cubit.onAlreadyHaveAnAccountTapped()
            }
        }

        Column {
            id: startHint
            objectName: "landingStartHint"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6 * ScreenScale.heightFactor
            visible: opacity > 0
            opacity: 0
            // Falls into place while it fades in, then bobs; gone at once.
            property real fall: -root.cubit.startHintFall
            property real bob
            y: stack.height * root.cubit.startHintTop + fall + bob
            states: State {
                when: root.cubit.startHintShown
                PropertyChanges { target: startHint; opacity: 1; fall: 0 }
            }
            transitions: Transition {
                from: ""
                NumberAnimation {
                    properties: "opacity,fall"; duration: root.cubit.startHintFadeDuration; easing.type: Easing.OutCubic
                }
            }
            SequentialAnimation on bob {
                running: root.cubit.startHintShown
                loops: Animation.Infinite
                NumberAnimation { to: root.cubit.startHintBob; duration: root.cubit.strokeDuration; easing.type: Easing.InOutQuad }
                NumberAnimation { to: 0; duration: root.cubit.strokeDuration; easing.type: Easing.InOutQuad }
            }

            Text {
                objectName: "landingTapHere"
                anchors.horizontalCenter: parent.horizontalCenter
                text: Translations.current.text("tap_here_to_get_started")
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 18 * ScreenScale.fontFactor
            }
            Text {
                id: arrow
                objectName: "landingArrow"
                anchors.horizontalCenter: parent.horizontalCenter
                property real bob
                transform: Translate { y: arrow.bob }
                text: "\ue5db"            // Material "arrow_downward"
                font.family: "Material Icons"
                font.pixelSize: 22 * ScreenScale.fontFactor
                color: "white"
                textFormat: Text.PlainText
                SequentialAnimation on bob {
                    running: root.cubit.startHintShown
                    loops: Animation.Infinite
                    NumberAnimation { to: root.cubit.arrowBob; duration: root.cubit.strokeDuration; easing.type: Easing.InOutQuad }
                    NumberAnimation { to: 0; duration: root.cubit.strokeDuration; easing.type: Easing.InOutQuad }
                }
            }
        }
    }
}
