import QtQuick
import Korvella

// A view whose content is scaled and moved by its zoom controller: pinch to
// zoom, drag to pan. The controller holds the matrix, so two views can be
// kept in step through their controllers.
Item {
    id: root
    required property ZoomController controller
    default property alias content: holder.data
    clip: true

    onWidthChanged: root.controller.viewSize = Qt.size(root.width, root.height)
    onHeightChanged: root.controller.viewSize = Qt.size(root.width, root.height)
    Component.onCompleted: root.controller.viewSize = Qt.size(root.width, root.height)

    Item {
        id: holder
        width: root.width
        height: root.height
        transform: Matrix4x4 { matrix: root.controller?.matrix ?? Qt.matrix4x4() }
    }
    PinchHandler {
        id: pinch
        target: null
        grabPermissions: PointerHandler.CanTakeOverFromHandlersOfDifferentType | PointerHandler.ApprovesTakeOverByAnything
        property real lastScale: 1
        onActiveChanged: pinch.lastScale = 1
        onActiveScaleChanged: {
            root.controller.zoomBy(pinch.activeScale / pinch.lastScale, pinch.centroid.position)
            pinch.lastScale = pinch.activeScale
        }
    }
    // Neither gesture takes a touch from an item that holds it (a page's back drag).
    // The drag pans only a zoomed view: unzoomed, a pager around it takes the swipe.
    DragHandler {
        id: drag
        target: null
        enabled: (root.controller?.scale ?? 1) > 1
        grabPermissions: PointerHandler.CanTakeOverFromHandlersOfDifferentType | PointerHandler.ApprovesTakeOverByAnything
        property point last
        onActiveChanged: drag.last = drag.centroid.position
        onCentroidChanged: {
            if (!drag.active) return
            const p = drag.centroid.position
            root.controller.panBy(p.x - drag.last.x, p.y - drag.last.y)
            drag.last = p
        }
    }
    WheelHandler {
        onWheel: event => root.controller.zoomBy(event.angleDelta.y > 0 ? 1.1 : 1 / 1.1, point.position)
    }
}
