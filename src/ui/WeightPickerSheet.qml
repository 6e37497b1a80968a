import QtQuick
import Korvella

// The body-weight sheet: the picker frame titled "weight" with a whole and a
// tenth wheel side by side, always left to right. The wheels report to
// `picker`; the texts and start positions come as plain values. Dragged down
// by its frame, the sheet closes.
Item {
    id: root
    objectName: "weightPickerSheet"

    property WeightPickerModel picker: null
    property QtObject navigator: null
    property string title: ""
    property var wholeItems: []
    property var tenthItems: []
    property int startWhole: 0
    property int startTenth: 0

    implicitHeight: holder.implicitHeight

    DismissibleSheet {
        anchors.fill: parent
        navigator: root.navigator

        PickerHolder {
            id: holder
            width: root.width
            height: root.height
            title: root.title

            Row {
                objectName: "weightPickerRow"
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                anchors.fill: parent

                PickerWheel {
                    objectName: "weightWholeWheel"
                    width: parent.width / 2
                    height: 150 * ScreenScale.heightFactor
                    items: root.wholeItems
                    startIndex: root.startWhole
                    onTurned: index => { if (root.picker) root.picker.selectWhole(index) }
                }
                PickerWheel {
                    objectName: "weightTenthWheel"
                    width: parent.width / 2
                    height: 150 * ScreenScale.heightFactor
                    items: root.tenthItems
                    startIndex: root.startTenth
                    onTurned: index => { if (root.picker) root.picker.selectTenth(index) }
                }
            }
        }
    }
}
