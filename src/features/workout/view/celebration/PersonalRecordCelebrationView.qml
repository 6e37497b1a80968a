import QtQuick
import QtQuick.Particles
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
    ParticleSystem {
        id: particles
        objectName: "confettiParticles"
        anchors.fill: parent
    }
    // Upwards launches slow down by the decay and settle to the gravity's
    // falling speed.
    Friction {
        system: particles
        anchors.fill: parent
        factor: root.celebration.friction
    }
    Gravity {
        system: particles
        anchors.fill: parent
        angle: 90
        magnitude: root.celebration.gravity
    }
    Repeater {
        id: emissions
        model: root.celebration.emissions
        delegate: Item {
            id: emission
            required property var modelData
            function burst() { emitter.burst(emission.modelData.count) }
            Emitter {
                id: emitter
                objectName: "confettiEmitter_" + emission.modelData.group
                system: particles
                group: emission.modelData.group
                enabled: false
                x: root.width * root.celebration.originX
                y: root.height * root.celebration.originY
                width: 1
                height: 1
                lifeSpan: root.celebration.lifeSpanMs
                size: emission.modelData.size
                velocity: AngleDirection {
                    angle: root.celebration.emitterAngle
                    angleVariation: root.celebration.emitterAngleVariation
                    magnitude: root.celebration.speed
                    magnitudeVariation: root.celebration.speedVariation
                }
            }
            ItemParticle {
                system: particles
                groups: [emission.modelData.group]
                fade: false
                delegate: Item {
                    width: emission.modelData.size
                    height: emission.modelData.size
                    Rectangle {
                        anchors.fill: parent
                        visible: emission.modelData.shape !== "star"
                        radius: emission.modelData.shape === "circle" ? width / 2 : 0
                        color: emission.modelData.color
                    }
                    Text {
                        anchors.centerIn: parent
                        visible: emission.modelData.shape === "star"
                        // Font Awesome "star".
                        text: "\uf005"
                        font.family: "Font Awesome 6 Free"
                        font.weight: 900
                        font.pixelSize: emission.modelData.size
                        color: emission.modelData.color
                    }
                }
            }
        }
    }
    Connections {
        target: root.celebration
        function onConfettiLaunched() {
            for (let i = 0; i < emissions.count; ++i) emissions.itemAt(i).burst()
        }
    }

}
