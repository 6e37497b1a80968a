import QtQuick
import QtQuick.Shapes
import Korvella

// The workout card's line figure (an upside-down T), drawn over its content
// at the size it is given.
Shape {
    id: root
    YShapeGeometry {
        id: geometry
        width: root.width
        height: root.height
    }
    ShapePath {
        strokeWidth: geometry.strokeWidth
        strokeColor: Qt.rgba(0, 0, 0, geometry.strokeOpacity)
        fillColor: "transparent"
        startX: geometry.joint.x; startY: geometry.joint.y
        PathLine { x: geometry.bottom.x; y: geometry.bottom.y }
        PathMove { x: geometry.joint.x; y: geometry.joint.y }
        PathLine { x: geometry.left.x; y: geometry.left.y }
        PathMove { x: geometry.joint.x; y: geometry.joint.y }
        PathLine { x: geometry.right.x; y: geometry.right.y }
    }
}
