pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The height step: the unit selector with its Apple Health sync, and the
// height wheel, built again for every new wheel of the model.
Item {
    id: root
    objectName: "heightPickerView"

    required property HeightPickerViewModel model

    implicitHeight: column.implicitHeight + 40 * ScreenScale.heightFactor

    Column {
        id: column
        x: 20 * ScreenScale.widthFactor
        width: root.width - 2 * x
        spacing: 16 * ScreenScale.heightFactor

        UnitSelector {
            width: parent.width
            unitSystem: root.model.unitSystem
            showHealthSync: true
            healthSyncEnabled: root.model.healthSyncEnabled
            onUnitChanged: unit => root.model.chooseUnit(unit)
            onHealthSync: root.model.healthSync()
        }
        Repeater {
            // One wheel, made again whenever the generation changes.
            model: [root.model.wheelGeneration]
            delegate: PickerWheel {
                objectName: "heightWheel"
                width: column.width
                height: root.model.wheelHeight * ScreenScale.heightFactor
                items: root.model.wheel.items
                startIndex: root.model.wheel.startIndex
                onTurned: index => root.model.turn(index)
            }
        }
    }
}
