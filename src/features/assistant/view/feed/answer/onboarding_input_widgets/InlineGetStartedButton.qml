pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The full-width continue pill: every tap runs the host's action, which
// deactivates the answered input.
Item {
    id: root

    required property InlineGetStartedButtonModel model

    implicitHeight: label.implicitHeight + 32 * ScreenScale.heightFactor
    opacity: 0
    scale: 0.95

    // A soft blue glow 4 units below the pill.
    Repeater {
        model: 3
        delegate: Rectangle {
            required property int index
            anchors.fill: parent
            anchors.margins: -(index + 1) * 2 * ScreenScale.widthFactor
            anchors.topMargin: (4 - (index + 1) * 2) * ScreenScale.heightFactor
            anchors.bottomMargin: -(4 + (index + 1) * 2) * ScreenScale.heightFactor
            radius: pill.radius + (index + 1) * 2 * ScreenScale.widthFactor
            color: Qt.rgba(0, 0.478, 1, 0.4 / (index + 2))
        }
    }

    Rectangle {
        id: pill
        objectName: "getStartedButton"
        anchors.fill: parent
        radius: 24 * ScreenScale.widthFactor
        color: "#007AFF"

        Text {
            id: label
            objectName: "getStartedLabel"
            anchors.centerIn: parent
            text: root.model.label
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 16 * ScreenScale.fontFactor
            font.weight: Font.Bold
        }
        TapHandler {
            onTapped: root.model.tap()
        }
    }

    ParallelAnimation {
        running: true
        NumberAnimation { target: root; property: "opacity"; to: 1; duration: 300 }
        NumberAnimation { target: root; property: "scale"; to: 1; duration: 300; easing.type: Easing.OutCubic }
    }
}
