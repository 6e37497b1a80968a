import QtQuick
import Qt5Compat.GraphicalEffects

// Its content (the items declared inside) fully visible down to `visibleUntil`
// of its height, fading to invisible at `goneAt`, invisible below. Where the
// scene graph runs no shaders the content is drawn as it is.
Item {
    id: root
    property real visibleUntil: 0.8
    property real goneAt: 0.9
    default property alias content: slot.data
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

    Item {
        id: slot
        anchors.fill: parent
        visible: !root.effects
    }
    LinearGradient {
        id: fade
        anchors.fill: parent
        visible: false
        start: Qt.point(0, 0)
        end: Qt.point(0, root.height)
        gradient: Gradient {
            GradientStop { position: 0; color: "white" }
            GradientStop { position: root.visibleUntil; color: "white" }
            GradientStop { position: root.goneAt; color: "transparent" }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    OpacityMask {
        objectName: "verticalFadeMask"
        anchors.fill: parent
        source: slot
        maskSource: fade
        visible: root.effects && root.width > 0 && root.height > 0
    }
}
