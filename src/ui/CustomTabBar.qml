import QtQuick
import Korvella

// A capsule of equal tabs with a sliding highlight. It shows `currentIndex`
// while nobody touches it; a tap or a drag moves the highlight itself and
// reports the chosen tab (`tabSelected`) and every drag movement (`dragged`).
Item {
    id: root
    objectName: "customTabBar"
    // The tab icons (iconGlyph values), in order.
    required property var icons
    required property real currentIndex
    property color backgroundColor: "#2D2D68"
    property color selectedColor: "white"
    property color unselectedColor: Qt.rgba(1, 1, 1, 0.24)
    signal tabSelected(real position)
    signal dragged(real position)

    readonly property real w: ScreenScale.widthFactor
    readonly property real h: ScreenScale.heightFactor

    implicitHeight: 56 * root.h

    // The controller lays the tabs out in design units: it is given the
    // width and the drag's x in them, and its widths and offsets are scaled
    // here.
    CustomTabBarController {
        id: bar
        tabCount: root.icons.length
        currentIndex: root.currentIndex
        availableWidth: root.width / root.w
        rightToLeft: root.LayoutMirroring.enabled
        onTabSelected: position => root.tabSelected(position)
        onDragged: position => root.dragged(position)
    }

    Rectangle {
        id: capsule
        objectName: "tabBarCapsule"
        anchors.fill: parent
        anchors.leftMargin: 20 * root.w
        anchors.rightMargin: 20 * root.w
        // A capsule at every size.
        radius: height / 2
        color: root.backgroundColor

        Item {
            id: tabs
            anchors.fill: parent
            anchors.leftMargin: 8 * root.w
            anchors.rightMargin: 8 * root.w
            anchors.topMargin: 8 * root.h
            anchors.bottomMargin: 8 * root.h

            Rectangle {
                objectName: "tabBarHighlight"
                x: bar.highlightX * root.w
                width: bar.highlightWidth * root.w
                height: 40 * root.h
                anchors.verticalCenter: parent.verticalCenter
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.2)
                Behavior on x {
                    NumberAnimation {
                        duration: bar.animationDuration
                        easing.type: Easing.BezierSpline
                        easing.bezierCurve: bar.animationCurve
                    }
                }
            }

            // The row mirrors with the layout; the highlight's x comes
            // mirrored from the controller.
            Row {
                anchors.fill: parent
                // The delegate reads the bar's own ids, which this qmllint cannot follow into it.
                // qmllint disable unqualified
                Repeater {
                    model: root.icons.length
                    delegate: Rectangle {
                        id: tab
                        required property int index
                        objectName: "tabBarIcon_" + tab.index
                        width: bar.tabWidth * root.w
                        height: tabs.height
                        // Almost transparent, so that the whole share takes taps.
                        color: Qt.rgba(1, 1, 1, 0.001)
                        Text {
                            anchors.centerIn: parent
                            text: root.icons[tab.index].glyph
                            font.family: root.icons[tab.index].family
                            font.weight: root.icons[tab.index].weight
                            font.pixelSize: root.icons[tab.index].size * ScreenScale.fontFactor
                            color: bar.selectedIndex === tab.index ? root.selectedColor : root.unselectedColor
                            textFormat: Text.PlainText
                        }
                        TapHandler {
                            onTapped: bar.tapTab(tab.index)
                        }
                    }
                }
                // qmllint enable unqualified
            }

            DragHandler {
                id: drag
                target: null
                xAxis.enabled: true
                yAxis.enabled: false
                onActiveChanged: {
                    if (active)
                        bar.dragStarted(centroid.position.x / root.w);
                    else
                        bar.dragEnded();
                }
                onCentroidChanged: if (active) bar.dragMoved(centroid.position.x / root.w)
            }
        }
    }
}
