import QtQuick
import Korvella

// One launch of the confetti facility over its host: a ConfettiLayer in the
// launch's terms, burst once it is laid out; `finished` once its pieces are
// all gone.
Item {
    id: root
    objectName: "confettiBurstLayer"
    // Every ConfettiLayer property by name (ConfettiLayerTerms::layerProperties).
    required property var terms
    property bool launched: false
    signal finished()

    // Stops the particles before the layer goes.
    function stop() { layer.stop() }

    anchors.fill: parent
    enabled: false

    ConfettiLayer {
        id: layer
        anchors.fill: parent
        emissions: root.terms.emissions
        originX: root.terms.originX
        originY: root.terms.originY
        emitterAngle: root.terms.emitterAngle
        emitterAngleVariation: root.terms.emitterAngleVariation
        speed: root.terms.speed
        speedVariation: root.terms.speedVariation
        friction: root.terms.friction
        gravity: root.terms.gravity
        drift: root.terms.drift
        wobble: root.terms.wobble
        lifeSpanMs: root.terms.lifeSpanMs
        // Emptied: hidden at once, then gone.
        onEmptyChanged: {
            if (!layer.empty || !root.launched) return
            layer.stop()
            root.visible = false
            root.finished()
        }
    }
    Component.onDestruction: layer.stop()
    Component.onCompleted: {
        layer.burst()
        root.launched = true
    }
}
