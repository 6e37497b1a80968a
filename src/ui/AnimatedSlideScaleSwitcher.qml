import QtQuick
import Korvella

// AnimatedSlideSwitcher's switch in 400 ms: the new child slides in from two
// of its heights below and grows from scale 0, the old one plays it
// backwards; no clipping. Same API (sourceComponent, kind, key).
AnimatedSlideSwitcher {
    duration: 400
    startOffset: Qt.point(0, 2)
    scales: true
    clip: false
}
