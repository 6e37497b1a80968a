import QtQuick
import Korvella

// The chart kit's pie and radar: a pie of five sections with their own ring
// radii, an empty centre of 50 and badges; the same pie with a gap of 2; a
// single full section; a radar of nine axes with four tick circles, and one
// with a single tick.
Item {
    id: root
    width: 360
    implicitWidth: 360
    implicitHeight: body.implicitHeight + 24

    component Badge: Rectangle {
        property alias text: label.text
        width: Math.min(100, label.implicitWidth + 20)
        height: label.implicitHeight + 10
        radius: 20
        color: "#8D8DC0"
        Text {
            id: label
            anchors.centerIn: parent
            width: Math.min(80, implicitWidth)
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 11
        }
    }

    readonly property var sample: [
        { value: 0.4, radius: 52, color: "#F44336", badge: "Barbell" },
        { value: 0.3, radius: 44, color: "#2196F3", badge: "Dumbbell" },
        { value: 0.1, radius: 60, color: "#4CAF50", badge: "Cable" },
        { value: 0.1, radius: 40, color: "#FFC107", badge: "Bench" },
        { value: 0.1, radius: 48, color: "#9C27B0", badge: "Others" }
    ]

    Column {
        id: body
        y: 12
        width: parent.width
        spacing: 8

        SectionTitle { text: "Pie chart" }
        Caption { x: 20; text: "Five sections, own radii, centre 50, badges" }
        PieChart {
            objectName: "galleryPieChart"
            x: 20
            width: parent.width - 40
            height: 260
            sections: root.sample
            centerRadius: 50
            badge: Badge {}
        }
        Caption { x: 20; text: "Gap 2 between sections" }
        PieChart {
            x: 20
            width: parent.width - 40
            height: 260
            sections: root.sample
            centerRadius: 50
            sectionsSpace: 2
        }
        Caption { x: 20; text: "One section: a whole ring" }
        PieChart {
            x: 20
            width: parent.width - 40
            height: 200
            sections: [{ value: 1, radius: 45, color: "#00BCD4", badge: "Custom" }]
            centerRadius: 50
            badge: Badge {}
        }

        SectionTitle { text: "Radar chart" }
        Caption { x: 20; text: "Nine axes, four ticks, fill 20 %, outline 2" }
        RadarChart {
            objectName: "galleryRadarChart"
            x: 20
            width: parent.width - 40
            height: 280
            entries: [0.9, 0.6, 0.4, 0.5, 0.1, 0.7, 1.0, 0.8, 0.3]
            titles: ["Shoulders", "Chest", "Biceps", "Triceps", "Forearms", "Core", "Back", "Legs", "Calves"]
            fillColor: Qt.rgba(0, 1, 1, 0.2)
            outlineColor: "cyan"
        }
        Caption { x: 20; text: "One tick" }
        RadarChart {
            x: 20
            width: parent.width - 40
            height: 220
            tickCount: 1
            entries: [3, 5, 2, 4, 1]
            titles: ["A", "B", "C", "D", "E"]
            fillColor: Qt.rgba(1, 0.6, 0, 0.2)
            outlineColor: "orange"
        }
    }
}
