import QtQuick
import Korvella

// A small rounded label: its text in `tint` on the tint at `fillShare`, with
// an optional border at `borderShare` (0: none).
Rectangle {
    id: root
    property string text
    property color tint: "#007AFF"
    property real fillShare: 0.15
    property real borderShare: 0
    property real textSize: 11
    property int weight: Font.DemiBold
    property real cornerRadius: 8
    property real horizontalPadding: 8
    property real verticalPadding: 3

    implicitWidth: label.implicitWidth + 2 * root.horizontalPadding * ScreenScale.widthFactor
    implicitHeight: label.implicitHeight + 2 * root.verticalPadding * ScreenScale.heightFactor
    radius: root.cornerRadius * ScreenScale.radiusFactor
    color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.fillShare)
    border.width: root.borderShare > 0 ? 1 : 0
    border.color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.borderShare)

    Text {
        id: label
        objectName: root.objectName + "Text"
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        color: root.tint
        font.pixelSize: root.textSize * ScreenScale.fontFactor
        font.weight: root.weight
    }
}
