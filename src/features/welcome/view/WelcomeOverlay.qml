pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// The welcome overlay over the whole window: the blurred picture of what is
// below, a black barrier at 54 % that a tap does not close, and the card of
// steps with "Skip", the pages, the dots and the main button. It fades in and
// out over 300 ms; every decision is the model's.
Item {
    id: root
    objectName: "welcomeOverlay"
    required property WelcomeOverlayModel model
    // What the blur shows: the window's content below the overlay.
    property Item backdrop: null

    readonly property real wf: ScreenScale.widthFactor
    readonly property real hf: ScreenScale.heightFactor
    readonly property real ff: ScreenScale.fontFactor

    anchors.fill: parent
    z: 1000
    opacity: 0
    LayoutMirroring.enabled: root.model.rightToLeft
    LayoutMirroring.childrenInherit: true

    Component.onCompleted: fadeIn.start()
    NumberAnimation { id: fadeIn; target: root; property: "opacity"; from: 0; to: 1; duration: 300 }
    NumberAnimation {
        id: fadeOut
        target: root
        property: "opacity"
        to: 0
        duration: 300
        onFinished: root.model.finishClosing()
    }

    Connections {
        target: root.model
        function onDismissedChanged() {
            if (!root.model.dismissed) return
            fadeIn.stop()
            fadeOut.start()
        }
        function onPageMoveRequested(page: int, durationMs: int) { pager.moveTo(page, durationMs) }
    }

    // 1. The blur of everything below.
    GaussianBlur {
        objectName: "welcomeOverlayBlur"
        anchors.fill: parent
        visible: root.backdrop !== null
        source: ShaderEffectSource {
            sourceItem: root.backdrop
            live: true
            hideSource: false
        }
        deviation: 12
        radius: 30
        samples: 61
        transparentBorder: false
    }

    // 2. The barrier: it takes every tap and closes nothing.
    MouseArea {
        objectName: "welcomeOverlayBarrier"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => { wheel.accepted = true }
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.54)
        }
    }

    // 3. The card, centred with 28 points on each side.
    Item {
        id: card
        objectName: "welcomeCard"
        anchors.centerIn: parent
        width: root.width - 2 * 28 * root.wf
        height: Math.min(380 * root.hf, root.height - 2 * 24 * root.hf)
        opacity: 0
        scale: 0.92

        property color accent: root.model.accent
        Behavior on accent { ColorAnimation { duration: 400 } }

        ParallelAnimation {
            running: true
            NumberAnimation { target: card; property: "opacity"; from: 0; to: 1; duration: 400; easing.type: Easing.OutCubic }
            NumberAnimation { target: card; property: "scale"; from: 0.92; to: 1.0; duration: 400; easing.type: Easing.OutCubic }
        }

        // Taps on the card never reach the barrier.
        MouseArea { anchors.fill: parent }

        // The dark drop shadow and the accent's glow.
        RectangularGlow {
            anchors.fill: face
            anchors.topMargin: 16 * root.hf
            anchors.bottomMargin: -16 * root.hf
            glowRadius: 20 * root.wf
            spread: 0
            color: Qt.rgba(0, 0, 0, 0.5)
            cornerRadius: face.radius + glowRadius
        }
        RectangularGlow {
            anchors.fill: face
            glowRadius: 30 * root.wf
            spread: 0
            color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.12)
            cornerRadius: face.radius + glowRadius
        }

        Rectangle {
            id: face
            objectName: "welcomeCardFace"
            anchors.fill: parent
            radius: 28 * ScreenScale.radiusFactor
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.08)
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.tint("#1E213E", Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.08)) }
                GradientStop { position: 0.4; color: "#1E213E" }
                GradientStop { position: 1.0; color: "#181A30" }
            }
            clip: true

            // The accent's glow from above the top edge.
            RadialGradient {
                x: 0
                y: -40 * root.hf
                width: parent.width
                height: 100 * root.hf
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.15) }
                    GradientStop { position: 0.5; color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.0) }
                }
            }
        }

        Text {
            id: skip
            objectName: "welcomeSkip"
            anchors.top: parent.top
            anchors.topMargin: 16 * root.hf
            anchors.right: parent.right
            anchors.rightMargin: 18 * root.wf
            text: root.model.skipLabel
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.35)
            font.pixelSize: 13 * root.ff
            font.weight: Font.Medium
            MouseArea {
                objectName: "welcomeSkipArea"
                anchors.fill: parent
                anchors.margins: -8 * root.wf
                onClicked: root.model.dismiss()
            }
        }

        // The pages: `position` is the page shown, fractional while moving;
        // the model hears the page nearest to it.
        Item {
            id: pager
            objectName: "welcomePager"
            anchors.top: skip.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: dots.top
            anchors.bottomMargin: 8 * root.hf
            clip: true

            property real position: 0
            readonly property real direction: root.LayoutMirroring.enabled ? -1 : 1
            onPositionChanged: root.model.setCurrentPage(Math.round(position))

            function moveTo(page: int, durationMs: int) {
                move.stop()
                move.to = Math.max(0, Math.min(root.model.stepCount - 1, page))
                move.duration = durationMs
                move.start()
            }

            NumberAnimation { id: move; target: pager; property: "position"; easing.type: Easing.InOutCubic }

            Repeater {
                model: root.model.steps
                WelcomeStepContent {
                    required property int index
                    required property var modelData
                    x: (index - pager.position) * pager.width * pager.direction
                    width: pager.width
                    height: pager.height
                    objectName: "welcomeStep" + index
                    step: modelData
                    accent: card.accent
                    visualView: root.model.visualView
                }
            }

            MouseArea {
                objectName: "welcomeSwipeArea"
                anchors.fill: parent
                property real startX: 0
                property real startPosition: 0
                preventStealing: true
                onPressed: (mouse) => {
                    move.stop()
                    startX = mouse.x
                    startPosition = pager.position
                }
                onPositionChanged: (mouse) => {
                    const moved = (startX - mouse.x) * pager.direction / Math.max(1, pager.width)
                    pager.position = Math.max(0, Math.min(root.model.stepCount - 1, startPosition + moved))
                }
                onReleased: (mouse) => {
                    const moved = (startX - mouse.x) * pager.direction / Math.max(1, pager.width)
                    let target = Math.round(startPosition)
                    if (moved > 0.2) target += 1
                    else if (moved < -0.2) target -= 1
                    pager.moveTo(target, 250)
                }
            }
        }

        Row {
            id: dots
            objectName: "welcomeDots"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: button.top
            anchors.bottomMargin: 14 * root.hf
            Repeater {
                model: root.model.stepCount
                Item {
                    id: dot
                    required property int index
                    readonly property bool current: index === root.model.currentPage
                    objectName: "welcomeDot" + index
                    width: bar.width + 6 * root.wf
                    height: 6 * root.hf
                    Rectangle {
                        id: bar
                        anchors.centerIn: parent
                        width: (dot.current ? 22 : 6) * root.wf
                        height: parent.height
                        radius: 3 * root.hf
                        color: dot.current ? card.accent : Qt.rgba(1, 1, 1, 0.15)
                        Behavior on width { NumberAnimation { duration: 250 } }
                        Behavior on color { ColorAnimation { duration: 250 } }
                    }
                }
            }
        }

        Item {
            id: button
            objectName: "welcomeButton"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16 * root.wf
            anchors.bottomMargin: 16 * root.hf
            height: label.implicitHeight + 2 * 15 * root.hf

            property color accent: root.model.accent
            Behavior on accent { ColorAnimation { duration: 300 } }

            RectangularGlow {
                anchors.fill: buttonFace
                anchors.topMargin: 6 * root.hf
                anchors.bottomMargin: -6 * root.hf
                glowRadius: 8 * root.wf
                color: Qt.rgba(button.accent.r, button.accent.g, button.accent.b, 0.35)
                cornerRadius: buttonFace.radius + glowRadius
            }
            Rectangle {
                id: buttonFace
                anchors.fill: parent
                radius: 16 * ScreenScale.radiusFactor
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: button.accent }
                    GradientStop { position: 1.0; color: Qt.tint(button.accent, Qt.rgba(1, 1, 1, 0.12)) }
                }
            }
            Text {
                id: label
                objectName: "welcomeButtonLabel"
                anchors.centerIn: parent
                text: root.model.buttonLabel
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 15 * root.ff
                font.bold: true
                Behavior on text {
                    SequentialAnimation {
                        NumberAnimation { target: label; property: "opacity"; to: 0; duration: 150 }
                        PropertyAction {}
                        NumberAnimation { target: label; property: "opacity"; to: 1; duration: 150 }
                    }
                }
            }
            MouseArea {
                objectName: "welcomeButtonArea"
                anchors.fill: parent
                onClicked: root.model.next()
            }
        }
    }
}
