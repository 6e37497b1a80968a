import QtQuick
import Lumenpane

// A linear progress bar; `value` is already limited to 0..1.
Item {
    id: bar
    property real value: 0
    property color tint: "#40C8E0"
    property real heightScale: 1   // the bar is stretched this much vertically
    implicitHeight: 4 * heightScale
    implicitWidth: 100

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.track
    }
    Rectangle {
        objectName: "progressFill"
        height: parent.height
        width: parent.width * bar.value
        radius: height / 2
        color: bar.tint
        visible: bar.value > 0
    }
}
