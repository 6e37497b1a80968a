pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The current- and target-weight steps: the question, the unit selector,
// and the weight ruler in the step's unit and range, made again for each
// unit.
Item {
    id: root
    objectName: "setupWeightView"

    required property SetupWeightModel model

    Column {
        width: parent.width
        spacing: 12
        SetupBodyHeader {
            width: parent.width
            numberText: root.model.questionNumberText
            question: root.model.title
            textColor: root.model.textColor
        }
        UnitSelector {
            width: parent.width
            unitSystem: root.model.unitSystem
            showHealthSync: true
            healthSyncEnabled: root.model.healthSyncEnabled
            onUnitChanged: unit => root.model.setUnit(unit)
            onHealthSync: root.model.healthSync()
        }
        Repeater {
            model: [root.model.pickerKey + ":" + root.model.initialValue]
            delegate: AnimatedWeightPicker {
                id: picker
                objectName: "weightPicker"
                width: root.width
                height: 200
                minValue: root.model.minValue
                maxValue: root.model.maxValue
                initialValue: root.model.initialValue
                referenceValue: root.model.referenceValue
                showDifference: root.model.showDifference
                unitLabel: root.model.unitLabel
                selectedValueColor: root.model.valueColor
                unitColor: root.model.labelColor
                majorLabelColor: root.model.labelColor
                rightToLeft: root.LayoutMirroring.enabled
                selectedTickColor: root.model.tickColor
                majorTickColor: root.model.majorTickColor
                subTickColor: root.model.subTickColor
                minorTickColor: root.model.minorTickColor
                Connections {
                    target: picker.wheel
                    function onValueSelected(value) { root.model.pick(value) }
                }
            }
        }
    }
}
