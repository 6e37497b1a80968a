import QtQuick
import Korvella

// A thin rounded bar filled to `fraction` (0..1) in `tint` on white at 10 %.
Rectangle {
    id: root
    property real fraction: 0
    property color tint: "#007AFF"
    property real barHeight: 6
    property real cornerRadius: 4
    implicitHeight: root.barHeight * ScreenScale.heightFactor
    radius: root.cornerRadius * ScreenScale.radiusFactor
    color: Qt.rgba(1, 1, 1, 0.10)

    Rectangle {
        objectName: root.objectName + "Fill"
        anchors.left: parent.left
        height: parent.height
        width: parent.width * Math.max(0, Math.min(1, root.fraction))
        radius: parent.radius
        color: root.tint
        visible: width > 0
    }
}
