import QtQuick
import QtQuick.Shapes
import Korvella

// A thick tick in a square that fills the space it is given (the smaller of
// the two sides), centred. The outline is stroked first, then filled, so an
// outline width of 0 shows only the filled shape.
Item {
    id: root
    property real outlineWidth: 0
    property color outlineColor: "white"
    property color fillColor: "white"

    implicitWidth: 24 * ScreenScale.widthFactor
    implicitHeight: 24 * ScreenScale.widthFactor

    CheckmarkPainter {
        id: painter
        width: shape.width
        height: shape.height
    }

    Shape {
        id: shape
        objectName: "checkmarkShape"
        anchors.centerIn: parent
        width: Math.min(root.width, root.height)
        height: width

        ShapePath {
            objectName: "checkmarkOutline"
            strokeWidth: root.outlineWidth > 0 ? root.outlineWidth : -1
            strokeColor: root.outlineWidth > 0 ? root.outlineColor : "transparent"
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: painter.path }
        }
        ShapePath {
            objectName: "checkmarkFill"
            strokeWidth: -1
            strokeColor: "transparent"
            fillColor: root.fillColor
            PathSvg { path: painter.path }
        }
    }
}
