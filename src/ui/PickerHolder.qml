import QtQuick
import Korvella

// The frame of a wheel picker sheet: a navy box as wide as its parent and 250
// high, rounded 20 all round, padded 30 at the sides and 15 above and below,
// holding the header with the title, a gap of 30 and the picker. The picker
// (the one child given) sets its own height or fills the rest.
Rectangle {
    id: root
    objectName: "pickerHolder"
    property string title: ""
    default property alias picker: pickerArea.data
    // The space the picker may fill.
    readonly property real pickerHeight: pickerArea.height

    implicitWidth: root.Window.width
    implicitHeight: 250 * ScreenScale.heightFactor
    color: "#2D2D68"
    radius: 20 * ScreenScale.radiusFactor

    PickerHeader {
        id: header
        x: 30 * ScreenScale.widthFactor
        y: 15 * ScreenScale.heightFactor
        width: root.width - 60 * ScreenScale.widthFactor
        title: root.title
    }

    Item {
        id: pickerArea
        objectName: "pickerHolderPicker"
        x: 30 * ScreenScale.widthFactor
        y: header.y + header.height + 30 * ScreenScale.heightFactor
        width: root.width - 60 * ScreenScale.widthFactor
        height: Math.max(0, root.height - 15 * ScreenScale.heightFactor - y)
    }
}
