import QtQuick
import Korvella

// A card's first row: the icon in the accent colour, 8 points, the title
// (white, semibold, 14), and at the far end whatever `trailing` holds (a pill
// or a small grey text).
Item {
    id: root
    property iconGlyph icon
    property color accent: "#007AFF"
    property string title
    property real iconSize: 20
    property real gap: 8
    property real titleSize: 14
    property color titleColor: "white"
    default property alias trailing: trailingSlot.data

    implicitHeight: Math.max(iconText.implicitHeight, titleText.implicitHeight, trailingSlot.childrenRect.height)
    implicitWidth: 360 * ScreenScale.widthFactor

    CardIcon {
        id: iconText
        objectName: "cardHeaderIcon"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        icon: root.icon
        glyphSize: root.iconSize
        color: root.accent
    }
    Text {
        id: titleText
        objectName: "cardTitle"
        anchors.left: iconText.right
        anchors.leftMargin: root.gap * ScreenScale.widthFactor
        anchors.right: trailingSlot.left
        anchors.rightMargin: 8 * ScreenScale.widthFactor
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        textFormat: Text.PlainText
        color: root.titleColor
        font.pixelSize: root.titleSize * ScreenScale.fontFactor
        font.weight: Font.DemiBold
        elide: Text.ElideRight
        // Set, not implied: a set alignment follows a mirrored layout, so a
        // left-to-right title (an English fallback, a name) stays beside the
        // icon right to left too.
        horizontalAlignment: Text.AlignLeft
    }
    Item {
        id: trailingSlot
        objectName: "cardHeaderTrailing"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
