import QtQuick
import Korvella

// One general dialog or overlay entry over its host: a dialog's barrier (a
// tap on it pops the dialog when it may) with the page above it, both faded
// in by the route; an entry's item alone, without a barrier.
Item {
    id: root
    required property OverlayRoute route

    anchors.fill: parent
    opacity: root.route.opacity

    Rectangle {
        objectName: "overlayRouteBarrier"
        anchors.fill: parent
        visible: root.route.isDialog
        color: root.route.barrierColor
        MouseArea {
            anchors.fill: parent
            enabled: root.route.isDialog
            onClicked: root.route.tapBarrier()
        }
    }
    Loader {
        id: page
        objectName: "overlayRoutePage"
        anchors.fill: parent
        Component.onCompleted: page.setSource(root.route.page, root.route.pageProperties)
    }
}
