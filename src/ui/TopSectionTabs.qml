import QtQuick
import Korvella

// The segmented tab bar of a section: the product logo, then a centred row of
// tiles, the selected one wide and titled. `tabs` holds per tab {"title",
// "icon"} and optionally "enabled" (false: the tile is dimmed and takes no
// taps); a tapped tile is reported through tabTapped. The layout works in
// design units; the tiles are drawn scaled by the width.
Item {
    id: root
    objectName: "topSectionTabs"
    property real selectedIndex: 1
    property var tabs: []
    signal tabTapped(int index)

    readonly property SectionTabsLayout layout: SectionTabsLayout {
        tabCount: root.tabs.length
        selectedIndex: Math.round(root.selectedIndex)
        availableWidth: root.width / root.ScreenScale.widthFactor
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
            width: 185 * ScreenScale.widthFactor
            height: 50 * ScreenScale.heightFactor
            color: "white"
        }
        Item { width: 1; height: 5 * ScreenScale.heightFactor }
        Item {
            id: row
            objectName: "sectionTabsRow"
            x: 20 * ScreenScale.widthFactor
            width: parent.width - 2 * 20 * ScreenScale.widthFactor
            height: 60 * ScreenScale.heightFactor
            // The delegate reads the bar's own ids, which this qmllint cannot follow into it.
            // qmllint disable unqualified
            Repeater {
                model: root.tabs.length
                delegate: SectionTab {
                    id: tile
                    required property int index
                    objectName: "sectionTab_" + tile.index
                    x: (root.layout.tileXs[tile.index] ?? 0) * root.ScreenScale.widthFactor
                    width: (root.layout.tileWidths[tile.index] ?? 0) * root.ScreenScale.widthFactor
                    height: row.height
                    icon: root.tabs[tile.index].icon
                    title: root.tabs[tile.index].title
                    selected: tile.index === root.layout.selectedIndex
                    animationValue: tile.selected ? root.animationValue : 0
                    layout: root.layout
                    color: root.layout.tileColors[tile.index] ?? "transparent"
                    enabled: root.tabs[tile.index].enabled !== false
                    opacity: tile.enabled ? 1 : 0.35
                    onTapped: root.tabTapped(tile.index)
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
