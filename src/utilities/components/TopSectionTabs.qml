import QtQuick
import Korvella

// The segmented tab bar of a section: the product logo, then a centred row of
// tiles, the selected one wide and titled. `tabs` holds per tab {"title",
// "icon"}; a tapped tile is reported through tabTapped.
Item {
    id: root
    objectName: "topSectionTabs"
    property real selectedIndex: 1
    property var tabs: []
    signal tabTapped(int index)

    readonly property SectionTabsLayout layout: SectionTabsLayout {
        tabCount: root.tabs.length
        selectedIndex: Math.round(root.selectedIndex)
        availableWidth: root.width
        rightToLeft: root.LayoutMirroring.enabled
        onSelectedIndexChanged: selection.restart()
    }
    property real animationValue: 0

    implicitHeight: column.implicitHeight

    NumberAnimation {
        id: selection
        target: root
        property: "animationValue"
        from: 0
        to: 1
        duration: root.layout.animationDuration
        easing.type: Easing.BezierSpline
        easing.bezierCurve: root.layout.animationCurve
    }
    Component.onCompleted: selection.start()

    Column {
        id: column
        width: parent.width
        KorvellaLogo {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 185
            height: 50
            color: "white"
        }
        Item { width: 1; height: 5 }
        Item {
            id: row
            objectName: "sectionTabsRow"
            x: 20
            width: parent.width - 2 * 20
            height: 60
            Repeater {
                model: root.tabs.length
                delegate: SectionTab {
                    required property int index
                    objectName: "sectionTab_" + index
                    x: root.layout.tileXs[index] ?? 0
                    width: root.layout.tileWidths[index] ?? 0
                    height: row.height
                    icon: root.tabs[index].icon
                    title: root.tabs[index].title
                    selected: index === root.layout.selectedIndex
                    animationValue: selected ? root.animationValue : 0
                    layout: root.layout
                    color: root.layout.tileColors[index] ?? "transparent"
                    onTapped: root.tabTapped(index)
                    Behavior on width {
                        NumberAnimation { duration: root.layout.animationDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: root.layout.animationCurve }
                    }
                    Behavior on x {
                        NumberAnimation { duration: root.layout.animationDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: root.layout.animationCurve }
                    }
                }
            }
        }
    }
}
