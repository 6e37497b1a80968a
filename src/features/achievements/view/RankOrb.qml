import QtQuick
import Qt5Compat.GraphicalEffects

// A glowing orb: a circle of `size` filled with a radial gradient from
// `color` at `orbOpacity` in the centre to the same colour, transparent, at
// the edge.
Item {
    id: root
    property color color: "white"
    property real orbOpacity: 0.3
    property real size: 100
    width: root.size
    height: root.size

    RadialGradient {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(root.color.r, root.color.g, root.color.b, root.orbOpacity) }
            GradientStop { position: 0.5; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0) }
        }
    }
}
