import QtQuick
import Korvella

// The date sheet: the picker frame with the given title and a date wheel 110
// high of days, months and years. A day the month lacks is lowered by the
// model, and the day wheel follows it back. Dragged down by its frame, the
// sheet closes.
Item {
    id: root
    objectName: "datePickerSheet"

    property DatePickerModel picker: null
    property QtObject navigator: null
    property string title: ""
    property var dayItems: []
    property var monthItems: []
    property var yearItems: []
    property int startDay: 0
    property int startMonth: 0
    property int startYear: 0
    // With a confirm button: the picked date counts only when it is pressed.
    property bool confirmable: false

    implicitHeight: holder.implicitHeight + (root.confirmable ? 60 * ScreenScale.heightFactor : 0)

    Connections {
        target: root.picker
        function onDayIndexChanged() {
            if (dayWheel.currentIndex !== root.picker.dayIndex)
                dayWheel.currentIndex = root.picker.dayIndex
        }
    }

    DismissibleSheet {
        id: sheet
        anchors.fill: parent
        navigator: root.navigator

        PickerHolder {
            id: holder
            width: root.width
            height: root.height - (root.confirmable ? 60 * ScreenScale.heightFactor : 0)
            title: root.title

            Row {
                objectName: "dateWheelRow"
                width: parent.width
                height: 110 * ScreenScale.heightFactor

                PickerWheel {
                    id: dayWheel
                    objectName: "dateDayWheel"
                    width: parent.width * 0.25
                    height: parent.height
                    itemHeight: 110 / 3 * ScreenScale.heightFactor
                    items: root.dayItems
                    startIndex: root.startDay
                    onTurned: index => { if (root.picker) root.picker.selectDay(index) }
                }
                PickerWheel {
                    objectName: "dateMonthWheel"
                    width: parent.width * 0.45
                    height: parent.height
                    itemHeight: 110 / 3 * ScreenScale.heightFactor
                    items: root.monthItems
                    startIndex: root.startMonth
                    onTurned: index => { if (root.picker) root.picker.selectMonth(index) }
                }
                PickerWheel {
                    objectName: "dateYearWheel"
                    width: parent.width * 0.3
                    height: parent.height
                    itemHeight: 110 / 3 * ScreenScale.heightFactor
                    items: root.yearItems
                    startIndex: root.startYear
                    onTurned: index => { if (root.picker) root.picker.selectYear(index) }
                }
            }
        }
        ActionButton {
            objectName: "datePickerConfirm"
            visible: root.confirmable
            x: 30 * ScreenScale.widthFactor
            y: holder.height + 8 * ScreenScale.heightFactor
            width: root.width - 60 * ScreenScale.widthFactor
            height: 44 * ScreenScale.heightFactor
            title: Translations.current.text("confirm")
            onClicked: {
                if (root.picker)
                    root.picker.confirm()
                sheet.dismissal.close()
            }
        }
    }
}
