import QtQuick
import QtQuick.Controls
import Korvella

// The main-equipment pie: a spinner until the first result, then the pie
// with its badges; the faded sample under its message when there is no data.
Item {
    id: root
    objectName: "equipmentUsedPieChart"
    required property EquipmentUsedPieChartModel model

    Component.onCompleted: root.model.viewCreated()
    Component.onDestruction: root.model.viewRemoved()

    BusyIndicator {
        objectName: "chartSpinner"
        anchors.centerIn: parent
        visible: !root.model.loaded
        running: visible
    }
    PieChart {
        objectName: "equipmentPie"
        anchors.fill: parent
        visible: root.model.loaded
        opacity: root.model.chartOpacity
        sections: root.model.sections
        centerRadius: 50 * ScreenScale.widthFactor
        // The badge is made by the pie's loaders, which qmllint cannot follow.
        // qmllint disable unqualified
        badge: PieBadge {
            boxColor: root.model.badgeColor
            textColor: root.model.badgeTextColor
        }
        // qmllint enable unqualified
    }
    ChartStatusBox {
        anchors.fill: parent
        visible: root.model.showsPlaceholder
        message: root.model.message
        boxColor: root.model.statusBoxColor
        textColor: root.model.textColor
    }
}
