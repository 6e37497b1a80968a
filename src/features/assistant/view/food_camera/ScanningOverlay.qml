pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// Over the photo being analysed: a 30 % black veil, the cyan scan band
// sweeping down, three pulsing detection points and four corner brackets.
// It fills its parent and takes no touches.
Item {
    id: root
    objectName: "scanningOverlay"

    // Times and places; the overlay makes its own unless one is handed in.
    property ScanningOverlayModel model: ScanningOverlayModel {}
    // Whether the frame clock runs (tests step the model themselves).
    property bool running: true
    readonly property color cyan: "#00BCD4"

    anchors.fill: parent
    enabled: false

    onWidthChanged: root.model.setSize(root.width, root.height)
    onHeightChanged: root.model.setSize(root.width, root.height)
    Component.onCompleted: root.model.setSize(root.width, root.height)

    FrameAnimation {
        running: root.running && root.visible
        onTriggered: root.model.advance(frameTime * 1000)
    }

    Rectangle {
        objectName: "scanVeil"
        anchors.fill: parent
        color: "black"
        opacity: root.model.veilOpacity
    }

    // The band's glow, then the band.
    Rectangle {
        width: root.width
        height: root.model.bandHeight + 2 * 10
        y: root.model.bandTop - 10
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.5; color: Qt.rgba(0, 0.737, 0.831, 0.6) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Rectangle {
        objectName: "scanBand"
        width: root.width
        height: root.model.bandHeight
        y: root.model.bandTop
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.2; color: Qt.rgba(0, 0.737, 0.831, 0.8) }
            GradientStop { position: 0.5; color: root.cyan }
            GradientStop { position: 0.8; color: Qt.rgba(0, 0.737, 0.831, 0.8) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    Repeater {
        model: root.model.points
        delegate: Item {
            id: spot
            required property var modelData
            required property int index
            objectName: "scanPoint" + spot.index
            width: spot.modelData.size
            height: spot.modelData.size
            x: spot.modelData.x - width / 2
            y: spot.modelData.y - height / 2
            scale: spot.modelData.scale
            Rectangle {
                // The glow: blur 0.6 × size, spread 0.2 × size.
                anchors.centerIn: parent
                width: spot.width * 2.6
                height: width
                radius: width / 2
                color: Qt.rgba(0, 0.737, 0.831, 0.2)
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: root.cyan
            }
        }
    }

    Repeater {
        model: root.model.brackets
        delegate: Item {
            id: bracket
            required property rect modelData
            required property int index
            readonly property bool atRight: bracket.index % 2 === 1
            readonly property bool atBottom: bracket.index >= 2
            objectName: "scanBracket" + bracket.index
            x: bracket.modelData.x
            y: bracket.modelData.y
            width: bracket.modelData.width
            height: bracket.modelData.height
            Rectangle {
                width: parent.width
                height: 3 * ScreenScale.heightFactor
                y: bracket.atBottom ? parent.height - height : 0
                color: root.cyan
            }
            Rectangle {
                width: 3 * ScreenScale.widthFactor
                height: parent.height
                x: bracket.atRight ? parent.width - width : 0
                color: root.cyan
            }
        }
    }
}
