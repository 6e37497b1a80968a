pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// The classic onboarding's frosted showcase card (the rank carousel, the XP
// sources and the badges): 42 % of the screen's height, fading in, clipped
// to its rounded corners, with what lies behind it blurred through the kit's
// backdrop blur, a dark diagonal ground, a sweep-gradient border turning
// with the frame's value and an outer glow in the frame's colour. The
// backdrop is the coach page's blur source (the app under the coach), looked
// up on the nearest ancestor that has one; without it the card keeps its
// dark ground alone. Content goes inside, over the ground.
Item {
    id: root
    objectName: "showcaseCard"

    required property ShowcaseCardFrame frame
    property real fade: 1
    default property alias content: slot.data
    property Item backdrop: null

    readonly property real radius: root.frame.cornerRadius * ScreenScale.radiusFactor
    readonly property real borderWidth: root.frame.borderWidth * ScreenScale.radiusFactor
    height: root.frame.designHeight * ScreenScale.heightFactor
    opacity: root.fade

    function lookUpBackdrop() {
        for (let p = root.parent; p !== null; p = p.parent) {
            if (p.blurSource !== undefined) {
                root.backdrop = p.blurSource
                return
            }
        }
        root.backdrop = null
    }
    Component.onCompleted: root.lookUpBackdrop()
    onParentChanged: root.lookUpBackdrop()

    RectangularGlow {
        objectName: "showcaseGlow"
        anchors.fill: body
        glowRadius: root.frame.glowRadius * ScreenScale.radiusFactor
        spread: 0.15
        cornerRadius: root.radius + glowRadius
        color: root.frame.glowColor
    }
    Item {
        id: body
        objectName: "showcaseBody"
        anchors.fill: parent
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: body.width
                height: body.height
                radius: root.radius
                color: root.frame.solid
            }
        }
        BackdropBlur {
            objectName: "showcaseBlur"
            anchors.fill: parent
            sourceItem: root.backdrop
            sigma: root.frame.blurSigma
            downsample: root.frame.blurDownsample
            behind: true
        }
        LinearGradient {
            anchors.fill: parent
            start: Qt.point(0, 0)
            end: Qt.point(width, height)
            gradient: Gradient {
                GradientStop { position: 0; color: root.frame.insideStart }
                GradientStop { position: 1; color: root.frame.insideEnd }
            }
        }
        Item {
            id: slot
            anchors.fill: parent
        }
    }
    Rectangle {
        id: ring
        anchors.fill: parent
        radius: root.radius
        color: root.frame.clear
        border.width: root.borderWidth
        border.color: root.frame.solid
        visible: false
    }
    ConicalGradient {
        objectName: "showcaseBorder"
        anchors.fill: parent
        source: ring
        angle: root.frame.rotation
        gradient: Gradient {
            GradientStop { position: root.frame.borderPositions[0]; color: root.frame.borderColors[0] }
            GradientStop { position: root.frame.borderPositions[1]; color: root.frame.borderColors[1] }
            GradientStop { position: root.frame.borderPositions[2]; color: root.frame.borderColors[2] }
            GradientStop { position: root.frame.borderPositions[3]; color: root.frame.borderColors[3] }
            GradientStop { position: root.frame.borderPositions[4]; color: root.frame.borderColors[4] }
        }
    }
}
