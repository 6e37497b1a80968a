pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Korvella

// The guided projected-progress input: the weight chart from today to the
// target with "Today" and the projected date under its end points, the
// weekly change, the pace's name, the five-step slider and the description.
Item {
    id: root
    objectName: "projectedProgressView"

    required property ProjectedProgressModel model

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: column.implicitHeight

    Component.onCompleted: root.model.shown()

    Column {
        id: column
        width: root.width
        spacing: 10 * ScreenScale.heightFactor

        Item { width: 1; height: 65 * ScreenScale.heightFactor - column.spacing }

        LineChart {
            id: chart
            objectName: "projectedChart"
            width: parent.width
            height: 110 * ScreenScale.heightFactor
            model: root.model.chart
            marginLeft: 60 * ScreenScale.widthFactor
            marginRight: 60 * ScreenScale.widthFactor
            marginTop: 0
            marginBottom: 0
            smoothness: 0.35
            gridStepX: 1
            gridStepY: root.model.gridStepY
            lineColor: "cyan"
            areaColor: Qt.rgba(0, 1, 1, 0.3)
            gridColor: Qt.rgba(0, 1, 1, 0.3)
            borderColor: Qt.rgba(AppTheme.primary.r, AppTheme.primary.g, AppTheme.primary.b, 0.3)
        }

        Item {
            id: labels
            objectName: "chartLabels"
            width: parent.width
            height: 24 * ScreenScale.heightFactor
            readonly property var markers: root.model.chart.markers
            function markerX(i) {
                for (let k = 0; k < markers.length; ++k)
                    if (markers[k].index === i) return markers[k].x
                return 0
            }
            Text {
                objectName: "todayLabel"
                x: parent.markerX(root.model.todayIndex) - width / 2
                text: root.model.todayLabel
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 12 * ScreenScale.fontFactor
                font.weight: Font.Bold
            }
            Repeater {
                // One label per level: each step makes a new one, which pulses once.
                model: [root.model.dateLabelKey]
                delegate: Text {
                    id: dateText
                    required property string modelData
                    objectName: "dateLabel"
                    x: labels.markerX(root.model.dateIndex) - width / 2
                    text: root.model.dateLabel
                    textFormat: Text.PlainText
                    color: "cyan"
                    font.pixelSize: 12 * ScreenScale.fontFactor
                    font.weight: Font.Bold
                    SequentialAnimation on scale {
                        NumberAnimation { to: 1.5; duration: 200; easing.type: Easing.OutCubic }
                        NumberAnimation { to: 1; duration: 200; easing.type: Easing.OutCubic }
                    }
                }
            }
        }

        Text {
            objectName: "weeklyText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.model.weeklyText
            textFormat: Text.PlainText
            color: "cyan"
            font.pixelSize: 26 * ScreenScale.fontFactor
            font.weight: Font.Bold
        }
        Text {
            objectName: "paceName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.model.paceName
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 13 * ScreenScale.fontFactor
        }
        Slider {
            id: slider
            objectName: "paceSlider"
            width: parent.width - 40 * ScreenScale.widthFactor
            anchors.horizontalCenter: parent.horizontalCenter
            from: 0
            to: 1
            stepSize: 0.25
            snapMode: Slider.SnapAlways
            value: root.model.level
            palette.dark: "cyan"
            onMoved: root.model.setLevel(slider.value)
        }
        Text {
            objectName: "paceDescription"
            width: parent.width - 40 * ScreenScale.widthFactor
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.model.paceDescription
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.7)
            font.pixelSize: 13 * ScreenScale.fontFactor
        }
    }
}
