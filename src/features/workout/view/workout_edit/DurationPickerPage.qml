import QtQuick
import Korvella

// The duration picker sheet: hours, minutes and seconds wheels 300 high
// starting at the given duration; every movement is reported to the caller.
// It opens at 45 % of the window and cannot grow; at its smallest it closes.
Item {
    id: root
    objectName: "durationPickerPage"
    required property DurationPickerModel picker
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        navigator: root.picker
    }

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    DraggableSheet {
        id: sheet
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: 0.45
        minExtent: 0.25
        maxExtent: 0.45

        BottomSheetWrapper {
            anchors.fill: parent
            CountdownPicker {
                objectName: "durationPicker"
                width: parent.width
                wheelHeight: 300
                showsHours: true
                hourItems: root.picker.hourItems
                minuteItems: root.picker.minuteItems
                startHours: root.picker.startHours
                startMinutes: root.picker.startMinutes
                startSeconds: root.picker.startSeconds
                onDurationChanged: (hours, minutes, seconds) => root.picker.changed(hours, minutes, seconds)
            }
        }
    }
}
