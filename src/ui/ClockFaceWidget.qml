import QtQuick
import QtQuick.Shapes
import Korvella

// The markings of a clock face in white: a rim of `radius` around the centre
// of a 160 × 160 box and 60 tick marks. A face larger than the box draws
// beyond it. Both are design units scaled by the width, so the face stays
// round; a given radius is in the window's pixels.
Item {
    id: root
    property real radius: 100 * ScreenScale.widthFactor

    width: 160 * ScreenScale.widthFactor
    height: 160 * ScreenScale.widthFactor

    ClockMarkingsPainter {
        id: painter
        radius: root.radius
        centerX: root.width / 2
        centerY: root.height / 2
    }

    Shape {
        objectName: "clockMarkings"
        anchors.fill: parent
        ShapePath {
            strokeColor: "white"
            strokeWidth: painter.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathSvg { path: painter.path }
        }
    }
}
