import QtQuick
import Korvella

// The chrome's round button: a circle with an icon glyph on top.
Item {
    id: root
    required property iconGlyph icon
    property real iconSize: icon.size
    property bool filled: true
    property color iconColor: "white"
    required property color backgroundColor
    required property color borderColor
    signal clicked()

    width: 55 * ScreenScale.widthFactor
    height: width

    Rectangle {
        // The shadow: black at 10 %, 2 below, one wider on every side.
        objectName: "buttonShadow"
        visible: root.filled
        anchors.centerIn: circle
        anchors.verticalCenterOffset: 2 * ScreenScale.heightFactor
        width: circle.width + 2 * ScreenScale.widthFactor
        height: width
        radius: width / 2
        color: Qt.rgba(0, 0, 0, 0.1)
    }

    Rectangle {
        id: circle
        objectName: "buttonCircle"
        anchors.centerIn: parent
        width: (root.filled ? 55 : 20) * ScreenScale.widthFactor
        height: width
        radius: width / 2
        color: root.filled ? root.backgroundColor : "transparent"
        border.width: root.filled ? 1 : 0
        border.color: root.filled ? root.borderColor : "transparent"
        Behavior on width { NumberAnimation { duration: 400; easing.type: Easing.OutElastic } }

        TapHandler {
            onTapped: root.clicked()
        }
    }

    Text {
        objectName: "buttonIcon"
        anchors.centerIn: parent
        text: root.icon.glyph
        font.family: root.icon.family
        font.weight: root.icon.weight
        font.pixelSize: root.iconSize * ScreenScale.fontFactor
        color: root.iconColor
        textFormat: Text.PlainText
    }
}
