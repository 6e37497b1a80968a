pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Korvella

// A pie chart drawn from PieChartModel: one sector per section, clockwise
// from three o'clock, each in its own colour and ring radius around the
// empty centre, a white border inside each, and the `badge` component placed
// at each section's middle (its `text` property set to the section's badge). When the sections change,
// the pie moves linearly to its new shape over 150 ms. It takes no touches.
Item {
    id: root
    objectName: "pieChart"

    // Each entry a map with "value", "radius", "color" and "badge".
    property alias sections: chart.sections
    property alias centerRadius: chart.centerRadius
    property alias sectionsSpace: chart.sectionsSpace
    property alias borderWidth: chart.borderWidth
    property alias startAngle: chart.startAngle
    property color borderColor: "white"
    // Made at each section's middle; must have a `text` property.
    property Component badge: null
    readonly property PieChartModel model: chart

    PieChartModel {
        id: chart
        width: root.width
        height: root.height
    }

    NumberAnimation {
        id: move
        target: chart
        property: "progress"
        from: 0
        to: 1
        duration: 150
        easing.type: Easing.Linear
    }
    Connections {
        target: chart
        function onMoveStarted() { move.restart() }
    }

    Repeater {
        model: chart.slices
        delegate: Shape {
            id: slice
            required property var modelData
            required property int index
            objectName: "pieSlice" + index
            anchors.fill: parent
            ShapePath {
                fillColor: slice.modelData.color
                strokeColor: root.borderColor
                strokeWidth: chart.borderWidth
                PathSvg { path: slice.modelData.path }
            }
        }
    }
    Repeater {
        model: chart.slices
        delegate: Loader {
            id: badgeLoader
            required property var modelData
            required property int index
            objectName: "pieBadge" + index
            readonly property string badgeText: modelData.badge
            visible: modelData.badgeVisible && root.badge !== null
            sourceComponent: root.badge
            x: modelData.badgeX - width / 2
            y: modelData.badgeY - height / 2
            Binding {
                target: badgeLoader.item
                property: "text"
                value: badgeLoader.badgeText
                when: badgeLoader.status === Loader.Ready
            }
        }
    }
}
