import QtQuick
import Korvella

// The personal-record celebration over the whole app: the confetti bursts
// (Qt Quick particles with the launch values the holder computes) and the
// record bar at the top, the confetti over it. Only the bar takes touches;
// the confetti lies over everything without catching any.
Item {
    id: root
    objectName: "personalRecordCelebration"
    required property PersonalRecordCelebration celebration

    // The delegates below read this file's ids, which this qmllint cannot
    // follow into them.
    // qmllint disable unqualified

    // A new bar (a new record) replaces the one that is up and slides in.
    Repeater {
        objectName: "personalRecordBars"
        model: root.celebration.bar ? [root.celebration.bar] : []
        delegate: PersonalRecordBar {
            id: shownBar
            required property var modelData
            controller: shownBar.modelData
            screenHeight: root.height
        }
    }

    // The confetti over the bar, catching no touches.
    ConfettiLayer {
        id: confetti
        anchors.fill: parent
        emissions: root.celebration.emissions
        originX: root.celebration.originX
        originY: root.celebration.originY
        emitterAngle: root.celebration.emitterAngle
        emitterAngleVariation: root.celebration.emitterAngleVariation
        speed: root.celebration.speed
        speedVariation: root.celebration.speedVariation
        friction: root.celebration.friction
        gravity: root.celebration.gravity
        lifeSpanMs: root.celebration.lifeSpanMs
    }
    Connections {
        target: root.celebration
        function onConfettiLaunched() {
            confetti.burst()
        }
    }

}
