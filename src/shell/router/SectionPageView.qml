import QtQuick
import Korvella

// The tabs of a section, side by side: shows the tab router's tabs and
// active tab, and hands a swipe to another tab back to it, which reports the
// tab to its observers.
ListView {
    id: root
    required property TabHostModel tabs

    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    boundsBehavior: Flickable.StopAtBounds
    highlightMoveDuration: 300
    clip: true
    model: root.tabs

    currentIndex: root.tabs?.activeIndex ?? 0
    // A swipe that settles on another tab shows it through the router. The
    // view's own relayouts (its first width, a mirrored direction) move the
    // current index too; those never change the tab: the view goes back to it.
    onCurrentIndexChanged: {
        if (!root.tabs || root.currentIndex === root.tabs.activeIndex) return
        if (root.moving) root.tabs.activeIndex = root.currentIndex
        else Qt.callLater(root.showActiveTab)
    }
    onMovementEnded: if (root.currentIndex !== root.tabs.activeIndex) root.tabs.activeIndex = root.currentIndex
    function showActiveTab() {
        if (root.moving || root.currentIndex === root.tabs.activeIndex) return
        root.currentIndex = Qt.binding(() => root.tabs.activeIndex)
        root.positionViewAtIndex(root.tabs.activeIndex, ListView.Beginning)
    }

    delegate: Item {
        id: tab
        objectName: "tab_" + tab.routeName
        required property string routeName
        required property url source
        required property var pageProperties
        required property StackHostModel childStack

        width: tab.ListView.view.width
        height: tab.ListView.view.height

        // A tab page that draws its nested router itself ("hostsStack", as
        // on a routed page) is handed it as `stack` with its view as `stackView`.
        readonly property bool pageHostsStack: !!tab.pageProperties && tab.pageProperties.hostsStack === true
        Loader {
            id: tabPage
            objectName: "tabPageLoader"
            anchors.fill: parent
            Component.onCompleted: tabPage.setSource(tab.source, tab.pageProperties)
        }
        Binding {
            target: tabPage.item
            property: "stackView"
            value: Qt.resolvedUrl("RouterStackHost.qml")
            when: tab.pageHostsStack && !!tabPage.item
        }
        Binding {
            target: tabPage.item
            property: "stack"
            value: tab.childStack
            when: tab.pageHostsStack && !!tabPage.item
        }
        Loader {
            id: tabStack
            objectName: "tabStackLoader"
            readonly property StackHostModel nested: tab.childStack
            anchors.fill: parent
            onNestedChanged: tabStack.load()
            Component.onCompleted: tabStack.load()
            function load() {
                if (tabStack.nested && !tab.pageHostsStack)
                    tabStack.setSource(Qt.resolvedUrl("RouterStackHost.qml"), {host: tabStack.nested})
                else
                    tabStack.source = ""
            }
        }
    }
}
