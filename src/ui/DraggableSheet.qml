import QtQuick
import Korvella

// A sheet the user resizes by dragging it: it takes `extent` of the available
// height (the window's, unless set), between the minimum and the maximum,
// and reports every change the drag makes to the items holding it (a
// CustomActionSheet pops its route when the minimum is reached). Drags on the
// sheet's own surface resize it; the content's controls keep their taps.
Item {
    id: root
    objectName: "draggableSheet"

    property real initialExtent: 0.9
    property real minExtent: 0.25
    property real maxExtent: 1.0
    // The extents a released drag settles on; none: it stays where it is.
    property var snapSizes: []
    property real availableHeight: root.Window.height
    default property alias content: holder.data
    readonly property real extent: controller.extent

    readonly property DraggableSheetController controller: DraggableSheetController {
        id: controller
        initialExtent: root.initialExtent
        minExtent: root.minExtent
        maxExtent: root.maxExtent
        availableHeight: root.availableHeight
        snapSizes: root.snapSizes
        sheet: root
    }

    implicitHeight: controller.sheetHeight
    height: implicitHeight

    MouseArea {
        id: dragArea
        objectName: "draggableSheetDragArea"
        anchors.fill: parent
        property real pressY: 0
        property real lastY: 0
        property bool dragging: false
        onPressed: mouse => {
            const y = dragArea.mapToItem(null, mouse.x, mouse.y).y
            dragArea.pressY = y
            dragArea.lastY = y
            dragArea.dragging = false
        }
        onPositionChanged: mouse => {
            const y = dragArea.mapToItem(null, mouse.x, mouse.y).y
            if (!dragArea.dragging && Math.abs(y - dragArea.pressY) >= Qt.styleHints.startDragDistance)
                dragArea.dragging = true
            if (dragArea.dragging)
                controller.dragBy(y - dragArea.lastY)
            dragArea.lastY = y
        }
        onReleased: {
            if (dragArea.dragging) controller.settle()
            dragArea.dragging = false
        }
    }

    Item {
        id: holder
        objectName: "draggableSheetContent"
        anchors.fill: parent
        clip: true
    }
}
