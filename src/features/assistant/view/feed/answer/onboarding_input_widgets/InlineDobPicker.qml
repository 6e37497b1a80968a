pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The inline birth-date answer: the age in large type, a dark date wheel of
// days, months and years, and Confirm.
Item {
    id: root
    objectName: "inlineDobPicker"

    required property InlineDobPickerModel model
    readonly property DatePickerModel wheels: root.model.wheels

    implicitWidth: 340 * ScreenScale.widthFactor
    implicitHeight: card.height

    Connections {
        target: root.wheels
        // The model keeps the date between the first and the last it allows
        // (a day the month lacks is lowered, a month or year past the last
        // date comes back to it); each wheel follows, so the wheels show the
        // date that Confirm reports.
        function onDayIndexChanged() {
            if (dayWheel.currentIndex !== root.wheels.dayIndex)
                dayWheel.currentIndex = root.wheels.dayIndex
        }
        function onMonthIndexChanged() {
            if (monthWheel.currentIndex !== root.wheels.monthIndex)
                monthWheel.currentIndex = root.wheels.monthIndex
        }
        function onYearIndexChanged() {
            if (yearWheel.currentIndex !== root.wheels.yearIndex)
                yearWheel.currentIndex = root.wheels.yearIndex
        }
    }

    Rectangle {
        id: card
        width: root.width
        height: column.implicitHeight
        radius: 20 * ScreenScale.widthFactor
        color: "#1C1C1E"

        Column {
            id: column
            width: parent.width
            padding: 16 * ScreenScale.widthFactor
            spacing: 12 * ScreenScale.heightFactor
            readonly property real innerWidth: width - 2 * padding

            Text {
                objectName: "ageText"
                width: column.innerWidth
                horizontalAlignment: Text.AlignHCenter
                text: root.model.ageText
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 28 * ScreenScale.fontFactor
                font.weight: Font.Bold
            }
            Row {
                objectName: "dateWheelRow"
                width: column.innerWidth
                height: 150 * ScreenScale.heightFactor

                PickerWheel {
                    id: dayWheel
                    objectName: "dobDayWheel"
                    width: parent.width * 0.25
                    height: parent.height
                    itemHeight: 36 * ScreenScale.heightFactor
                    items: root.wheels.dayItems
                    startIndex: root.wheels.dayIndex
                    onTurned: index => root.wheels.selectDay(index)
                }
                PickerWheel {
                    id: monthWheel
                    objectName: "dobMonthWheel"
                    width: parent.width * 0.45
                    height: parent.height
                    itemHeight: 36 * ScreenScale.heightFactor
                    items: root.wheels.monthItems
                    startIndex: root.wheels.monthIndex
                    onTurned: index => root.wheels.selectMonth(index)
                }
                PickerWheel {
                    id: yearWheel
                    objectName: "dobYearWheel"
                    width: parent.width * 0.3
                    height: parent.height
                    itemHeight: 36 * ScreenScale.heightFactor
                    items: root.wheels.yearItems
                    startIndex: root.wheels.yearIndex
                    onTurned: index => root.wheels.selectYear(index)
                }
            }
            OnboardingConfirmButton {
                objectName: "confirmButton"
                visible: !root.model.submitted
                width: column.innerWidth
                onConfirmed: root.model.submit()
            }
        }
    }
}
