import QtQuick
import Korvella

// The unit picker of the custom food form: a 280-high wheel sheet of the
// five unit labels, starting at the current one; each turn sets the label.
Item {
    id: root
    objectName: "servingUnitPickerSheet"
    property AddCustomFoodCubit cubit: null
    property QtObject navigator: null
    readonly property SheetDragDismissal closer: SheetDragDismissal {
        navigator: root.navigator
    }
    implicitHeight: holder.height

    PickerHolder {
        id: holder
        width: root.width
        height: 280 * ScreenScale.heightFactor
        title: root.cubit ? root.cubit.unitLabel : ""
        PickerWheel {
            objectName: "servingUnitWheel"
            width: parent.width
            height: holder.pickerHeight
            items: root.cubit ? root.cubit.unitLabels : []
            startIndex: root.cubit ? root.cubit.unitPickerStartRow : 0
            onTurned: (index) => root.cubit.unitPicked(index)
        }
    }
}
