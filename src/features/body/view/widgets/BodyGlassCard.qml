pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// The one card of the body views: its content inside a rounded, frosted
// panel. The frost is the page's blurred background (BodyBackdrop) sampled
// under the card, drawn where the OpenGL scene graph runs; without a
// backdrop, or on another backend, the card lies on a plain translucent
// fill. Over it, a diagonal white gradient (12 % top left to 6 % bottom
// right) and a 1-unit white border at 10 %. With a tap action the whole card
// runs it on a tap; without one it takes no taps at all.
Item {
    id: root
    objectName: "bodyGlassCard"

    default property alias content: slot.data
    // In design units, scaled by the radius factor.
    property real borderRadius: 20
    property real padding: 20 * ScreenScale.widthFactor
    property real leftPadding: padding
    property real topPadding: padding
    property real rightPadding: padding
    property real bottomPadding: padding
    // With a tap action: `tappable` set and the action on `tapped`, run on a
    // tap anywhere on the card. Without one the card takes no taps.
    property bool tappable: false
    signal tapped()

    readonly property real radius: borderRadius * ScreenScale.radiusFactor
    readonly property Item backdrop: BodyBackdrop.source
    readonly property bool shaders: GraphicsInfo.api === GraphicsInfo.OpenGL
    readonly property bool frosted: backdrop !== null && shaders
    readonly property Item contentItem: slot

    implicitWidth: slot.childrenRect.width + leftPadding + rightPadding
    implicitHeight: slot.childrenRect.height + topPadding + bottomPadding

    Component.onCompleted: BodyBackdrop.lookUp()
    onParentChanged: BodyBackdrop.lookUp()

    // The frost: the blurred background under the card, inside its shape.
    Item {
        id: frost
        objectName: "glassFrost"
        anchors.fill: parent
        visible: root.frosted
        ShaderEffectSource {
            id: behind
            anchors.fill: parent
            visible: false
            sourceItem: root.frosted ? root.backdrop : null
            live: true
            hideSource: false
        }
        // The card moves with its page (a scroll): its rectangle in the
        // backdrop is taken each frame.
        FrameAnimation {
            running: root.frosted && root.visible
            onTriggered: {
                const p = root.mapToItem(root.backdrop, 0, 0)
                const r = behind.sourceRect
                if (r.x !== p.x || r.y !== p.y || r.width !== root.width || r.height !== root.height)
                    behind.sourceRect = Qt.rect(p.x, p.y, root.width, root.height)
            }
        }
        Rectangle {
            id: shape
            anchors.fill: parent
            radius: root.radius
            visible: false
        }
        OpacityMask {
            anchors.fill: parent
            source: behind
            maskSource: shape
        }
    }
    Rectangle {
        objectName: "glassFill"
        anchors.fill: parent
        radius: root.radius
        visible: !root.frosted
        color: Qt.rgba(1, 1, 1, 0.04)
    }
    // The diagonal sheen, from corner to corner whatever the card's size (a
    // flat fill of its mean where no shaders run).
    Item {
        id: sheen
        anchors.fill: parent
        Rectangle {
            id: sheenShape
            objectName: "glassSheen"
            anchors.fill: parent
            radius: root.radius
            visible: !root.shaders
            color: Qt.rgba(1, 1, 1, 0.09)
        }
        LinearGradient {
            objectName: "glassGradient"
            anchors.fill: parent
            visible: root.shaders
            start: Qt.point(0, 0)
            end: Qt.point(root.width, root.height)
            source: sheenMask
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.12) }
                GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0.06) }
            }
        }
        Rectangle {
            id: sheenMask
            anchors.fill: parent
            radius: root.radius
            visible: false
        }
    }
    Rectangle {
        objectName: "glassBorder"
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.10)
    }
    Item {
        id: slot
        objectName: "glassContent"
        x: root.leftPadding
        y: root.topPadding
        width: Math.max(0, root.width - root.leftPadding - root.rightPadding)
        height: Math.max(0, root.height - root.topPadding - root.bottomPadding)
        clip: true
    }
    // Disabled without an action: a tap then goes to what lies around the card.
    TapHandler {
        objectName: "glassTap"
        enabled: root.tappable
        onTapped: root.tapped()
    }
}
