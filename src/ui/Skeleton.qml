import QtQuick
import Korvella

// A loading placeholder: a box in white at 10 % opacity with rounded corners
// (radius 10). While `animate` is set, a lighter band sweeps across it from
// left to right once every 400 ms; otherwise it is a still grey box. With no
// size given it is 20 × 20.
Rectangle {
    id: root
    property bool animate: false
    // The sweep's position: the band's centre, from before the left edge
    // (-0.5) to past the right one (1.5), as a fraction of the width.
    property real sweep: -0.5

    implicitWidth: 20 * ScreenScale.widthFactor
    implicitHeight: 20 * ScreenScale.heightFactor
    radius: 10 * ScreenScale.radiusFactor
    clip: true
    color: Qt.rgba(1, 1, 1, 0.1)

    // The band lies inside the rounded box itself, so it keeps its corners.
    gradient: root.animate ? shimmer : null
    Gradient {
        id: shimmer
        orientation: Gradient.Horizontal
        GradientStop { position: root.sweep - 0.5; color: Qt.rgba(1, 1, 1, 0.1) }
        GradientStop { position: root.sweep; color: Qt.rgba(1, 1, 1, 0.22) }
        GradientStop { position: root.sweep + 0.5; color: Qt.rgba(1, 1, 1, 0.1) }
    }

    NumberAnimation {
        target: root
        property: "sweep"
        running: root.animate
        from: -0.5
        to: 1.5
        duration: 400
        loops: Animation.Infinite
    }
}
