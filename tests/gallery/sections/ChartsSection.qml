import QtQuick
import Korvella

// The chart kit's line chart: a projected weight curve with end-point
// bubbles, a year of daily values with a grid and a touched point, a flat
// series, and a single point (nothing drawn).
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
    }
}
