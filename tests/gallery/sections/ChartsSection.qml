import QtQuick
import Korvella

// The chart kit's line chart: a projected weight curve with end-point
// bubbles, a year of daily values with a grid and a touched point, a flat
// series, and a single point (nothing drawn); the multi-series chart
// (smoothed and straight series, a dashed series, dots, an area gradient,
// a reference line, axis labels and a touched point with its tooltip); and
// the bar chart (rises and falls from the zero line, labels, a tooltip).
Item {
    id: root
    width: 360
    implicitWidth: 360
    implicitHeight: body.implicitHeight + 24

    // A year of made-up daily weights drifting down.
    readonly property var year: {
        const out = []
        for (let i = 0; i < 365; ++i)
            out.push(Qt.point(i, 82 - i * 0.02 + Math.sin(i / 9) * 0.6))
        return out
    }

    Column {
        id: body
        y: 12
        width: parent.width
        spacing: 8

        SectionTitle { text: "Line chart" }
        Caption { x: 20; text: "Projected curve, lowest y just below the target" }
        LineChart {
            objectName: "galleryLineChart"
            x: 20
            width: parent.width - 40
            height: 110
            points: [Qt.point(0, 80), Qt.point(1, 73), Qt.point(2, 70)]
            lowestY: 69.93
            marginLeft: 60
            marginRight: 60
            marginTop: 26
            gridStepX: 1
            gridStepY: 2
            labelIndexes: [0, 2]
            labels: ["80 kg", "", "70 kg"]
        }
        Caption { x: 20; text: "365 points, grid, touched point" }
        LineChart {
            id: yearChart
            x: 20
            width: parent.width - 40
            height: 110
            points: root.year
            smoothness: 0.2
            gridStepX: 30
            gridStepY: 1
            borderColor: Qt.rgba(1, 1, 1, 0.3)
            Component.onCompleted: yearChart.model.touch(yearChart.width * 0.6)
        }
        Row {
            x: 20
            spacing: 20
            Column {
                spacing: 4
                Caption { text: "Flat series" }
                LineChart { width: 150; height: 60; points: [Qt.point(0, 5), Qt.point(1, 5), Qt.point(2, 5)] }
            }
            Column {
                spacing: 4
                Caption { text: "One point: nothing drawn" }
                Rectangle {
                    width: 150; height: 60; color: "transparent"; border.color: "#505070"
                    LineChart { anchors.fill: parent; points: [Qt.point(0, 5)] }
                }
            }
        }

        SectionTitle { text: "Series line chart" }
        Caption { x: 20; text: "Smoothed, straight and dashed series, goal line, touched point" }
        SeriesLineChart {
            id: seriesChart
            x: 20
            width: parent.width - 40
            height: 140
            model: SeriesChartModel { id: seriesModel }
            Component.onCompleted: {
                const raw = [], smooth = []
                for (let i = 0; i < 30; ++i) {
                    raw.push(Qt.point(i, 80 - i * 0.08 + Math.sin(i) * 0.5))
                    smooth.push(Qt.point(i, 80 - i * 0.08))
                }
                seriesModel.setData([
                    { points: raw, smoothness: 0.25, color: Qt.rgba(0, 0.48, 1, 0.35), width: 1.5 },
                    { points: smooth, smoothness: 0.3, color: "#4AD9A0", width: 3, dots: "last", dotRadius: 5,
                      dotColor: "#4AD9A0", dotRimColor: "white", dotRimWidth: 2.5, areaTopColor: Qt.rgba(0.29, 0.85, 0.63, 0.2) },
                    { points: [Qt.point(29, 77.7), Qt.point(36, 77.3), Qt.point(43, 77.0)], color: Qt.rgba(0.29, 0.85, 0.63, 0.3),
                      width: 1.5, dash: [4, 4], dots: "last", dotColor: Qt.rgba(0.29, 0.85, 0.63, 0.5) }
                ], { minX: 0, maxX: 43, minY: 76.5, maxY: 81, gridStepY: 1, leftLabels: true, marginLeft: 26,
                     references: [{ value: 77, color: Qt.rgba(0.29, 0.85, 0.63, 0.5), dash: [6, 4], label: "Goal",
                                    labelColor: "#4AD9A0" }] })
                seriesModel.touch(seriesChart.width * 0.4, 40)
            }
        }
        SectionTitle { text: "Bar chart" }
        Caption { x: 20; text: "Rises and falls from the zero line, labels by position" }
        BarChart {
            x: 20
            width: parent.width - 40
            height: 120
            model: BarChartModel { id: barModel }
            Component.onCompleted: {
                const values = [-0.4, -0.25, 0.1, -0.5, 0, 0.3, -0.2]
                const bars = values.map((v, i) => ({ value: v, label: "W" + (i + 1),
                    color: v >= 0 ? Qt.rgba(0.91, 0.3, 0.24, 0.7) : Qt.rgba(0.29, 0.85, 0.63, 0.7),
                    tooltip: "Week " + (i + 1) + "\n" + (v >= 0 ? "+" : "") + v.toFixed(2) + " kg/wk" }))
                barModel.setData(bars, { minY: -0.6, maxY: 0.6, barWidth: 200 / 7 - 4, cornerRadius: 3, gridStep: 0.3 })
                barModel.touch(width * 0.5)
            }
        }
        Caption { x: 20; text: "Gradient bars, background bars, axes, dashed grid" }
        BarChart {
            objectName: "galleryGradientBars"
            x: 20
            width: parent.width - 40
            height: 160
            model: BarChartModel { id: gradientBars }
            interactive: false
            gridColor: Qt.rgba(1, 1, 1, 0.1)
            zeroLineColor: Qt.rgba(1, 1, 1, 0.1)
            gridDash: [3, 3]
            labelColor: Qt.rgba(1, 1, 1, 0.7)
            labelSize: 10
            leftLabelRoom: 35
            bottomLabelRoom: 35
            Component.onCompleted: {
                const values = [45, 67, 89, 72, 95]
                const names = ["Push", "Pull", "Legs", "Core", "Cardio"]
                gradientBars.setData(values.map((v, i) => ({ value: v, label: names[i], color: "#00BCD4", endColor: "#FF9800" })),
                                     { minY: 0, maxY: 100, barWidth: 24, cornerRadius: 8, gridStep: 20, backgroundTo: 100,
                                       backgroundColor: Qt.rgba(1, 1, 1, 0.08), leftLabels: true, axisLines: true })
            }
        }
    }
}
