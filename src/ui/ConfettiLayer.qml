import QtQuick
import QtQuick.Particles
import Korvella

// Confetti on Qt Quick particles, catching no touches: burst() launches
// every emission once from the origin (fractions of the layer's size) in the
// given direction, slowed by the friction and pulled down by the gravity.
// `emissions` lists {group, shape ("star", "square" or "circle"), color,
// count, size}; `empty` tells when no particle is left. `drift` pulls the
// pieces sideways (positive to the right); with `wobble` each piece turns
// about its horizontal axis as it flies.
Item {
    id: root
    objectName: "confettiLayer"

    property var emissions: []
    property real originX: 0.5
    property real originY: 0.5
    // Degrees clockwise from the right (y grows downwards), and its variation.
    property real emitterAngle: -90
    property real emitterAngleVariation: 0
    property real speed: 0
    property real speedVariation: 0
    property real friction: 0
    property real gravity: 0
    property real drift: 0
    property bool wobble: false
    property int lifeSpanMs: 1000
    // The particles exist only while pieces fly: a particle system asks for
    // a frame at every tick, so at rest there is none.
    property bool flying: false
    // Follows the flight only, never the loaded item: whoever stops the
    // layer when it empties would otherwise unload what the value reads.
    readonly property bool empty: !root.flying

    // Stops the pieces in flight (before the layer goes).
    function stop() {
        if (flight.item) flight.item.stop()
        root.flying = false
    }

    function burst() {
        root.flying = true
        if (flight.item) flight.item.burst()
    }

    enabled: false

    // The delegates below read this file's ids, which this qmllint cannot
    // follow into them.
    // qmllint disable unqualified

    Loader {
        id: flight
        anchors.fill: parent
        active: root.flying
        sourceComponent: Item {
            function stop() { particles.stop() }
            function burst() {
                for (let i = 0; i < emissionItems.count; ++i) emissionItems.itemAt(i).burst()
            }

            ParticleSystem {
                id: particles
                objectName: "confettiParticles"
                anchors.fill: parent
            }
            // Launches slow down by the friction and settle to the gravity's falling speed.
            Friction {
                system: particles
                anchors.fill: parent
                factor: root.friction
            }
            Gravity {
                system: particles
                anchors.fill: parent
                angle: 90
                magnitude: root.gravity
            }
            Gravity {
                system: particles
                anchors.fill: parent
                enabled: root.drift !== 0
                angle: root.drift < 0 ? 180 : 0
                magnitude: Math.abs(root.drift)
            }
            Repeater {
                id: emissionItems
                model: root.emissions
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
                        x: root.width * root.originX
                        y: root.height * root.originY
                        width: 1
                        height: 1
                        lifeSpan: root.lifeSpanMs
                        size: emission.modelData.size
                        velocity: AngleDirection {
                            angle: root.emitterAngle
                            angleVariation: root.emitterAngleVariation
                            magnitude: root.speed
                            magnitudeVariation: root.speedVariation
                        }
                    }
                    ItemParticle {
                        system: particles
                        groups: [emission.modelData.group]
                        fade: false
                        delegate: Item {
                            id: piece
                            width: emission.modelData.size
                            height: emission.modelData.size
                            transform: Rotation {
                                origin.x: piece.width / 2
                                origin.y: piece.height / 2
                                axis { x: 1; y: 0; z: 0 }
                                NumberAnimation on angle {
                                    running: root.wobble
                                    from: 0; to: 360
                                    duration: 900
                                    loops: Animation.Infinite
                                }
                            }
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

            // Once every piece has landed the flight goes.
            Connections {
                target: particles
                function onEmptyChanged() {
                    if (particles.empty) root.flying = false
                }
            }
        }
    }
}
