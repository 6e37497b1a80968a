pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// A wrapping group of icon badges `gap` points apart, one per {icon, text,
// color} entry of `badges`; each is named `name` + its index.
Flow {
    id: root
    property var badges: []
    property real gap: 8
    property string name: "badge"
    property real horizontalPadding: 10
    property real verticalPadding: 5
    spacing: root.gap * ScreenScale.widthFactor

    Repeater {
        model: root.badges
        CardIconBadge {
            id: badge
            required property var modelData
            required property int index
            objectName: root.name + badge.index
            icon: badge.modelData.icon
            text: badge.modelData.text
            tint: badge.modelData.color
            horizontalPadding: root.horizontalPadding
            verticalPadding: root.verticalPadding
        }
    }
}
