pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Qt5Compat.GraphicalEffects as Effects
import Korvella

// A line chart of several series drawn from a SeriesChartModel that its
// owner holds: horizontal grid lines with optional left-axis labels, the
// reference lines with their labels, each series (area gradient, line with
// its dash pattern, dots), and under a touch a dashed marker line, a dot and
// the tooltip the model places. Data changes move linearly over 150 ms.
Item {
    id: root
    objectName: "seriesLineChart"

    required property SeriesChartModel model
    property color gridColor: Qt.rgba(1, 1, 1, 0.05)
    property real gridWidth: 1
    // Dash pattern of the grid lines, in stroke widths; empty: solid.
    property var gridDash: []
    property color axisColor: AppTheme.chartAxis
    property real axisWidth: 1
    property real shadowBlur: 8
    property real shadowOffsetY: 4
    property color axisLabelColor: Qt.rgba(1, 1, 1, 0.3)
    property real axisLabelSize: 10
    property real axisLabelGap: 4
    property real referenceLabelSize: 10
    property color markerLineColor: Qt.rgba(1, 1, 1, 0.2)
    property color markerDotColor: "#007AFF"
    property real markerDotRadius: 5
    property real markerDotRim: 2
    property color tooltipColor: "#1E213E"
    property real tooltipRadius: 8
    property real tooltipFontSize: 12
    property real tooltipPaddingX: 10
    property real tooltipPaddingY: 6
    property real tooltipMaxWidth: 120
    property bool interactive: true
    // What a series item reads while the list it stands for is being replaced.
    readonly property var noSeries: ({
        linePath: "", areaPath: "", color: "transparent", width: 0, dash: [], dashed: false, roundCaps: true,
        hasArea: false, areaTopColor: "transparent", areaBottomColor: "transparent", dots: [], dotRadius: 0,
        dotColor: "transparent", dotRimColor: "transparent", dotRimWidth: 0, hasShadow: false, shadowColor: "transparent",
        strokeGradient: false, strokeEndColor: "transparent", strokeOutline: ""
    })

    Binding { target: root.model; property: "width"; value: root.width }
    Binding { target: root.model; property: "height"; value: root.height }
    Binding {
        target: root.model
        property: "tooltipContentSize"
        value: Qt.size(tipText.width + 2 * root.tooltipPaddingX, tipText.height + 2 * root.tooltipPaddingY)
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
        objectName: "seriesChartGrid"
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
            objectName: "seriesChartAxes"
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
            objectName: "seriesChartAxisLabel"
            // On the left of the plot in either direction: an axis, not text flow.
            LayoutMirroring.enabled: false
            x: root.model.plot.x - width - root.axisLabelGap
            y: modelData.y - height / 2
            text: modelData.text
            textFormat: Text.PlainText
            color: root.axisLabelColor
            font.pixelSize: root.axisLabelSize * ScreenScale.fontFactor
        }
    }

    Repeater {
        model: root.model.bottomLabels
        delegate: Text {
            required property var modelData
            objectName: "seriesChartBottomLabel"
            LayoutMirroring.enabled: false
            x: modelData.x - width / 2
            y: modelData.y
            text: modelData.text
            textFormat: Text.PlainText
            color: root.axisLabelColor
            font.pixelSize: root.axisLabelSize * ScreenScale.fontFactor
        }
    }

    Repeater {
        model: root.model.referenceLines
        delegate: Item {
            id: reference
            required property var modelData
            objectName: "seriesChartReference"
            anchors.fill: parent
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: reference.modelData.color
                    strokeWidth: reference.modelData.width
                    strokeStyle: reference.modelData.dashed ? ShapePath.DashLine : ShapePath.SolidLine
                    dashPattern: reference.modelData.dash
                    fillColor: "transparent"
                    startX: reference.modelData.left
                    startY: reference.modelData.y
                    PathLine { x: reference.modelData.right; y: reference.modelData.y }
                }
            }
            Text {
                objectName: "seriesChartReferenceLabel"
                LayoutMirroring.enabled: false
                x: reference.modelData.labelRight - width
                y: reference.modelData.labelBottom - height
                text: reference.modelData.label
                textFormat: Text.PlainText
                color: reference.modelData.labelColor
                font.pixelSize: root.referenceLabelSize * ScreenScale.fontFactor
            }
        }
    }

    Repeater {
        model: root.model.seriesCount
        delegate: Item {
            id: series
            required property int index
            readonly property var modelData: root.model.series[series.index] ?? root.noSeries
            objectName: "seriesChartSeries" + series.index
            anchors.fill: parent
            // The line's soft shadow: the line in the shadow's colour, moved
            // down and blurred (drawn only where shaders run).
            Shape {
                id: shadowLine
                anchors.fill: parent
                visible: false
                ShapePath {
                    strokeColor: series.modelData.shadowColor
                    strokeWidth: series.modelData.width
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.RoundJoin
                    PathSvg { path: series.modelData.hasShadow ? series.modelData.linePath : "" }
                }
            }
            Effects.FastBlur {
                objectName: "seriesChartShadow"
                visible: series.modelData.hasShadow && GraphicsInfo.api !== GraphicsInfo.Software
                width: parent.width
                height: parent.height
                y: root.shadowOffsetY
                source: shadowLine
                radius: root.shadowBlur
                transparentBorder: true
            }
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: "transparent"
                    fillGradient: LinearGradient {
                        x1: 0; y1: root.model.plot.y
                        x2: 0; y2: root.model.plot.y + root.model.plot.height
                        GradientStop { position: 0; color: series.modelData.areaTopColor }
                        GradientStop { position: 1; color: series.modelData.areaBottomColor }
                    }
                    PathSvg { path: series.modelData.areaPath }
                }
                ShapePath {
                    strokeColor: series.modelData.strokeGradient ? "transparent" : series.modelData.color
                    strokeWidth: series.modelData.width
                    strokeStyle: series.modelData.dashed ? ShapePath.DashLine : ShapePath.SolidLine
                    dashPattern: series.modelData.dash
                    fillColor: "transparent"
                    capStyle: series.modelData.roundCaps ? ShapePath.RoundCap : ShapePath.FlatCap
                    joinStyle: ShapePath.RoundJoin
                    PathSvg { path: series.modelData.strokeGradient ? "" : series.modelData.linePath }
                }
                // A gradient along the line: the stroke's outline, filled.
                ShapePath {
                    objectName: "seriesChartGradientStroke"
                    strokeColor: "transparent"
                    fillRule: ShapePath.WindingFill
                    fillGradient: LinearGradient {
                        x1: root.model.plot.x; y1: 0
                        x2: root.model.plot.x + root.model.plot.width; y2: 0
                        GradientStop { position: 0; color: series.modelData.color }
                        GradientStop { position: 1; color: series.modelData.strokeEndColor }
                    }
                    PathSvg { path: series.modelData.strokeGradient ? series.modelData.strokeOutline : "" }
                }
            }
            Repeater {
                model: series.modelData.dots
                delegate: Rectangle {
                    required property var modelData
                    objectName: "seriesChartDot"
                    readonly property real size: 2 * series.modelData.dotRadius
                    x: modelData.x - size / 2
                    y: modelData.y - size / 2
                    width: size
                    height: size
                    radius: size / 2
                    color: series.modelData.dotColor
                    border.color: series.modelData.dotRimColor
                    border.width: series.modelData.dotRimWidth
                }
            }
        }
    }

    Shape {
        objectName: "seriesChartMarkerLine"
        anchors.fill: parent
        visible: root.model.touched
        ShapePath {
            strokeColor: root.markerLineColor
            strokeWidth: 1
            strokeStyle: ShapePath.DashLine
            dashPattern: [4, 4]
            fillColor: "transparent"
            startX: root.model.touchedPoint.x
            startY: root.model.plot.y
            PathLine { x: root.model.touchedPoint.x; y: root.model.plot.y + root.model.plot.height }
        }
    }
    Rectangle {
        objectName: "seriesChartMarkerDot"
        visible: root.model.touched
        readonly property real size: 2 * root.markerDotRadius
        x: root.model.touchedPoint.x - size / 2
        y: root.model.touchedPoint.y - size / 2
        width: size
        height: size
        radius: size / 2
        color: root.markerDotColor
        border.color: "white"
        border.width: root.markerDotRim
    }

    Text {
        id: tipMeasure
        visible: false
        text: root.model.tooltipText
        textFormat: Text.PlainText
        font: tipText.font
    }
    Rectangle {
        objectName: "seriesChartTooltip"
        visible: root.model.touched && root.model.tooltipText.length > 0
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
            objectName: "seriesChartTooltipText"
            x: root.tooltipPaddingX
            y: root.tooltipPaddingY
            width: Math.min(tipMeasure.implicitWidth, root.tooltipMaxWidth - 2 * root.tooltipPaddingX)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: root.model.tooltipText
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: root.tooltipFontSize * ScreenScale.fontFactor
            font.weight: Font.DemiBold
        }
    }

    MouseArea {
        objectName: "seriesChartTouchArea"
        anchors.fill: parent
        enabled: root.interactive && root.model.drawable
        pressAndHoldInterval: 500
        Component.onCompleted: root.model.setTapSlop(Qt.styleHints.startDragDistance)
        onPressed: mouse => root.model.press(mouse.x, mouse.y)
        onPositionChanged: mouse => root.model.touch(mouse.x, mouse.y)
        onPressAndHold: root.model.longPressStarted()
        onReleased: root.model.release(false)
        onCanceled: root.model.release(true)
    }
}
