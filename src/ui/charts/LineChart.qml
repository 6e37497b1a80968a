pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Korvella

// A line chart drawn from LineChartModel: the grid, the tinted area under a
// smoothed line, dots and always-shown label bubbles at the chosen points,
// and a marker on the touched point. When the data change, the line moves
// linearly to its new place over 150 ms. With fewer than two points, or a
// value that is not a number, nothing is drawn.
Item {
    id: root
    objectName: "lineChart"

    // The data, for a chart that holds its own model.
    property alias points: chart.points
    property alias lowestY: chart.lowestY
    property alias highestY: chart.highestY
    property alias labelIndexes: chart.labelIndexes
    property alias labels: chart.labels
    // Set to drive the chart from a model its owner holds (which then owns
    // the data); the layout settings below apply to either.
    property LineChartModel model: chart
    property real smoothness: 0.35
    property real gridStepX: 0
    property real gridStepY: 0
    property real marginLeft: 0
    property real marginRight: 0
    property real marginTop: 0
    property real marginBottom: 0
    property color lineColor: "cyan"
    property real lineWidth: 2
    property color areaColor: Qt.rgba(0, 1, 1, 0.3)
    property color gridColor: Qt.rgba(0, 1, 1, 0.3)
    property color borderColor: "transparent"
    property color dotColor: root.lineColor
    property color touchLineColor: "#007AFF"
    property color bubbleTextColor: "white"
    property color bubbleColor: Qt.rgba(1, 1, 1, 0.12)
    property real dotSize: 8
    // A ring around the marker dots (width 0: none).
    property color dotStrokeColor: "transparent"
    property real dotStrokeWidth: 0
    // False: touching the chart marks nothing.
    property bool interactive: true

    LineChartModel { id: chart }

    Binding { target: root.model; property: "width"; value: root.width }
    Binding { target: root.model; property: "height"; value: root.height }
    Binding { target: root.model; property: "smoothness"; value: root.smoothness }
    Binding { target: root.model; property: "gridStepX"; value: root.gridStepX }
    Binding { target: root.model; property: "gridStepY"; value: root.gridStepY }
    Binding { target: root.model; property: "marginLeft"; value: root.marginLeft }
    Binding { target: root.model; property: "marginRight"; value: root.marginRight }
    Binding { target: root.model; property: "marginTop"; value: root.marginTop }
    Binding { target: root.model; property: "marginBottom"; value: root.marginBottom }

    NumberAnimation {
        id: move
        target: root.model
        property: "progress"
        from: 0
        to: 1
        duration: 150
        easing.type: Easing.Linear
    }
    Connections {
        target: root.model
        function onMoveStarted() { move.restart() }
    }

    Rectangle {
        objectName: "lineChartBorder"
        visible: root.model.drawable
        x: root.model.plot.x
        y: root.model.plot.y
        width: root.model.plot.width
        height: root.model.plot.height
        color: "transparent"
        border.width: 1
        border.color: root.borderColor
    }

    Shape {
        objectName: "lineChartShape"
        anchors.fill: parent
        visible: root.model.drawable
        ShapePath {
            strokeColor: root.gridColor
            strokeWidth: 0.5
            fillColor: "transparent"
            PathSvg { path: root.model.gridPath }
        }
        ShapePath {
            strokeColor: "transparent"
            fillColor: root.areaColor
            PathSvg { path: root.model.areaPath }
        }
        ShapePath {
            strokeColor: root.lineColor
            strokeWidth: root.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: root.model.linePath }
        }
    }

    Rectangle {
        objectName: "lineChartTouchLine"
        visible: root.model.touchedIndex >= 0
        x: root.model.touchedPoint.x - width / 2
        y: root.model.plot.y
        width: 4 * ScreenScale.widthFactor
        height: root.model.plot.height
        color: root.touchLineColor
    }

    Rectangle {
        objectName: "lineChartTouchDot"
        visible: root.model.touchedIndex >= 0
        readonly property real size: root.dotSize * 1.6
        x: root.model.touchedPoint.x - width / 2
        y: root.model.touchedPoint.y - height / 2
        width: size
        height: size
        radius: size / 2
        color: root.dotColor
        z: 1
    }

    Repeater {
        model: root.model.markers
        delegate: Item {
            id: marker
            required property var modelData
            required property int index
            objectName: "lineChartMarker" + marker.index
            x: marker.modelData.x
            y: marker.modelData.y

            Rectangle {
                id: dot
                objectName: "lineChartDot"
                readonly property real size: root.model.touchedIndex === marker.modelData.index
                                             ? root.dotSize * 1.6 : root.dotSize
                width: dot.size
                height: dot.size
                radius: dot.size / 2
                x: -dot.size / 2
                y: -dot.size / 2
                color: root.dotColor
                border.width: root.dotStrokeWidth
                border.color: root.dotStrokeColor
            }
            Rectangle {
                id: bubble
                objectName: "lineChartBubble"
                visible: bubbleText.text.length > 0
                width: bubbleText.implicitWidth + 12 * ScreenScale.widthFactor
                height: bubbleText.implicitHeight + 6 * ScreenScale.heightFactor
                radius: bubble.height / 2
                x: Math.max(-marker.x, Math.min(root.width - marker.x - bubble.width, -bubble.width / 2))
                y: -bubble.height - root.dotSize
                color: root.bubbleColor
                Text {
                    id: bubbleText
                    objectName: "lineChartBubbleText"
                    anchors.centerIn: parent
                    text: marker.modelData.label
                    textFormat: Text.PlainText
                    color: root.bubbleTextColor
                    font.pixelSize: 12 * ScreenScale.fontFactor
                    font.weight: Font.Bold
                }
            }
        }
    }

    MouseArea {
        objectName: "lineChartTouchArea"
        anchors.fill: parent
        enabled: root.interactive && root.model.drawable
        onPressed: mouse => root.model.touch(mouse.x)
        onPositionChanged: mouse => root.model.touch(mouse.x)
        onReleased: root.model.release()
        onCanceled: root.model.release()
    }
}
