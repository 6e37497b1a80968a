import QtQuick
import QtQuick.Shapes
import Korvella

// The kit's progress ring: a full track and, over it, an arc from the top,
// clockwise, over `value` (0..1) of the circle, both `lineWidth` wide on a
// circle of `radius`; whatever is declared inside sits in its centre. The
// geometry is C++'s (ProgressRingModel).
Item {
    id: root
    property real value: 0
    property real radius: 0
    property real lineWidth: 0
    property color progressColor: "transparent"
    property color trackColor: "transparent"
    property bool roundCap: true
    // Smoothing of the edges through a multisampled layer (for wide strokes).
    property int samples: 0
    // The value as drawn, limited to 0..1.
    readonly property real fraction: geometry.fraction
    default property alias centre: centreArea.data

    implicitWidth: geometry.side
    implicitHeight: geometry.side
    width: implicitWidth
    height: implicitHeight

    ProgressRingModel {
        id: geometry
        value: root.value
        radius: root.radius
        lineWidth: root.lineWidth
    }

    Shape {
        objectName: "progressRingShape"
        anchors.fill: parent
        antialiasing: true
        layer.enabled: root.samples > 0
        layer.samples: root.samples
        ShapePath {
            strokeColor: root.trackColor
            strokeWidth: root.lineWidth
            fillColor: "transparent"
            PathAngleArc {
                centerX: geometry.centre
                centerY: geometry.centre
                radiusX: root.radius
                radiusY: root.radius
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            // An empty arc draws nothing, not even a round cap's dot.
            strokeColor: geometry.hasArc ? root.progressColor : "transparent"
            strokeWidth: root.lineWidth
            fillColor: "transparent"
            capStyle: root.roundCap ? ShapePath.RoundCap : ShapePath.FlatCap
            PathAngleArc {
                centerX: geometry.centre
                centerY: geometry.centre
                radiusX: root.radius
                radiusY: root.radius
                startAngle: geometry.startAngle
                sweepAngle: geometry.sweepAngle
            }
        }
    }

    Item {
        id: centreArea
        objectName: "progressRingCentre"
        anchors.fill: parent
    }
}
