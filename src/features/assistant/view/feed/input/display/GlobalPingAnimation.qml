import QtQuick
import QtQuick.Shapes
import Korvella

// The world ping: a globe of meridians and parallels, fitted and centred in
// its box, with pings that rise and fade at a handful of places, looping.
// Its colours, places and period come from the screen that loads it.
Item {
    id: root
    objectName: "globalPing"

    // The screen that shows it: the colours, places and period.
    property DisplayTextModel screen: null
    readonly property color globeColor: root.screen ? root.screen.globeColor : Qt.rgba(0, 0, 0, 0)
    readonly property color pingColor: root.screen ? root.screen.pingColor : Qt.rgba(0, 0, 0, 0)
    readonly property var places: root.screen ? root.screen.pingPlaces : []
    readonly property int period: root.screen ? root.screen.pingPeriodMs : 2400

    readonly property real diameter: Math.min(root.width, root.height) * 0.92
    readonly property real r: root.diameter / 2

    Item {
        id: globe
        width: root.diameter
        height: root.diameter
        anchors.centerIn: parent

        Shape {
            anchors.fill: parent
            layer.enabled: true
            layer.samples: 4
            // The outline, two pairs of meridians and the central one.
            ShapePath {
                strokeColor: root.globeColor
                strokeWidth: 1.2
                fillColor: "transparent"
                PathAngleArc { centerX: root.r; centerY: root.r; radiusX: root.r; radiusY: root.r; sweepAngle: 360 }
                PathMove { x: root.r + root.r * 0.72; y: root.r }
                PathAngleArc { centerX: root.r; centerY: root.r; radiusX: root.r * 0.72; radiusY: root.r; sweepAngle: 360 }
                PathMove { x: root.r + root.r * 0.38; y: root.r }
                PathAngleArc { centerX: root.r; centerY: root.r; radiusX: root.r * 0.38; radiusY: root.r; sweepAngle: 360 }
                PathMove { x: root.r; y: 0 }
                PathLine { x: root.r; y: root.diameter }
                // The parallels: the equator and two either side.
                PathMove { x: 0; y: root.r }
                PathLine { x: root.diameter; y: root.r }
                PathMove { x: root.r - root.r * 0.866; y: root.r * 0.5 }
                PathLine { x: root.r + root.r * 0.866; y: root.r * 0.5 }
                PathMove { x: root.r - root.r * 0.866; y: root.r * 1.5 }
                PathLine { x: root.r + root.r * 0.866; y: root.r * 1.5 }
            }
        }

        Repeater {
            model: root.places
            delegate: Item {
                id: place
                required property var modelData
                x: root.r + place.modelData.x * root.diameter
                y: root.r + place.modelData.y * root.diameter
                Rectangle {
                    id: wave
                    width: root.diameter * 0.16
                    height: width
                    radius: width / 2
                    x: -width / 2
                    y: -height / 2
                    color: "transparent"
                    border.color: root.pingColor
                    border.width: 2
                    scale: 0
                    opacity: 0
                    SequentialAnimation {
                        running: true
                        loops: Animation.Infinite
                        PauseAnimation { duration: place.modelData.delay % root.period }
                        ParallelAnimation {
                            NumberAnimation { target: wave; property: "scale"; from: 0.1; to: 1; duration: root.period * 0.6; easing.type: Easing.OutCubic }
                            NumberAnimation { target: wave; property: "opacity"; from: 1; to: 0; duration: root.period * 0.6 }
                        }
                        PauseAnimation { duration: root.period - place.modelData.delay % root.period }
                    }
                }
                Rectangle {
                    width: root.diameter * 0.035
                    height: width
                    radius: width / 2
                    x: -width / 2
                    y: -height / 2
                    color: root.pingColor
                }
            }
        }
    }
}
