pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The backdrop of the workout-length question: three concentric clock dials
// turning at their own speeds at the bottom of the space, fading in after a
// pause and dissolving towards the bottom edge. It takes no touches.
Item {
    id: root
    objectName: "animatedClockFace"

    // Times and angles; the view makes its own unless one is handed in.
    property AnimatedClockFaceModel model: AnimatedClockFaceModel {}
    // Whether the frame clock runs (tests step the model themselves).
    property bool running: true

    enabled: false

    FrameAnimation {
        running: root.running && root.visible
        onTriggered: root.model.advance(frameTime * 1000)
    }

    VerticalFadeMask {
        objectName: "clockFaceMask"
        anchors.fill: parent
        visibleUntil: root.model.maskVisibleUntil
        goneAt: root.model.maskGoneAt

        Item {
            id: stack
            objectName: "clockFaceStack"
            width: 160 * ScreenScale.widthFactor
            height: 160 * ScreenScale.widthFactor
            x: (root.width - stack.width) / 2
            y: root.height - stack.height
            opacity: root.model.stackOpacity

            Repeater {
                model: root.model.dialCount
                delegate: ClockFaceWidget {
                    id: dial
                    required property int index
                    objectName: "clockDial" + dial.index
                    width: stack.width
                    height: stack.height
                    radius: root.model.dialRadii[dial.index] * ScreenScale.widthFactor
                    opacity: root.model.dialOpacities[dial.index]
                    rotation: root.model.dialAngles[dial.index]
                }
            }
        }
    }
}
