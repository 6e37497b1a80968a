import QtQuick
import Korvella

// The body page: weight, measurements and photos side by side in a page view
// (the tab router's tabs, which this page lays out itself) over the page's
// blurred backdrop, and the section's tab bar on top. A tab whose page is not
// built is dimmed and takes no taps.
Rectangle {
    id: root
    objectName: "bodyPage"
    required property BodyCubit bodyCubit
    required property BodyPagePresenter presenter
    // The navigation state holder, for the page view's frame.
    required property QtObject navigation
    property bool hostsTabs: true
    property var tabs: null
    property url tabsView

    color: "#2D2D68"
    BodyBackdrop.blurred: backdropBlur

    // What the glass cards frost: the page colour with two soft glows.
    Item {
        id: background
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: "#2D2D68" }
        Rectangle {
            x: -parent.width * 0.3; y: parent.height * 0.05
            width: parent.width * 0.9; height: width; radius: width / 2
            color: "#3F3F8F"; opacity: 0.8
        }
        Rectangle {
            x: parent.width * 0.45; y: parent.height * 0.5
            width: parent.width * 0.8; height: width; radius: width / 2
            color: "#2A9D8F"; opacity: 0.35
        }
    }
    BodyBackdropBlur {
        id: backdropBlur
        anchors.fill: parent
        source: background
        visible: false
    }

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
        objectName: "bodyPageViewLoader"
        function load() {
            if (root.tabs && String(root.tabsView) !== "" && !pageViewLoader.item)
                pageViewLoader.setSource(root.tabsView, {tabs: root.tabs})
        }
    }
    onTabsChanged: pageViewLoader.load()
    onTabsViewChanged: pageViewLoader.load()
    Component.onCompleted: pageViewLoader.load()
    Binding {
        target: pageViewLoader.item
        property: "interactive"
        value: root.presenter.swipeEnabled
        when: !!pageViewLoader.item
    }
    Binding {
        target: pageViewLoader.item
        property: "objectName"
        value: "bodyPageView"
        when: !!pageViewLoader.item
    }
    TopSectionTabs {
        objectName: "bodyTabBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        tabs: root.presenter.tabs
        selectedIndex: root.tabs ? root.tabs.activeIndex : root.presenter.initialTab
        opacity: root.presenter.tabBarOpacity
        enabled: root.presenter.swipeEnabled
        Behavior on opacity {
            NumberAnimation { duration: root.presenter.tabBarFadeMs; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0] }
        }
        onTabTapped: index => {
            if (root.tabs && root.presenter.tabEnabled(index)) root.tabs.activeIndex = index
        }
    }
}
