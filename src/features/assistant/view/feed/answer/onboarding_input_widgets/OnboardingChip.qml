import QtQuick
import Korvella

// One chip of an onboarding answer card: a pill with a one-line label, in
// the accent blue while selected; the highlight changes over 200 ms.
Rectangle {
    id: root

    property string label: ""
    property bool selected: false
    property bool interactive: true

    signal tapped()

    implicitWidth: chipText.implicitWidth + 28 * ScreenScale.widthFactor
    implicitHeight: chipText.implicitHeight + 14 * ScreenScale.heightFactor
    radius: height / 2
    color: root.selected ? "#007AFF" : Qt.rgba(1, 1, 1, 0.12)
    Behavior on color { ColorAnimation { duration: 200 } }

    Text {
        id: chipText
        objectName: root.objectName + "Text"
        anchors.centerIn: parent
        text: root.label
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 14 * ScreenScale.fontFactor
        font.weight: root.selected ? Font.Bold : Font.Medium
    }
    TapHandler {
        enabled: root.interactive
        onTapped: root.tapped()
    }
}
