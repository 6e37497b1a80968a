import QtQuick
import Korvella

// The watch step's background: the darkened blue gradient, the grid and the
// scrolling heartbeat, fading in after a short delay.
Rectangle {
    id: root
    objectName: "ecgHeartbeatBackground"

    required property ECGHeartbeatBackgroundModel model

    width: root.parent ? root.parent.width : 0
    height: root.parent ? root.parent.height : 0
    opacity: 0
    gradient: Gradient {
        GradientStop { position: 0; color: root.model.gradientTop }
        GradientStop { position: 1; color: root.model.gradientBottom }
    }

    ECGHeartbeatItem {
        objectName: "ecgTrace"
        anchors.fill: parent
        phase: root.model.phase
        pulse: root.model.pulse
    }

    SequentialAnimation on opacity {
        PauseAnimation { duration: root.model.backgroundDelayMs }
        NumberAnimation {
            from: 0
            to: 1
            duration: root.model.backgroundFadeMs
            easing.type: Easing.OutCubic
        }
    }
}
