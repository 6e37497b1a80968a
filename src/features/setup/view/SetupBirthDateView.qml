import QtQuick
import Korvella

// The birth-date step: the question, the age in large accent type, the
// subtitle and the date wheels (the years 100 to 13 back).
Item {
    id: root
    objectName: "setupBirthDateView"

    required property SetupBirthDateModel model

    Column {
        width: parent.width
        spacing: 16
        SetupBodyHeader {
            width: parent.width
            numberText: root.model.questionNumberText
            question: root.model.title
            textColor: root.model.textColor
        }
        Text {
            objectName: "ageText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.model.ageText
            textFormat: Text.PlainText
            color: root.model.ageColor
            font.pixelSize: 34 * ScreenScale.fontFactor
            font.bold: true
        }
        Text {
            objectName: "birthdaySubtitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.model.subtitle
            textFormat: Text.PlainText
            color: root.model.subtitleColor
            font.pixelSize: 14 * ScreenScale.fontFactor
        }
        Row {
            objectName: "dateWheelRow"
            width: parent.width
            height: 200
            PickerWheel {
                objectName: "dateDayWheel"
                width: parent.width * 0.25
                height: parent.height
                items: root.model.picker.dayItems
                startIndex: root.model.picker.dayIndex
                onTurned: index => root.model.picker.selectDay(index)
            }
            PickerWheel {
                objectName: "dateMonthWheel"
                width: parent.width * 0.45
                height: parent.height
                items: root.model.picker.monthItems
                startIndex: root.model.picker.monthIndex
                onTurned: index => root.model.picker.selectMonth(index)
            }
            PickerWheel {
                objectName: "dateYearWheel"
                width: parent.width * 0.3
                height: parent.height
                items: root.model.picker.yearItems
                startIndex: root.model.picker.yearIndex
                onTurned: index => root.model.picker.selectYear(index)
            }
        }
    }
}
