import QtQuick
import Korvella

// The insights page: the charts and recovery tabs side by side in a page
// view (the tab router's tabs, which this page lays out itself), without a
// tab bar and without swiping, faded in over 300 ms. Without a tab router
// it shows nothing.
Rectangle {
    id: root
    objectName: "insightsPage"
    required property InsightsCubit cubit
    // The navigation state holder, for the page view's frame.
    required property QtObject navigation
    property bool hostsTabs: true
    property var tabs: null
    property url tabsView

    color: "#2D2D68"

    PageViewRouteWrapper {
        id: wrapper
        anchors.fill: parent
        visible: !!root.tabs
        tabs: root.tabs
        navigation: root.navigation
        pageView: pageViewLoader.item as Flickable
        NumberAnimation on opacity { from: 0; to: 1; duration: 300; easing.type: Easing.OutQuad }
    }
    Loader {
        id: pageViewLoader
        objectName: "insightsPageViewLoader"
        function load() {
            if (root.tabs && String(root.tabsView) !== "" && !pageViewLoader.item)
                pageViewLoader.setSource(root.tabsView, {tabs: root.tabs})
        }
        onLoaded: root.cubit.setPageController(pageViewLoader.item)
    }
    onTabsChanged: pageViewLoader.load()
    onTabsViewChanged: pageViewLoader.load()
    Component.onCompleted: pageViewLoader.load()
    Binding {
        target: pageViewLoader.item
        property: "interactive"
        value: false
        when: !!pageViewLoader.item
    }
    Binding {
        target: pageViewLoader.item
        property: "objectName"
        value: "insightsPageView"
        when: !!pageViewLoader.item
    }
}
