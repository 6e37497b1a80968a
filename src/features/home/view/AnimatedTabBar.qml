import QtQuick
import Korvella

// The home page's tab bar: follows the carousel's position, moves it on taps
// and drags, and slides down out of view while a section opens.
Item {
    id: root
    objectName: "homeTabBar"
    required property HomeCubit cubit

    implicitHeight: tabBar.implicitHeight

    CustomTabBar {
        id: tabBar
        x: 50 * ScreenScale.widthFactor
        width: root.width - 100 * ScreenScale.widthFactor
        height: root.height
        icons: root.cubit.tabIcons
        currentIndex: root.cubit.currentPage
        onTabSelected: position => root.cubit.selectTab(position)
        onDragged: position => root.cubit.dragTab(position)
        transform: Translate {
            y: root.cubit.sectionOpen ? 5 * tabBar.height : 0
            Behavior on y {
                NumberAnimation { duration: 400; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0] }
            }
        }
    }
}
