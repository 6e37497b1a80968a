import QtQuick
import Korvella

// A modal bottom sheet in its dimmed form, for a page of the overlay sheet
// host: the screen behind is dimmed, a tap outside the sheet asks to dismiss
// it (`dismissed`, no result), and the sheet sits at the bottom with its top
// corners rounded and a small drag handle, lifted by `bottomSpace` (the
// keyboard, or the bottom safe area).
Item {
    id: root
    objectName: "dimmedSheetFrame"

    property color sheetColor: "#2D2D68"
    property real cornerRadius: 16 * ScreenScale.radiusFactor
    property real bottomSpace: 0
    default property alias content: body.data
    readonly property Item panel: panel

    signal dismissed()

    Rectangle {
        objectName: "dimmedSheetBackdrop"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.5)
    }
    MouseArea {
        objectName: "dimmedSheetOutside"
        anchors.fill: parent
        onClicked: root.dismissed()
    }

    Rectangle {
        id: panel
        objectName: "dimmedSheetPanel"
        width: root.width
        height: body.childrenRect.height + handle.height + 8 * ScreenScale.heightFactor + root.bottomSpace
        anchors.bottom: parent.bottom
        color: root.sheetColor
        radius: root.cornerRadius
        // Square bottom corners: only the top ones are rounded.
        Rectangle {
            width: parent.width
            height: root.cornerRadius
            anchors.bottom: parent.bottom
            color: root.sheetColor
        }
        // Taps on the sheet stay on the sheet.
        MouseArea { anchors.fill: parent }

        Rectangle {
            id: handle
            objectName: "dimmedSheetHandle"
            width: 36 * ScreenScale.widthFactor
            height: 4 * ScreenScale.heightFactor
            radius: 2 * ScreenScale.radiusFactor
            y: 8 * ScreenScale.heightFactor
            anchors.horizontalCenter: parent.horizontalCenter
            color: Qt.rgba(1, 1, 1, 0.3)
        }
        Item {
            id: body
            width: parent.width
            y: handle.y + handle.height
            height: childrenRect.height
        }
    }
}
