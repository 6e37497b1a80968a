import QtQuick
import Korvella

// The body-height sheet: on navy, the picker frame titled "height" with one
// wheel of heights. The wheel reports to `picker`; its texts and start come
// as plain values. Dragged down by its frame, the sheet closes.
Item {
    id: root
    objectName: "heightPickerSheet"

    property HeightPickerModel picker: null
    property QtObject navigator: null
    property string title: ""
    property var items: []
    property int startIndex: 0

    implicitHeight: holder.implicitHeight

    DismissibleSheet {
        anchors.fill: parent
        navigator: root.navigator

        Rectangle {
            objectName: "heightPickerBackground"
            width: root.width
            height: root.height
            color: "#2D2D68"

            PickerHolder {
                id: holder
                anchors.fill: parent
                title: root.title

                PickerWheel {
                    objectName: "heightWheel"
                    width: parent.width
                    height: 150 * ScreenScale.heightFactor
                    items: root.items
                    startIndex: root.startIndex
                    onTurned: index => { if (root.picker) root.picker.select(index) }
                }
            }
        }
    }
}
