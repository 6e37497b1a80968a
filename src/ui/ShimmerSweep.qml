import QtQuick

// A one-shot shimmer: a light band sweeps once across the item it lies over
// (fill the item with it), then `finished` is signalled. It takes no touches
// and draws nothing outside its sweep. start() runs it after `delay` ms;
// running it again before it ends restarts it.
Item {
    id: root
    objectName: "shimmerSweep"

    property int duration: 1000
    property int delay: 0
    property color bandColor: Qt.rgba(1, 1, 1, 0.35)
    property real cornerRadius: 0
    // The band's centre, from before the start edge (-0.5) to past the end
    // edge (1.5), as a fraction of the width.
    property real sweep: -0.5
    readonly property bool running: sweepAnimation.running

    signal finished()

    function start() {
        sweepAnimation.restart()
    }

    enabled: false
    clip: true
    visible: sweepAnimation.running

    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: root.sweep - 0.3; color: "transparent" }
            GradientStop { position: root.sweep; color: root.bandColor }
            GradientStop { position: root.sweep + 0.3; color: "transparent" }
        }
    }

    SequentialAnimation {
        id: sweepAnimation
        PropertyAction { target: root; property: "sweep"; value: -0.5 }
        PauseAnimation { duration: root.delay }
        NumberAnimation { target: root; property: "sweep"; from: -0.5; to: 1.5; duration: root.duration; easing.type: Easing.InOutQuad }
        ScriptAction { script: root.finished() }
    }
}
