import QtQuick
import Korvella

// The body-height sheet: on navy, the picker frame titled "height" with one
// wheel of heights. The wheel reports to `picker`; its texts and start come
// as plain values.
Rectangle {
    id: root
    objectName: "heightPickerSheet"

    property HeightPickerModel picker: null
    property QtObject navigator: null
    property string title: ""
    property var items: []
    property int startIndex: 0

    implicitHeight: holder.implicitHeight
    color: "#2D2D68"

    PickerHolder {
        id: holder
        width: root.width
        height: root.height
        title: root.title

        PickerWheel {
            objectName: "heightWheel"
            width: parent.width
            height: 150
            items: root.items
            startIndex: root.startIndex
            onTurned: index => { if (root.picker) root.picker.select(index) }
        }
    }
}
