import QtQuick

// A GenieDistortion whose amount eases to `target` (0 none, 1 collapsed) in
// 600 ms whatever the distance: from 0 when first shown, from wherever it is
// when the target changes.
AnimatedDistortion {
    duration: 600
    fragmentShader: "qrc:/korvella/shaders/genie_effect.frag.qsb"
}
