import QtQuick

// A Distortion through the genie shader: `amount` 0 leaves the picture as it
// is, 1 has collapsed it completely into the middle of its bottom edge.
Distortion {
    fragmentShader: "qrc:/korvella/shaders/genie_effect.frag.qsb"
}
