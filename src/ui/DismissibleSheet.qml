import QtQuick
import Korvella

// A modal sheet's content that the user drags down to close: it follows the
// finger downwards, and released far or fast enough its route pops; else it
// settles back. Drags that the content's own controls take (a wheel) do not
// move it.
Item {
    id: root
    objectName: "dismissibleSheet"

    // The navigator of the sheet's route: anything with an invokable pop().
    property QtObject navigator: null
    default property alias content: holder.data
    readonly property SheetDragDismissal dismissal: SheetDragDismissal {
        navigator: root.navigator
        sheetHeight: root.height
        onSettleTargetChanged: {
            settle.stop()
            if (settleTarget < 0)
                return
            settle.to = settleTarget
            settle.start()
        }
    }

    NumberAnimation {
        id: settle
        target: root.dismissal
        property: "offset"
        duration: 200
        easing.type: Easing.OutCubic
        onFinished: root.dismissal.settleFinished()
    }

    MouseArea {
        id: dragArea
        objectName: "dismissibleSheetDragArea"
        anchors.fill: parent
        property real pressY: 0
        property real lastY: 0
        property real lastTime: 0
        property real velocity: 0
        property bool dragging: false
        onPressed: mouse => {
            const y = dragArea.mapToItem(null, mouse.x, mouse.y).y
            dragArea.pressY = y
            dragArea.lastY = y
            dragArea.lastTime = Date.now()
            dragArea.velocity = 0
            dragArea.dragging = false
        }
        onPositionChanged: mouse => {
            const y = dragArea.mapToItem(null, mouse.x, mouse.y).y
            const now = Date.now()
            if (!dragArea.dragging && Math.abs(y - dragArea.pressY) >= Qt.styleHints.startDragDistance)
                dragArea.dragging = true
            if (now > dragArea.lastTime)
                dragArea.velocity = (y - dragArea.lastY) * 1000 / (now - dragArea.lastTime)
            if (dragArea.dragging)
                root.dismissal.dragBy(y - dragArea.lastY)
            dragArea.lastY = y
            dragArea.lastTime = now
        }
        onReleased: {
            if (dragArea.dragging)
                root.dismissal.release(dragArea.velocity, Date.now() - dragArea.lastTime)
            dragArea.dragging = false
        }
    }

    Item {
        id: holder
        objectName: "dismissibleSheetContent"
        width: root.width
        height: root.height
        y: root.dismissal.offset
    }
}
