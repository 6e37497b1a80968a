import QtQuick
import QtQuick.Controls
import Korvella

// The muscle-balance radar, 10 in from the card: a spinner until the first
// result, then the radar of the nine groups; with fewer than three trained
// groups a faded random radar under its message.
Item {
    id: root
    objectName: "muscleBalanceRadarChart"
    required property MuscleBalanceRadarChartModel model

    Component.onCompleted: root.model.viewCreated()
    Component.onDestruction: root.model.viewRemoved()

    BusyIndicator {
        objectName: "chartSpinner"
        anchors.centerIn: parent
        visible: !root.model.loaded
        running: visible
    }
    StyledRadarChart {
        objectName: "muscleRadar"
        anchors.fill: parent
        anchors.margins: 10 * ScreenScale.widthFactor
        visible: root.model.loaded
        opacity: root.model.chartOpacity
        entries: root.model.entries
        titles: root.model.titles
        fillColor: root.model.fillColor
        outlineColor: root.model.outlineColor
        titleColor: root.model.textColor
    }
    ChartStatusBox {
        anchors.fill: parent
        visible: root.model.showsPlaceholder
        message: root.model.message
        boxColor: root.model.statusBoxColor
        textColor: root.model.textColor
    }
}
