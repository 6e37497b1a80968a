pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The level strip of a recording: the newest bar at the right end, older ones
// moving left; each bar grows from its middle as it enters. The list is
// virtualised: five minutes of samples make thousands of rows.
ListView {
    id: strip
    required property AudioWaveFormModel levels

    // The bars' heights come in design units.
    readonly property real barWidth: 3 * ScreenScale.widthFactor
    readonly property real heightUnit: ScreenScale.heightFactor

    implicitHeight: levels.maxBarHeight * strip.heightUnit
    height: implicitHeight
    orientation: ListView.Horizontal
    layoutDirection: Qt.RightToLeft
    interactive: false
    clip: true
    spacing: 2 * ScreenScale.widthFactor
    model: levels
    cacheBuffer: 0
    reuseItems: true

    add: Transition {
        NumberAnimation { property: "scale"; from: 0; to: 1; duration: 150 }
    }

    delegate: Item {
        id: bar
        required property double barHeight
        width: strip.barWidth
        height: strip.height
        Rectangle {
            anchors.centerIn: parent
            width: strip.barWidth
            height: bar.barHeight * strip.heightUnit
            radius: width / 2
            color: "white"
        }
    }
}
