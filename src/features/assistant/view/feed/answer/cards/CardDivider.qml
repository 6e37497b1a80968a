import QtQuick
import Korvella

// A thin divider in white at 8 % with 12 points of space above and below.
Item {
    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: 24 * ScreenScale.heightFactor + 1
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.08)
    }
}
