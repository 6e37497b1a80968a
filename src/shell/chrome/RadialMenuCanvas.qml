import QtQuick

// The surface on which the radial action menus of the views beneath open: it
// shows its content, and above all of it the menu layer, into which a view
// places its open menu (`parent: canvas.menuLayer`).
Item {
    id: root
    default property alias content: contentHolder.data
    readonly property Item menuLayer: menus

    Item {
        id: contentHolder
        objectName: "radialMenuContent"
        anchors.fill: parent
    }

    Item {
        id: menus
        objectName: "radialMenuLayer"
        anchors.fill: parent
    }
}
