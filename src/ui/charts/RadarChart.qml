pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Korvella

// A radar chart drawn from RadarChartModel on a transparent background: the
// axes, the tick circles and the outer circle in light grey, the tick labels
// (drawn in `tickLabelColor`, transparent unless asked), one data set filled
// and outlined with a dot on each entry, and the axis titles upright just
// outside the circle, each leaning away from it. New entries move linearly
// over 150 ms. It takes no touches.
Item {
    id: root
    objectName: "radarChart"

    property alias entries: chart.entries
    property alias titles: chart.titles
    property alias tickCount: chart.tickCount
    property alias titleOffset: chart.titleOffset
    property color fillColor: "transparent"
    property color outlineColor: chart.gridColor
    property real outlineWidth: 2
    property real dotRadius: 3
    property color gridColor: chart.gridColor
    property color tickLabelColor: "transparent"
    property real tickLabelSize: 10 * ScreenScale.fontFactor
    property color titleColor: "white"
    property real titleSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
    readonly property RadarChartModel model: chart

    RadarChartModel {
        id: chart
        width: root.width
        height: root.height
        titleRoom: root.titleSize * 1.5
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

    Shape {
        objectName: "radarGrid"
        anchors.fill: parent
        visible: chart.drawable
        ShapePath {
            fillColor: "transparent"
            strokeColor: root.gridColor
            strokeWidth: 1
            PathSvg { path: chart.ticksPath }
        }
        ShapePath {
            fillColor: "transparent"
            strokeColor: root.gridColor
            strokeWidth: 1
            PathSvg { path: chart.gridPath }
        }
        ShapePath {
            fillColor: root.fillColor
            strokeColor: root.outlineColor
            strokeWidth: root.outlineWidth
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: chart.dataPath }
        }
    }
    Repeater {
        model: chart.drawable ? chart.dots : []
        delegate: Rectangle {
            required property var modelData
            x: modelData.x - root.dotRadius
            y: modelData.y - root.dotRadius
            width: 2 * root.dotRadius
            height: width
            radius: root.dotRadius
            color: root.outlineColor
        }
    }
    Repeater {
        model: chart.drawable ? chart.tickLabels : []
        delegate: Text {
            required property var modelData
            x: modelData.x + 2
            y: modelData.y
            text: modelData.text
            textFormat: Text.PlainText
            color: root.tickLabelColor
            font.pixelSize: root.tickLabelSize
        }
    }
    Repeater {
        model: chart.drawable ? chart.titleItems : []
        delegate: Text {
            required property var modelData
            required property int index
            objectName: "radarTitle" + index
            x: modelData.x - width * modelData.anchorX
            y: modelData.y - height * modelData.anchorY
            text: modelData.text
            textFormat: Text.PlainText
            color: root.titleColor
            font.pixelSize: root.titleSize
        }
    }
}
