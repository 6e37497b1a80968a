pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvella

// One measurement type charted over a period: the latest value and its date,
// the period chips and the weight chip, the chart (or the text asking for a
// second entry) and the period's entries. Everything shown is the model's.
Rectangle {
    id: root
    objectName: "measurementChartPage"
    required property FullScreenMeasurementChartModel model
    color: root.model.backgroundColor

    // A period or weight chip: the label on its fill, bordered while selected.
    component PeriodChip: Rectangle {
        id: chip
        required property var modelData
        required property int index
        objectName: "measurementChartChip" + chip.index
        implicitWidth: chipLabel.implicitWidth + 28 * ScreenScale.widthFactor
        implicitHeight: 32 * ScreenScale.heightFactor
        radius: height / 2
        color: chip.modelData.fill
        border.color: chip.modelData.border
        border.width: chip.modelData.selected ? 1 : 0
        Behavior on color { ColorAnimation { duration: 200 } }
        Text {
            id: chipLabel
            anchors.centerIn: parent
            text: chip.modelData.label
            textFormat: Text.PlainText
            color: chip.modelData.textColor
            font.weight: Font.DemiBold
            font.pixelSize: 13 * ScreenScale.fontFactor
            Behavior on color { ColorAnimation { duration: 200 } }
        }
        TapHandler { onTapped: root.model.tapChip(chip.index) }
    }

    BarTitle {
        id: title
        objectName: "measurementChartTitle"
        sideRoom: 16 * ScreenScale.widthFactor
        y: 56 * ScreenScale.heightFactor
        text: root.model.title
        color: "white"
        font.pixelSize: 17 * ScreenScale.fontFactor
        font.weight: Font.DemiBold
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: title.y + title.height + 16 * ScreenScale.heightFactor
        anchors.leftMargin: 16 * ScreenScale.widthFactor
        anchors.rightMargin: 16 * ScreenScale.widthFactor
        // Room for the app's floating back and coach buttons below the list.
        anchors.bottomMargin: 96 * ScreenScale.heightFactor
        spacing: 12 * ScreenScale.heightFactor

        Text {
            objectName: "measurementChartLatest"
            Layout.alignment: Qt.AlignHCenter
            visible: root.model.showLatest
            text: root.model.latestText
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
            font.pixelSize: 36 * ScreenScale.fontFactor
        }
        Text {
            objectName: "measurementChartLatestDate"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: -8 * ScreenScale.heightFactor
            visible: root.model.showLatest
            text: root.model.latestDateText
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.5)
            font.pixelSize: 13 * ScreenScale.fontFactor
        }
        Row {
            objectName: "measurementChartChips"
            Layout.alignment: Qt.AlignHCenter
            spacing: 8 * ScreenScale.widthFactor
            Repeater {
                model: root.model.chips
                delegate: Item {
                    id: slot
                    required property var modelData
                    required property int index
                    // The wider gap before the weight chip.
                    readonly property real gap: slot.modelData.isWeight ? 8 * ScreenScale.widthFactor : 0
                    width: slot.gap + chipItem.implicitWidth
                    height: chipItem.implicitHeight
                    PeriodChip {
                        id: chipItem
                        x: slot.LayoutMirroring.enabled ? 0 : slot.gap
                        width: implicitWidth
                        height: implicitHeight
                        modelData: slot.modelData
                        index: slot.index
                    }
                }
            }
        }
        Item {
            objectName: "measurementChartArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 160 * ScreenScale.heightFactor
            SeriesLineChart {
                objectName: "measurementChart"
                anchors.fill: parent
                visible: root.model.showChart
                // A chart's x runs left to right in either direction.
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                model: root.model.chart
                gridColor: Qt.rgba(1, 1, 1, 0.06)
                axisLabelColor: Qt.rgba(1, 1, 1, 0.3)
                tooltipColor: root.model.tooltipColor
                tooltipMaxWidth: 160
            }
            Text {
                objectName: "measurementChartPlaceholder"
                anchors.centerIn: parent
                visible: !root.model.showChart
                text: root.model.placeholderText
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.4)
                font.pixelSize: 14 * ScreenScale.fontFactor
            }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: root.model.showHistory
            Text {
                Layout.fillWidth: true
                text: root.model.historyTitle
                textFormat: Text.PlainText
                color: "white"
                font.weight: Font.DemiBold
                font.pixelSize: 16 * ScreenScale.fontFactor
            }
            Text {
                objectName: "measurementChartCount"
                text: root.model.countText
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.5)
                font.pixelSize: 13 * ScreenScale.fontFactor
            }
        }
        ListView {
            objectName: "measurementChartHistory"
            Layout.fillWidth: true
            Layout.preferredHeight: 180 * ScreenScale.heightFactor
            visible: root.model.showHistory
            clip: true
            model: root.model.rows
            delegate: Item {
                id: row
                required property var modelData
                width: ListView.view.width
                height: 40 * ScreenScale.heightFactor
                Text {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.date
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.5)
                    font.pixelSize: 14 * ScreenScale.fontFactor
                }
                Text {
                    objectName: "measurementChartRowValue"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.value
                    textFormat: Text.PlainText
                    color: "white"
                    font.weight: row.modelData.first ? Font.DemiBold : Font.Normal
                    font.pixelSize: 15 * ScreenScale.fontFactor
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Qt.rgba(1, 1, 1, 0.06)
                }
            }
        }
    }
}
