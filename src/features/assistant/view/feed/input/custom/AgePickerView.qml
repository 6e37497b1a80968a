import QtQuick
import Korvella

// The birth-date step: the age, large; the subtitle; the day, month and
// year wheels inline.
Item {
    id: root
    objectName: "agePickerView"

    required property AgePickerViewModel model

    implicitHeight: column.implicitHeight + 40 * ScreenScale.heightFactor

    Column {
        id: column
        x: 20 * ScreenScale.widthFactor
        width: root.width - 2 * x
        spacing: 12 * ScreenScale.heightFactor

        Text {
            objectName: "ageText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: root.model.ageText
            color: root.model.textColor
            font.pixelSize: 64 * ScreenScale.fontFactor
            font.weight: Font.Bold
        }
        Text {
            objectName: "ageSubtitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: root.model.subtitle
            color: root.model.subtitleColor
            font.pixelSize: 15 * ScreenScale.fontFactor
        }
        Row {
            width: parent.width
            height: root.model.wheelHeight * ScreenScale.heightFactor
            PickerWheel {
                objectName: "ageDayWheel"
                width: parent.width * 0.25
                height: parent.height
                items: root.model.picker.dayItems
                startIndex: root.model.picker.dayIndex
                onTurned: index => root.model.selectDay(index)
            }
            PickerWheel {
                objectName: "ageMonthWheel"
                width: parent.width * 0.45
                height: parent.height
                items: root.model.picker.monthItems
                startIndex: root.model.picker.monthIndex
                onTurned: index => root.model.selectMonth(index)
            }
            PickerWheel {
                objectName: "ageYearWheel"
                width: parent.width * 0.3
                height: parent.height
                items: root.model.picker.yearItems
                startIndex: root.model.picker.yearIndex
                onTurned: index => root.model.selectYear(index)
            }
        }
    }
}
