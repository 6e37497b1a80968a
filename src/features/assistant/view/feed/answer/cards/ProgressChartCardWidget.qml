import QtQuick
import Korvella

// The progress chart card: the series' name and last value, the line chart
// of the presenter's model (its time axis runs left to right in every
// language), and the period below. Touching the chart does nothing.
Item {
    id: root
    objectName: "progressChartCard"
    required property ProgressChartCardPresenter presenter
    // Fewer than two points: no height at all.
    visible: root.presenter.showCard
    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: root.presenter.showCard ? panel.implicitHeight : 0

    CardPanel {
        id: panel
        width: root.width
        panelStyle: "navy"

        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, value.implicitHeight)
            Text {
                id: title
                objectName: "chartTitle"
                anchors.left: parent.left
                anchors.right: value.left
                anchors.rightMargin: 8 * ScreenScale.widthFactor
                anchors.verticalCenter: parent.verticalCenter
                text: root.presenter.title
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: 13 * ScreenScale.fontFactor
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Text {
                id: value
                objectName: "chartValue"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.presenter.valueText
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 15 * ScreenScale.fontFactor
                font.weight: Font.Bold
            }
        }
        Item { width: 1; height: 10 * ScreenScale.heightFactor }
        LineChart {
            id: chart
            objectName: "progressChart"
            // The time axis keeps its direction when the layout mirrors.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            width: parent.width
            height: 120 * ScreenScale.heightFactor
            model: root.presenter.chart
            interactive: false
            smoothness: root.presenter.smoothness
            gridStepY: root.presenter.gridStep
            marginTop: root.presenter.dotRadius + root.presenter.dotStrokeWidth
            marginBottom: root.presenter.dotRadius + root.presenter.dotStrokeWidth
            marginLeft: root.presenter.dotRadius + root.presenter.dotStrokeWidth
            marginRight: root.presenter.dotRadius + root.presenter.dotStrokeWidth
            lineColor: "#007AFF"
            lineWidth: root.presenter.lineWidth
            areaColor: Qt.rgba(0, 0x7A / 255, 1, 0.10)
            gridColor: Qt.rgba(1, 1, 1, 0.08)
            dotColor: "#007AFF"
            dotSize: 2 * root.presenter.dotRadius + root.presenter.dotStrokeWidth
            dotStrokeColor: "white"
            dotStrokeWidth: root.presenter.dotStrokeWidth
        }
        Item { width: 1; height: 6 * ScreenScale.heightFactor }
        Text {
            objectName: "chartFooter"
            width: parent.width
            text: root.presenter.footer
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            color: Qt.rgba(1, 1, 1, 0.4)
            font.pixelSize: 10 * ScreenScale.fontFactor
        }
    }
}
