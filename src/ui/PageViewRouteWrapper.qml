import QtQuick
import Korvella

// The frame of a section's page view: reports the tab the pages settle on to
// the navigation state and fades its navy background to transparent from
// the first page to the last. The page view is given as `pageView`; its
// horizontal position in pages drives both.
Item {
    id: root
    objectName: "pageViewRouteWrapper"
    // The tabs router's tabs (a TabHostModel).
    property var tabs: null
    // The navigation state holder.
    property QtObject navigation: null
    // The section's page view, shown full screen over the background.
    property Flickable pageView: null

    readonly property PageViewController controller: PageViewController {
        tabs: root.tabs
        navigation: root.navigation
        page: root.pageView && root.pageView.width > 0
              ? (root.pageView.contentX - root.pageView.originX) / root.pageView.width : NaN
    }

    Rectangle {
        objectName: "pageViewBackground"
        anchors.fill: parent
        color: root.controller.background
    }
    Item {
        id: body
        objectName: "pageViewBody"
        anchors.fill: parent
    }
    onPageViewChanged: root.adopt()
    Component.onCompleted: root.adopt()
    function adopt() {
        if (!root.pageView)
            return
        root.pageView.parent = body
        root.pageView.anchors.fill = body
    }
}
