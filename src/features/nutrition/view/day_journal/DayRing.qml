import QtQuick
import QtQuick.Shapes

// A day's budget ring: radius 18, line width 3, rounded ends; the cyan arc
// animates from its last value.
Item {
    id: root
    property real progress: 0
    property color trackColor: Qt.rgba(1, 1, 1, 0.25)
    property real shown: root.progress
    Behavior on shown { NumberAnimation { duration: 400; easing.type: Easing.InOutQuad } }

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: root.trackColor
            strokeWidth: 3
            fillColor: "transparent"
            PathAngleArc { centerX: root.width / 2; centerY: root.height / 2; radiusX: 18; radiusY: 18; startAngle: 0; sweepAngle: 360 }
        }
        ShapePath {
            strokeColor: "cyan"
            strokeWidth: 3
            capStyle: ShapePath.RoundCap
            fillColor: "transparent"
            PathAngleArc {
                centerX: root.width / 2; centerY: root.height / 2; radiusX: 18; radiusY: 18
                startAngle: -90; sweepAngle: 360 * root.shown
            }
        }
    }
}
