import QtQuick
import Korvella

// The calendar heat map: the last weeks with counts, no counts at all, one
// column of a narrow map, and an empty palette (no cells).
Item {
    id: root
    width: 360 * ScreenScale.widthFactor
    implicitHeight: body.implicitHeight + 24

    readonly property var palette: ["#2A2A50", "#1E5E3A", "#24A148", "#42BE65", "#6FDC8C"]
    // Counts for the last 120 days, a made-up training pattern.
    readonly property var counts: {
        const values = {}
        const day = new Date()
        for (let i = 0; i < 120; ++i) {
            const n = (i * 7 + Math.floor(i / 3)) % 6
            if (n > 1)
                values[Qt.formatDate(day, "yyyy-MM-dd")] = n - 1
            day.setDate(day.getDate() - 1)
        }
        return values
    }

    Column {
        id: body
        y: 12
        width: parent.width
        spacing: 8

        SectionTitle { text: "Calendar heat map" }
        Caption { x: 20; text: "Counts of the last weeks (today outlined)" }
        HeatMap { x: 20; width: parent.width - 40; height: 150; dayValues: root.counts; palette: root.palette; labelColor: "#A0A0C0" }
        Caption { x: 20; text: "No counts" }
        HeatMap { x: 20; width: parent.width - 40; height: 150; palette: root.palette; labelColor: "#A0A0C0" }
        Row {
            x: 20
            spacing: 20
            Column {
                spacing: 4
                Caption { text: "31 wide: one column" }
                HeatMap { width: 31; height: 150; dayValues: root.counts; palette: root.palette; labelColor: "#A0A0C0" }
            }
            Column {
                spacing: 4
                Caption { text: "Empty palette: no cells" }
                Rectangle {
                    width: 150; height: 40; color: "transparent"; border.color: "#505070"
                    HeatMap { anchors.fill: parent; dayValues: root.counts; palette: [] }
                }
            }
        }
    }
}
