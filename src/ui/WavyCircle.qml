import QtQuick
import QtQuick.Shapes
import Qt5Compat.GraphicalEffects
import Korvella

// Ten concentric wavy rings whose ripples travel round the circle once per
// 2 s period, for as long as the view exists. The square is half the height
// available, centred; the rings are stroked 2 points wide and shaded by a
// faint sweep from white to blue and back. The geometry is C++'s.
Item {
    id: root
    objectName: "wavyCircle"

    readonly property real side: root.height / 2
    readonly property WavyCircleModel model: WavyCircleModel {
        side: root.side
        t: root.clock
    }
    property real clock

    NumberAnimation on clock {
        from: 0
        to: 1
        duration: 2000
        loops: Animation.Infinite
        running: true
    }

    Item {
        id: square
        objectName: "wavyCircleSquare"
        width: root.side
        height: root.side
        anchors.centerIn: parent

        Shape {
            id: rings
            objectName: "wavyCircleRings"
            anchors.fill: parent
            // Under the sweep the strokes are only its mask.
            visible: !sweep.shaded
            layer.enabled: sweep.shaded
            // White under the sweep (only the mask counts); else the sweep's blue.
            readonly property color strokeColour: sweep.shaded ? "white"
                                                               : Qt.rgba(0x21 / 255, 0x96 / 255, 0xF3 / 255, 0.08)

            ShapePath {
                strokeWidth: 2
                strokeColor: rings.strokeColour
                fillColor: "transparent"
                PathPolyline { path: root.model.rings.length > 0 ? root.model.rings[0] : [] }
            }
            ShapePath {
                strokeWidth: 2
                strokeColor: rings.strokeColour
                fillColor: "transparent"
                PathPolyline { path: root.model.rings.length > 1 ? root.model.rings[1] : [] }
            }
            ShapePath {
                strokeWidth: 2
                strokeColor: rings.strokeColour
                fillColor: "transparent"
                PathPolyline { path: root.model.rings.length > 2 ? root.model.rings[2] : [] }
            }
            ShapePath {
                strokeWidth: 2
                strokeColor: rings.strokeColour
                fillColor: "transparent"
                PathPolyline { path: root.model.rings.length > 3 ? root.model.rings[3] : [] }
            }
            ShapePath {
                strokeWidth: 2
                strokeColor: rings.strokeColour
                fillColor: "transparent"
                PathPolyline { path: root.model.rings.length > 4 ? root.model.rings[4] : [] }
            }
            ShapePath {
                strokeWidth: 2
                strokeColor: rings.strokeColour
                fillColor: "transparent"
                PathPolyline { path: root.model.rings.length > 5 ? root.model.rings[5] : [] }
            }
            ShapePath {
                strokeWidth: 2
                strokeColor: rings.strokeColour
                fillColor: "transparent"
                PathPolyline { path: root.model.rings.length > 6 ? root.model.rings[6] : [] }
            }
            ShapePath {
                strokeWidth: 2
                strokeColor: rings.strokeColour
                fillColor: "transparent"
                PathPolyline { path: root.model.rings.length > 7 ? root.model.rings[7] : [] }
            }
            ShapePath {
                strokeWidth: 2
                strokeColor: rings.strokeColour
                fillColor: "transparent"
                PathPolyline { path: root.model.rings.length > 8 ? root.model.rings[8] : [] }
            }
            ShapePath {
                strokeWidth: 2
                strokeColor: rings.strokeColour
                fillColor: "transparent"
                PathPolyline { path: root.model.rings.length > 9 ? root.model.rings[9] : [] }
            }
        }

        // The sweep: the rings' strokes used as the mask of a conical
        // gradient around the centre (where shaders run).
        ConicalGradient {
            id: sweep
            readonly property bool shaded: GraphicsInfo.api !== GraphicsInfo.Software
                                           && GraphicsInfo.api !== GraphicsInfo.Unknown
            anchors.fill: parent
            visible: shaded
            source: shaded ? rings : null
            angle: 0
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.rgba(1, 1, 1, 0.05) }
                GradientStop { position: 0.3; color: Qt.rgba(0x21 / 255, 0x96 / 255, 0xF3 / 255, 0.08) }
                GradientStop { position: 0.6; color: Qt.rgba(0x21 / 255, 0x96 / 255, 0xF3 / 255, 0.05) }
                GradientStop { position: 1.0; color: Qt.rgba(1, 1, 1, 0.05) }
            }
        }
    }
}
