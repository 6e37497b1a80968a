import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// A rotating, glowing colour ring around the child (the one item declared
// inside). The border pads the child by 21 on every side; the ring reaches
// `borderWidth` beyond the child, a blurred copy of it (sigma `glowSigma`)
// glows into the padding, and the child lies on top, as wide as the border
// allows. The whole is clipped to `cornerRadius` and faded out towards its
// top and bottom edges. The ring turns once per `rotationSeconds` while the
// border is shown; a new period applies at once, from the angle reached.
// Where the scene graph runs no shaders the glow and the fade are left out.
Item {
    id: root
    // The ring colours (colours or colour names).
    property var colors: []
    property real cornerRadius: 0
    property int rotationSeconds: 10
    property real borderWidth: 2
    property real glowSigma: 5
    default property alias content: slot.data
    readonly property Item child: slot.children.length > 0 ? slot.children[0] : null
    readonly property real angle: turning.angle
    readonly property real padding: 21
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

    implicitWidth: (root.child ? root.child.implicitWidth : 0) + 2 * root.padding
    implicitHeight: (root.child ? root.child.height : 0) + 2 * root.padding

    AnimatedGradientState {
        id: turning
        periodSeconds: root.rotationSeconds
        running: root.visible
    }

    // Drawn through the fade mask where shaders run, else as it is. The
    // frame stays visible either way (an invisible item takes no taps and no
    // keyboard focus, and the child is the field a person types into): where
    // the mask draws it, its texture hides it from the scene instead.
    ShaderEffectSource {
        id: frameTexture
        sourceItem: frame
        hideSource: root.effects
        visible: false
    }
    OpacityMask {
        anchors.fill: frame
        source: frameTexture
        maskSource: fade
        visible: root.effects
    }
    Item {
        id: frame
        objectName: "gradientBorderFrame"
        anchors.fill: parent

        GaussianBlur {
            objectName: "gradientBorderGlow"
            anchors.fill: ringLayer
            source: ringLayer
            visible: root.effects
            deviation: root.glowSigma
            radius: Math.ceil(3 * root.glowSigma)
            samples: 2 * radius + 1
        }
        // The sharp ring, also the picture the glow blurs.
        Item {
            id: ringLayer
            anchors.fill: parent
            AnimatedGradientContainer {
                objectName: "gradientBorderRing"
                anchors.fill: parent
                colors: root.colors
                angle: turning.angle
                cornerRadius: root.cornerRadius
                ringRect: root.child
                          ? Qt.rect(slot.x + root.child.x - root.borderWidth, slot.y + root.child.y - root.borderWidth,
                                    root.child.width + 2 * root.borderWidth, root.child.height + 2 * root.borderWidth)
                          : Qt.rect(0, 0, 0, 0)
            }
        }
        Item {
            id: slot
            objectName: "gradientBorderSlot"
            x: root.padding
            y: root.padding
            width: Math.max(0, root.width - 2 * root.padding)
            height: Math.max(0, root.height - 2 * root.padding)
            // The child takes the whole width and is centred vertically.
            onChildrenChanged: {
                for (let i = 0; i < slot.children.length; ++i) {
                    const c = slot.children[i]
                    c.width = Qt.binding(() => slot.width)
                    c.y = Qt.binding(() => (slot.height - c.height) / 2)
                }
            }
        }
    }

    // Transparent at the top and bottom edges, opaque from 5 % to 95 % of the
    // height, within the rounded corners.
    Rectangle {
        id: fade
        anchors.fill: parent
        visible: false
        radius: root.cornerRadius
        gradient: Gradient {
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: 0.05; color: "black" }
            GradientStop { position: 0.95; color: "black" }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }
}
