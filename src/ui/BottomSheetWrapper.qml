import QtQuick
import Korvella

// The frame of a bottom sheet's page: a box with its two top corners rounded
// (radius 20), square at the bottom, holding a column of the grab handle (or,
// without it, a gap of 20) and then the content. The content is the one child
// given; it sets its own height, or fills the frame when it anchors to it.
// Sizes are design units; the frame's height follows from its top and its
// content, so whoever measures the sheet reads them scaled.
Item {
    id: root
    objectName: "bottomSheetWrapper"

    property bool showHandle: true
    property color backgroundColor: ColorShades.lighten("#1E213E", 0.2)
    default property alias content: contentHolder.data
    // The first child given, whose implicit height the frame takes on.
    readonly property Item contentItem: contentHolder.children.length > 0 ? contentHolder.children[0] : null
    readonly property real topHeight: top.height

    implicitWidth: root.contentItem ? root.contentItem.implicitWidth : 0
    implicitHeight: top.height + (root.contentItem ? root.contentItem.implicitHeight : 0)

    Rectangle {
        objectName: "bottomSheetWrapperBackground"
        anchors.fill: parent
        radius: 20 * ScreenScale.radiusFactor
        color: root.backgroundColor
    }
    // Squares the bottom corners.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.max(0, parent.height - 20 * ScreenScale.radiusFactor)
        color: root.backgroundColor
    }

    Item {
        id: top
        objectName: "bottomSheetWrapperTop"
        width: root.width
        height: (root.showHandle ? 34 : 20) * ScreenScale.heightFactor

        Rectangle {
            objectName: "bottomSheetHandle"
            visible: root.showHandle
            y: 15 * ScreenScale.heightFactor
            anchors.horizontalCenter: parent.horizontalCenter
            width: 35 * ScreenScale.widthFactor
            height: 4 * ScreenScale.heightFactor
            radius: 12 * ScreenScale.radiusFactor
            color: Qt.rgba(1, 1, 1, 0.24)
        }
    }

    Item {
        id: contentHolder
        objectName: "bottomSheetWrapperContent"
        y: top.height
        width: root.width
        height: Math.max(0, root.height - top.height)
    }
}
