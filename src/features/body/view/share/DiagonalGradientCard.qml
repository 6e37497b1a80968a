import QtQuick
import QtQuick.Shapes
import Korvella

// A rounded card filled with a gradient from its top left to its bottom
// right, with an optional border; the share cards of the body pages draw on
// it. Content goes inside, over the fill.
Item {
    id: root
    property color startColor: "transparent"
    property color endColor: "transparent"
    property color borderColor: "transparent"
    property real borderWidth: 0
    property real radius: 20 * ScreenScale.radiusFactor
    readonly property real r: Math.min(root.radius, root.width / 2, root.height / 2)

    Shape {
        anchors.fill: parent
        // The fill's corners follow the radius; the gradient runs corner to corner.
        ShapePath {
            strokeColor: root.borderColor
            strokeWidth: root.borderWidth
            fillGradient: LinearGradient {
                x1: 0; y1: 0
                x2: root.width; y2: root.height
                GradientStop { position: 0; color: root.startColor }
                GradientStop { position: 1; color: root.endColor }
            }
            startX: root.r; startY: 0
            PathLine { x: root.width - root.r; y: 0 }
            PathArc { x: root.width; y: root.r; radiusX: root.r; radiusY: root.r }
            PathLine { x: root.width; y: root.height - root.r }
            PathArc { x: root.width - root.r; y: root.height; radiusX: root.r; radiusY: root.r }
            PathLine { x: root.r; y: root.height }
            PathArc { x: 0; y: root.height - root.r; radiusX: root.r; radiusY: root.r }
            PathLine { x: 0; y: root.r }
            PathArc { x: root.r; y: 0; radiusX: root.r; radiusY: root.r }
        }
    }
}
