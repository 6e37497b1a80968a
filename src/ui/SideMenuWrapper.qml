import QtQuick
import Korvella

// The frame of a side-menu page: a navy panel 90 % of the screen wide holding
// the menu, which the user drags or taps away at its right edge. The panel
// slides left by the controller's value; at 1 the controller pops the route.
Item {
    id: root
    objectName: "sideMenuWrapper"
    // The navigator holding the side-menu route (its pop() closes the page).
    property QtObject navigator: null
    // The top safe-area inset of the screen.
    property real topInset: 0
    // The menu view, laid out in the panel.
    default property alias menu: menuHolder.data
    readonly property SideMenuController controller: SideMenuController {
        navigator: root.navigator
        width: root.width
        onSettleTargetChanged: {
            settle.stop()
            if (settleTarget < 0)
                return
            settle.to = settleTarget
            settle.duration = settleMs
            settle.start()
        }
    }
    readonly property color navy: "#2D2D68"

    NumberAnimation {
        id: settle
        target: root.controller
        property: "value"
        onFinished: root.controller.settleFinished()
    }

    transform: Translate { x: -root.controller.value * root.width }

    Rectangle {
        id: panel
        objectName: "sideMenuPanel"
        width: root.width * 0.9
        height: root.height
        anchors.verticalCenter: parent.verticalCenter
        color: root.navy
        radius: 20 * ScreenScale.radiusFactor
        clip: true

        Item {
            id: menuHolder
            anchors.fill: parent
        }
        // The menu fades out towards the panel's edge.
        Rectangle {
            objectName: "sideMenuFadeStrip"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            y: 56 * ScreenScale.heightFactor + root.topInset
            height: parent.height - y
            width: 20 * ScreenScale.widthFactor
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(root.navy.r, root.navy.g, root.navy.b, 0) }
                GradientStop { position: 1; color: root.navy }
            }
        }
    }

    // The grab bar, centred in a 20-wide column at the panel's right edge.
    Rectangle {
        objectName: "sideMenuGrabBar"
        x: panel.width - (20 * ScreenScale.widthFactor + width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 5 * ScreenScale.widthFactor
        height: 50 * ScreenScale.heightFactor
        radius: 10 * ScreenScale.radiusFactor
        color: Qt.rgba(1, 1, 1, 0.24)
    }

    // Drags here slide the panel; a tap closes it.
    MouseArea {
        id: dragZone
        objectName: "sideMenuDragZone"
        x: panel.width - width
        width: root.width * 0.13
        height: root.height
        property real lastX: 0
        property real pressX: 0
        property bool dragging: false
        onPressed: mouse => {
            const p = dragZone.mapToItem(null, mouse.x, mouse.y)
            dragZone.pressX = p.x
            dragZone.lastX = p.x
            dragZone.dragging = false
        }
        onPositionChanged: mouse => {
            const x = dragZone.mapToItem(null, mouse.x, mouse.y).x
            if (!dragZone.dragging && Math.abs(x - dragZone.pressX) >= Qt.styleHints.startDragDistance)
                dragZone.dragging = true
            if (dragZone.dragging)
                root.controller.dragBy(x - dragZone.lastX)
            dragZone.lastX = x
        }
        onReleased: {
            if (dragZone.dragging)
                root.controller.endDrag()
            else
                root.controller.tap()
            dragZone.dragging = false
        }
    }
}
