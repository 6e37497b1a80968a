import QtQuick
import Korvella

// The train hub: History, Workout and Exercises side by side in a page view
// (the tab router's tabs, which this page lays out itself), the segmented tab
// bar on top, and the rest-timer overlay above everything.
Rectangle {
    id: root
    objectName: "trainPage"
    required property TrainCubit trainCubit
    required property RestTimerDisplayCubit restCubit
    // The navigation state holder, for the page view's frame.
    required property QtObject navigation
    // This page lays out its tab router's tabs: the host hands them in here
    // with the view that shows them side by side.
    property bool hostsTabs: true
    property var tabs: null
    property url tabsView

    color: "#2D2D68"

    PageViewRouteWrapper {
        id: wrapper
        anchors.fill: parent
        tabs: root.tabs
        navigation: root.navigation
        pageView: pageViewLoader.item as Flickable
        NumberAnimation on opacity { from: 0; to: 1; duration: 300; easing.type: Easing.OutQuad }
    }
    Loader {
        id: pageViewLoader
        objectName: "trainPageViewLoader"
        function load() {
            if (root.tabs && String(root.tabsView) !== "" && !pageViewLoader.item)
                pageViewLoader.setSource(root.tabsView, {tabs: root.tabs})
        }
        onLoaded: root.trainCubit.attachPageView()
    }
    onTabsChanged: pageViewLoader.load()
    onTabsViewChanged: pageViewLoader.load()
    Component.onCompleted: pageViewLoader.load()
    Binding {
        target: pageViewLoader.item
        property: "interactive"
        value: root.trainCubit.swipeEnabled
        when: !!pageViewLoader.item
    }
    Binding {
        target: pageViewLoader.item
        property: "objectName"
        value: "trainPageView"
        when: !!pageViewLoader.item
    }
    Connections {
        target: pageViewLoader.item as Flickable
        function onContentXChanged() {
            const view = pageViewLoader.item as Flickable
            if (view && view.width > 0)
                root.trainCubit.pagePositionChanged((view.contentX - view.originX) / view.width)
        }
    }
    TopSectionTabs {
        objectName: "trainTabBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        tabs: root.trainCubit.tabs
        selectedIndex: root.tabs ? root.tabs.activeIndex : 1
        opacity: root.trainCubit.tabBarOpacity
        enabled: root.trainCubit.swipeEnabled
        Behavior on opacity {
            NumberAnimation { duration: 300; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0] }
        }
        onTabTapped: index => { if (root.tabs) root.tabs.activeIndex = index }
    }
    RestTimerDisplay {
        objectName: "trainRestTimer"
        anchors.fill: parent
        cubit: root.restCubit
    }
}
