import QtQuick
import Korvella

// Fills its rectangle with a vertical gradient: transparent, the accent blue
// at 80 % in the middle, transparent.
Rectangle {
    objectName: "scanningLines"
    gradient: Gradient {
        GradientStop { position: 0.0; color: Qt.rgba(0, 0x7A / 255, 1, 0) }
        GradientStop { position: 0.5; color: Qt.rgba(0, 0x7A / 255, 1, 0.8) }
        GradientStop { position: 1.0; color: Qt.rgba(0, 0x7A / 255, 1, 0) }
    }
}
