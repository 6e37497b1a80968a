pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The body-metrics screen: the unit selector with its Apple Health sync, the
// four rows, and the space that keeps the last row clear of the coach's
// continue.
Item {
    id: root
    objectName: "bodyMetricsView"

    required property BodyMetricsViewModel model

    implicitHeight: column.implicitHeight

    Column {
        id: column
        x: 20 * ScreenScale.widthFactor
        width: root.width - 2 * x
        spacing: 12 * ScreenScale.heightFactor

        UnitSelector {
            width: parent.width
            unitSystem: root.model.unitSystem
            showHealthSync: true
            healthSyncEnabled: root.model.healthSyncEnabled
            onUnitChanged: unit => root.model.chooseUnit(unit)
            onHealthSync: root.model.healthSync()
        }
        Repeater {
            model: root.model.rows
            delegate: MetricBox {
                required property var modelData
                objectName: "metricBox_" + modelData.key
                width: column.width
                color: root.model.rowColor
                icon: modelData.icon
                label: modelData.label
                value: modelData.value
                textColor: root.model.textColor
                valueColor: root.model.valueColor
                valueFill: root.model.valueFill
                tapEnabled: root.model.editable
                onTapped: root.model.edit(modelData.row)
            }
        }
        Item {
            width: 1
            height: root.model.bottomSpace * ScreenScale.heightFactor
        }
    }
}
