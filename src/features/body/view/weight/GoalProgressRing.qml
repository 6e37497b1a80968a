import QtQuick
import QtQuick.Shapes
import Korvella

// The hero's goal ring: a full track under a white arc covering `progress`
// (0..1), both of stroke 5 with rounded ends, the percentage and the word
// "goal" in the centre.
Item {
    id: root
    objectName: "goalProgressRing"
    required property real progress
    required property string percentText
    required property string goalText

    readonly property real size: 72 * ScreenScale.widthFactor
    readonly property real stroke: 5 * ScreenScale.widthFactor
    readonly property real arcRadius: (size - stroke) / 2

    implicitWidth: size
    implicitHeight: size

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: Qt.rgba(0, 0, 0, 0.15)
            strokeWidth: root.stroke
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.size / 2
                centerY: root.size / 2
                radiusX: root.arcRadius
                radiusY: root.arcRadius
                startAngle: -90
                sweepAngle: 360
            }
        }
        ShapePath {
            objectName: "goalArc"
            strokeColor: "white"
            strokeWidth: root.progress > 0 ? root.stroke : 0
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.size / 2
                centerY: root.size / 2
                radiusX: root.arcRadius
                radiusY: root.arcRadius
                startAngle: -90
                sweepAngle: 360 * Math.max(0, Math.min(1, root.progress))
            }
        }
    }
    Column {
        anchors.centerIn: parent
        Text {
            objectName: "goalPercent"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.percentText
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 16 * ScreenScale.fontFactor
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.goalText
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.65)
            font.pixelSize: 9 * ScreenScale.fontFactor
        }
    }
}
