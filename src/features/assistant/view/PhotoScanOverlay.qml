pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Korvella

// The scan drawn over a photo being analysed, clipped to the photo: a veil,
// the band sweeping from the bottom edge to the top and back, and the four
// corner brackets. Its model places everything.
Item {
    id: root
    objectName: "photoScanOverlay"

    property bool running: true
    property PhotoScanModel model: PhotoScanModel {}

    clip: true
    onWidthChanged: root.model.setSide(root.width)
    Component.onCompleted: root.model.setSide(root.width)

    FrameAnimation {
        running: root.running && root.visible
        onTriggered: root.model.advance(frameTime * 1000)
    }

    // An L of two accent strokes along the top and left edges.
    component CornerPainter: Shape {
        id: corner
        ShapePath {
            strokeColor: "#007AFF"
            strokeWidth: 2.5
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: corner.width
            startY: 0
            PathLine { x: 0; y: 0 }
            PathLine { x: 0; y: corner.height }
        }
    }

    Rectangle {
        objectName: "scanVeil"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, root.model.veilOpacity)
    }
    ScanningLinesPainter {
        objectName: "scanBand"
        width: root.width
        height: root.height
        y: root.model.bandOffset
    }
    Repeater {
        model: root.model.brackets
        CornerPainter {
            required property var modelData
            objectName: "scanBracket"
            x: modelData.x
            y: modelData.y
            width: root.model.bracketSize
            height: root.model.bracketSize
            rotation: modelData.rotation
        }
    }
}
