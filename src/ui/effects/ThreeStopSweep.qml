import QtQuick

// A layer effect: a horizontal gradient of three stops drawn through the
// alpha of the layer it is set on, in one pass over that layer's texture.
// Without `atop` the gradient takes the layer's shape (a text drawn in the
// gradient); with it the layer shows as it is and the gradient lies over only
// what the layer draws. Stops are fractions of the width; before the first
// the first colour, past the last the last. Set it as `layer.effect` only
// where the scene graph runs shaders.
ShaderEffect {
    objectName: "threeStopSweep"
    property var source
    property color firstColor: "transparent"
    property color middleColor: "transparent"
    property color lastColor: "transparent"
    property real firstStop: 0
    property real middleStop: 0.5
    property real lastStop: 1
    property bool atopSource: false
    readonly property real atop: atopSource ? 1 : 0
    fragmentShader: "qrc:/korvella/shaders/three_stop_sweep.frag.qsb"
}
