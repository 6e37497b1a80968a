import QtQuick
import Korvella

// The level strip of a recording: the newest bar at the right end, older ones
// moving left; each bar grows from its middle as it enters. The list is
// virtualised: five minutes of samples make thousands of rows.
ListView {
    id: strip
    required property AudioWaveFormModel levels

    implicitHeight: levels.maxBarHeight
    height: levels.maxBarHeight
    orientation: ListView.Horizontal
    layoutDirection: Qt.RightToLeft
    interactive: false
    clip: true
    spacing: 2
    model: levels
    cacheBuffer: 0
    reuseItems: true

    add: Transition {
        NumberAnimation { property: "scale"; from: 0; to: 1; duration: 150 }
    }

    delegate: Item {
        required property double barHeight
        width: 3
        height: ListView.view.height
        Rectangle {
            anchors.centerIn: parent
            width: 3
            height: parent.barHeight
            radius: 1.5
            color: "white"
        }
    }
}
