import QtQuick
import Korvella

// Wraps the routed content: distorted while the coach is loading (and while
// the distortion eases back), the plain content otherwise.
Item {
    id: root
    required property AnimatedDistortionWrapperController controller
    default property alias content: holder.data

    // The forth-and-back clock.
    property real clockPhase
    SequentialAnimation on clockPhase {
        running: root.controller.clockRunning
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: root.controller.clockPeriodMs }
        NumberAnimation { from: 1; to: 0; duration: root.controller.clockPeriodMs }
    }

    Item {
        id: holder
        objectName: "distortionChild"
        anchors.fill: parent
    }

    AnimatedDistortion {
        objectName: "animatedDistortion"
        child: holder
        drawing: !root.controller.showsPlainChild
        target: root.controller.target
        duration: root.controller.changeDurationMs
    }
}
