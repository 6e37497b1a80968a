import QtQuick
import QtQuick.Shapes
import Korvella

// The markings of a clock face in white: a rim of `radius` around the centre
// of a 160 × 160 box and 60 tick marks. A face larger than the box draws
// beyond it.
Item {
    id: root
    property real radius: 100

    width: 160
    height: 160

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
