import QtQuick

// A one-shot shimmer: a light band sweeps once across the item it lies over
// (fill the item with it), then `finished` is signalled. It takes no touches
// and draws nothing outside its sweep. start() runs it after `delay` ms;
// running it again before it ends restarts it.
//
// With `repeating` set it instead fills the item with `baseColor` and runs a
// `highlightColor` band across it every `period` ms for as long as it is
// shown (from when it is made; no finished signal), e.g. as the colour
// source of a text's shimmer.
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
    property bool repeating: false
    property color baseColor: "transparent"
    property color highlightColor: bandColor
    property int period: 2000
    readonly property bool running: sweepAnimation.running || repeatAnimation.running

    signal finished()

    function start() {
        sweepAnimation.restart()
    }

    enabled: false
    clip: true
    visible: root.repeating || sweepAnimation.running

    Rectangle {
        anchors.fill: parent
        visible: !root.repeating
        radius: root.cornerRadius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: root.sweep - 0.3; color: "transparent" }
            GradientStop { position: root.sweep; color: root.bandColor }
            GradientStop { position: root.sweep + 0.3; color: "transparent" }
        }
    }

    Rectangle {
        objectName: "shimmerRepeatingFill"
        anchors.fill: parent
        visible: root.repeating
        radius: root.cornerRadius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: root.baseColor }
            GradientStop { position: Math.max(0, root.sweep - 0.3); color: root.baseColor }
            GradientStop { position: Math.min(1, Math.max(0, root.sweep)); color: root.highlightColor }
            GradientStop { position: Math.min(1, root.sweep + 0.3); color: root.baseColor }
            GradientStop { position: 1; color: root.baseColor }
        }
    }

    NumberAnimation {
        id: repeatAnimation
        target: root
        property: "sweep"
        from: -0.5
        to: 1.5
        duration: root.period
        loops: Animation.Infinite
        running: root.repeating
    }

    SequentialAnimation {
        id: sweepAnimation
        PropertyAction { target: root; property: "sweep"; value: -0.5 }
        PauseAnimation { duration: root.delay }
        NumberAnimation { target: root; property: "sweep"; from: -0.5; to: 1.5; duration: root.duration; easing.type: Easing.InOutQuad }
        ScriptAction { script: root.finished() }
    }
}
