pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The height step: the question, the unit selector with its health sync,
// and the wheel in centimetres or in feet and inches, made again for each
// unit.
Item {
    id: root
    objectName: "setupHeightView"

    required property SetupHeightModel model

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
            // One wheel per key: a change of unit (or a synced height)
            // builds a new wheel on the height in the new unit.
            model: [root.model.pickerKey + ":" + root.model.startIndex]
            delegate: PickerWheel {
                objectName: "heightWheel"
                width: root.width
                height: 230
                itemHeight: 30
                items: root.model.items
                startIndex: root.model.startIndex
                onTurned: index => root.model.pick(index)
            }
        }
    }
}
