pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Korvella

// The mood check-in card: the energy's emoji and word, the energy and mood
// meters, the sleep meter, the sparkline of the recent energies (points from
// the presenter, left to right in every language) and the trend summary.
CardPanel {
    id: root
    objectName: "moodCheckInCard"
    required property MoodCheckInCardPresenter presenter
    panelStyle: "dark"
    accent: root.presenter.energyColor
    borderShare: 0.3

    // One meter: the label and "n/5", and a bar filled to the level.
    component MeterRow: Column {
        id: meter
        property var entry: ({})
        property string namePrefix
        spacing: 4 * ScreenScale.heightFactor
        Item {
            width: meter.width
            height: Math.max(meterLabel.implicitHeight, meterValue.implicitHeight)
            Text {
                id: meterLabel
                anchors.left: parent.left
                text: meter.entry.label ?? ""
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.54)
                font.pixelSize: 11 * ScreenScale.fontFactor
            }
            Text {
                id: meterValue
                objectName: meter.namePrefix + "Value"
                anchors.right: parent.right
                text: meter.entry.value ?? ""
                textFormat: Text.PlainText
                color: meter.entry.color ?? "white"
                font.pixelSize: 11 * ScreenScale.fontFactor
                font.weight: Font.DemiBold
            }
        }
        CardBar {
            objectName: meter.namePrefix + "Bar"
            width: meter.width
            barHeight: 5
            fraction: meter.entry.fraction ?? 0
            tint: meter.entry.color ?? "white"
        }
    }

    Row {
        width: parent.width
        spacing: 10 * ScreenScale.widthFactor
        Text {
            id: emoji
            objectName: "moodEmoji"
            text: root.presenter.emoji
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 30 * ScreenScale.fontFactor
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            width: parent.width - emoji.width - parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            Text {
                objectName: "moodTitle"
                width: parent.width
                text: root.presenter.title
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                color: "white"
                font.pixelSize: 14 * ScreenScale.fontFactor
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
            Text {
                objectName: "moodEnergyWord"
                width: parent.width
                text: root.presenter.energyWord
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                color: root.presenter.energyColor
                font.pixelSize: 12 * ScreenScale.fontFactor
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
        }
    }
    Item { width: 1; height: 12 * ScreenScale.heightFactor }
    Row {
        id: meters
        width: parent.width
        spacing: 12 * ScreenScale.widthFactor
        MeterRow {
            objectName: "moodEnergyMeter"
            namePrefix: "moodEnergy"
            width: (meters.width - meters.spacing) / 2
            entry: root.presenter.meters[0]
        }
        MeterRow {
            objectName: "moodMoodMeter"
            namePrefix: "moodMood"
            width: (meters.width - meters.spacing) / 2
            entry: root.presenter.meters[1]
        }
    }
    Item { width: 1; height: 10 * ScreenScale.heightFactor; visible: root.presenter.showSleep }
    MeterRow {
        objectName: "moodSleepMeter"
        namePrefix: "moodSleep"
        visible: root.presenter.showSleep
        width: parent.width
        entry: root.presenter.sleepMeter
    }
    Item { width: 1; height: 12 * ScreenScale.heightFactor; visible: root.presenter.showSparkline }
    // The sparkline: dots, then the polyline over them.
    Item {
        id: sparkline
        objectName: "moodSparkline"
        visible: root.presenter.showSparkline
        LayoutMirroring.enabled: false
        width: parent.width
        height: 36 * ScreenScale.heightFactor
        readonly property var points: root.presenter.sparklinePointList(sparkline.width, sparkline.height)
        Shape {
            anchors.fill: parent
            antialiasing: true
            ShapePath {
                objectName: "moodSparklineDots"
                strokeColor: "transparent"
                fillColor: root.presenter.sparklineColor
                PathSvg { path: root.presenter.sparklineDotsPath(sparkline.width, sparkline.height) }
            }
            ShapePath {
                objectName: "moodSparklineLine"
                strokeColor: root.presenter.sparklineColor
                strokeWidth: root.presenter.sparklineLineWidth
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                PathSvg { path: root.presenter.sparklineLinePath(sparkline.width, sparkline.height) }
            }
        }
    }
    Item { width: 1; height: 10 * ScreenScale.heightFactor; visible: root.presenter.showSummary }
    Text {
        objectName: "moodSummary"
        visible: root.presenter.showSummary
        width: parent.width
        text: root.presenter.summary
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        color: Qt.rgba(1, 1, 1, 0.5)
        font.pixelSize: 11 * ScreenScale.fontFactor
        wrapMode: Text.Wrap
    }
}
