import QtQuick
import Korvella

// A pill with a leading icon: the icon and the text in `tint`, on the tint at
// `fillShare`, with an optional border at `borderShare` (0: none).
Rectangle {
    id: root
    property iconGlyph icon
    property string text
    property color tint: "#007AFF"
    property real fillShare: 0.12
    property real borderShare: 0
    property real iconSize: 12
    property real textSize: 11
    property real horizontalPadding: 10
    property real verticalPadding: 5

    implicitWidth: content.implicitWidth + 2 * root.horizontalPadding * ScreenScale.widthFactor
    implicitHeight: content.implicitHeight + 2 * root.verticalPadding * ScreenScale.heightFactor
    radius: 8 * ScreenScale.radiusFactor
    color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.fillShare * root.tint.a)
    border.width: root.borderShare > 0 ? 1 : 0
    border.color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.borderShare)

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 4 * ScreenScale.widthFactor
        CardIcon {
            icon: root.icon
            glyphSize: root.iconSize
            color: root.tint
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: root.objectName + "Text"
            text: root.text
            textFormat: Text.PlainText
            color: root.tint
            font.pixelSize: root.textSize * ScreenScale.fontFactor
            font.weight: Font.DemiBold
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
