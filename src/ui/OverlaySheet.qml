import QtQuick
import Korvella

// The overlay's full-height sheet: the page its host shows, slid up from the
// bottom. While shown it takes every touch beneath it; it has no handle, is
// not dragged away and does not close on a tap: only its host closes it.
Item {
    id: root

    // May be null: then the sheet shows nothing.
    required property OverlaySheetHost host

    readonly property bool showing: root.host !== null && root.host.showing
    visible: root.showing || slide.running

    // Eats touches while the sheet is up (there is no "outside" to tap).
    MouseArea {
        anchors.fill: parent
        enabled: root.showing
        preventStealing: true
    }

    Item {
        id: sheet
        objectName: "overlaySheetBody"
        width: root.width
        height: root.height
        y: root.showing ? 0 : root.height
        Behavior on y {
            NumberAnimation { id: slide; duration: 300; easing.type: Easing.OutCubic }
        }

        Timer {
            id: later
            interval: 0
            onTriggered: page.reload()
        }
        Loader {
            id: page
            objectName: "overlaySheetPage"
            anchors.fill: parent
            function reload() {
                if (root.showing) page.setSource(root.host.source, root.host.properties)
                else page.source = ""
            }
            Component.onCompleted: page.reload()
            Connections {
                target: root.host
                // Later: a page that closes itself from its own handler is not
                // destroyed under that handler.
                function onPageChanged() { later.restart() }
            }
        }
    }
}
