pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Korvella

// The coach character "spot_v1", our own drawing: a round blue figure with
// two eyes over a ring that fills with the flow's progress. Its inputs:
// "activated" (resting with closed eyes, or awake), "thinking" (the eyes
// look up and three dots circle), "digest" (a short squash) and "progress"
// (0 to 100, the ring).
Item {
    id: root
    objectName: "spotCharacter"

    property bool activated: false
    property bool thinking: false
    property real progress: 0

    function digest() { squash.restart() }

    // Round: both sides scale with the width.
    implicitWidth: 100 * ScreenScale.widthFactor
    implicitHeight: implicitWidth

    readonly property real side: Math.min(width, height)

    // The progress ring.
    Shape {
        id: ring
        objectName: "spotProgressRing"
        anchors.centerIn: parent
        width: root.side
        height: root.side
        visible: root.progress > 0
        ShapePath {
            strokeColor: Qt.rgba(1, 1, 1, 0.85)
            strokeWidth: Math.max(2 * ScreenScale.widthFactor, root.side * 0.05)
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.width / 2 - root.side * 0.03
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * Math.max(0, Math.min(100, root.progress)) / 100
            }
        }
    }

    // The body.
    Rectangle {
        id: body
        objectName: "spotBody"
        anchors.centerIn: parent
        width: root.side * 0.8
        height: width
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: root.activated ? "#4DA3FF" : "#3A6FB0" }
            GradientStop { position: 1; color: root.activated ? "#007AFF" : "#2D2D68" }
        }
        border.width: Math.max(1, root.side * 0.02)
        border.color: Qt.rgba(1, 1, 1, 0.35)
        Behavior on scale { NumberAnimation { duration: 150 } }

        SequentialAnimation {
            id: squash
            NumberAnimation { target: body; property: "scale"; to: 0.85; duration: 120; easing.type: Easing.OutQuad }
            NumberAnimation { target: body; property: "scale"; to: 1.0; duration: 220; easing.type: Easing.OutBack }
        }

        // The eyes: lines while resting, open while awake, looking up while thinking.
        Row {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: root.thinking ? -body.height * 0.1 : -body.height * 0.02
            spacing: body.width * 0.18
            Behavior on anchors.verticalCenterOffset { NumberAnimation { duration: 300 } }
            Repeater {
                model: 2
                Rectangle {
                    id: eye
                    required property int index
                    objectName: "spotEye" + eye.index
                    width: body.width * 0.13
                    height: root.activated ? eye.width * 1.4 : eye.width * 0.3
                    radius: width / 2
                    color: "white"
                    Behavior on height { NumberAnimation { duration: 250 } }
                }
            }
        }
    }

    // Thinking: three dots circling the body.
    Item {
        objectName: "spotThinking"
        anchors.fill: parent
        visible: root.thinking
        RotationAnimation on rotation {
            running: root.thinking && root.visible
            from: 0
            to: 360
            duration: 1600
            loops: Animation.Infinite
        }
        Repeater {
            model: 3
            Rectangle {
                id: dot
                required property int index
                width: root.side * 0.08
                height: dot.width
                radius: dot.width / 2
                color: "white"
                x: root.width / 2 + Math.cos(dot.index * 2 * Math.PI / 3) * root.side * 0.46 - dot.width / 2
                y: root.height / 2 + Math.sin(dot.index * 2 * Math.PI / 3) * root.side * 0.46 - dot.height / 2
            }
        }
    }
}
