pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Korvella

// A bar chart drawn from a BarChartModel that its owner holds: the grid
// lines (solid or dashed) with the zero line in its own style, the left and
// bottom axis lines and the left labels when the model has them, each bar
// with its outer corners rounded over its background bar, in its colour or a
// gradient from the zero line to its end, the labels under the bars, and the
// touched bar's tooltip. Value changes move linearly over 150 ms.
Item {
    id: root
    objectName: "barChart"

    required property BarChartModel model
    property color gridColor: Qt.rgba(1, 1, 1, 0.03)
    property color zeroLineColor: Qt.rgba(1, 1, 1, 0.15)
    property real gridWidth: 1
    // Dash pattern of the grid lines, in stroke widths; empty: solid.
    property var gridDash: []
    property color axisColor: AppTheme.chartAxis
    property real axisWidth: 1
    // Room kept left of the plot for the left labels and under it for the
    // labels under the bars.
    property real leftLabelRoom: 0
    property real bottomLabelRoom: root.labelGap + root.labelSize * ScreenScale.fontFactor + 2
    // False: touching the chart marks nothing.
    property bool interactive: true
    property color labelColor: Qt.rgba(1, 1, 1, 0.3)
    property real labelSize: 8
    property real labelGap: 4
    property color tooltipColor: "#1E213E"
    property real tooltipRadius: 8
    property real tooltipFontSize: 11
    property real tooltipPadding: 8
    // What a bar item reads while the list it stands for is being replaced.
    readonly property var noBar: ({ path: "", color: "transparent", endColor: "transparent", gradient: false, rising: true, x: 0, width: 0,
                                    top: 0, bottom: 0, label: "", backgroundPath: "", backgroundColor: "transparent" })

    Binding { target: root.model; property: "width"; value: root.width }
    Binding { target: root.model; property: "height"; value: root.height }
    Binding { target: root.model; property: "marginBottom"; value: root.bottomLabelRoom }
    Binding { target: root.model; property: "marginLeft"; value: root.leftLabelRoom }
    Binding {
        target: root.model
        property: "tooltipContentSize"
        value: Qt.size(tipText.implicitWidth + 2 * root.tooltipPadding, tipText.implicitHeight + 2 * root.tooltipPadding)
    }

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

    Shape {
        objectName: "barChartGrid"
        anchors.fill: parent
        visible: root.model.drawable
        ShapePath {
            strokeColor: root.gridColor
            strokeWidth: root.gridWidth
            strokeStyle: root.gridDash.length > 0 ? ShapePath.DashLine : ShapePath.SolidLine
            dashPattern: root.gridDash
            fillColor: "transparent"
            PathSvg { path: root.model.gridPath }
        }
        ShapePath {
            strokeColor: root.zeroLineColor
            strokeWidth: root.gridWidth
            strokeStyle: root.gridDash.length > 0 ? ShapePath.DashLine : ShapePath.SolidLine
            dashPattern: root.gridDash
            fillColor: "transparent"
            PathSvg { path: root.model.zeroLinePath }
        }
        ShapePath {
            objectName: "barChartAxes"
            strokeColor: root.axisColor
            strokeWidth: root.axisWidth
            fillColor: "transparent"
            PathSvg { path: root.model.axisPath }
        }
    }

    Repeater {
        model: root.model.axisLabels
        delegate: Text {
            required property var modelData
            objectName: "barChartAxisLabel"
            // On the left of the plot in either direction: an axis, not text flow.
            LayoutMirroring.enabled: false
            x: root.model.plot.x - width - root.labelGap
            y: modelData.y - height / 2
            text: modelData.text
            textFormat: Text.PlainText
            color: root.labelColor
            font.pixelSize: root.labelSize * ScreenScale.fontFactor
        }
    }

    Repeater {
        model: root.model.barCount
        delegate: Item {
            id: bar
            required property int index
            readonly property var modelData: root.model.bars[bar.index] ?? root.noBar
            objectName: "barChartBar" + bar.index
            anchors.fill: parent
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: "transparent"
                    fillColor: bar.modelData.backgroundColor
                    PathSvg { path: bar.modelData.backgroundPath }
                }
                ShapePath {
                    strokeColor: "transparent"
                    fillColor: bar.modelData.color
                    PathSvg { path: bar.modelData.gradient ? "" : bar.modelData.path }
                }
                // From the zero line (the bar's bottom when it rises) to its end.
                ShapePath {
                    objectName: "barChartGradientBar"
                    strokeColor: "transparent"
                    fillGradient: LinearGradient {
                        x1: 0; y1: bar.modelData.rising ? bar.modelData.bottom : bar.modelData.top
                        x2: 0; y2: bar.modelData.rising ? bar.modelData.top : bar.modelData.bottom
                        GradientStop { position: 0; color: bar.modelData.color }
                        GradientStop { position: 1; color: bar.modelData.endColor }
                    }
                    PathSvg { path: bar.modelData.gradient ? bar.modelData.path : "" }
                }
            }
            Text {
                objectName: "barChartLabel" + bar.index
                visible: text.length > 0
                LayoutMirroring.enabled: false
                x: bar.modelData.x - width / 2
                y: root.model.plot.y + root.model.plot.height + root.labelGap
                text: bar.modelData.label
                textFormat: Text.PlainText
                color: root.labelColor
                font.pixelSize: root.labelSize * ScreenScale.fontFactor
            }
        }
    }

    Rectangle {
        objectName: "barChartTooltip"
        visible: root.model.touchedIndex >= 0 && root.model.tooltipText.length > 0
        LayoutMirroring.enabled: false
        x: root.model.tooltipRect.x
        y: root.model.tooltipRect.y
        width: root.model.tooltipRect.width
        height: root.model.tooltipRect.height
        radius: root.tooltipRadius
        color: root.tooltipColor
        z: 2
        Text {
            id: tipText
            objectName: "barChartTooltipText"
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            text: root.model.tooltipText
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: root.tooltipFontSize * ScreenScale.fontFactor
            font.weight: Font.DemiBold
        }
    }

    MouseArea {
        objectName: "barChartTouchArea"
        anchors.fill: parent
        enabled: root.interactive && root.model.drawable
        onPressed: mouse => root.model.touch(mouse.x)
        onPositionChanged: mouse => root.model.touch(mouse.x)
        onReleased: root.model.release()
        onCanceled: root.model.release()
    }
}
