import QtQuick

// A layer effect: the layer cut to the largest circle that fits it (a round
// portrait), in one pass over the layer's texture, with an edge about a
// pixel wide. Set it as `layer.effect` only where the scene graph runs
// shaders.
ShaderEffect {
    objectName: "circleMask"
    property var source
    readonly property real softness: width > 0 ? 1.5 / width : 0
    fragmentShader: "qrc:/korvella/shaders/circle_mask.frag.qsb"
}
