import QtQuick
import Korvella

// The wheel pickers of the kit as their sheets show them: a picker frame with
// a plain title, the weight wheels, the height wheel on navy and the date
// wheels, each standing at a value, and the date-range picker on 10 to 12 June.
Item {
    id: root
    width: 360
    implicitWidth: 360
    implicitHeight: column.implicitHeight + 32

    Rectangle {
        anchors.fill: parent
        color: "#12143A"
    }

    function numbers(first, last, suffix) {
        const out = []
        for (let i = first; i <= last; ++i)
            out.push(String(i) + suffix)
        return out
    }

    Column {
        id: column
        y: 12
        width: root.width
        spacing: 20

        SectionTitle { text: "Wheel pickers" }
        PickerHolder {
            objectName: "galleryPickerHolder"
            width: root.width
            height: implicitHeight
            title: "Picker frame"
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.color: Qt.rgba(1, 1, 1, 0.3)
                radius: 8
                Text {
                    anchors.centerIn: parent
                    text: "the picker view"
                    color: "white"
                    textFormat: Text.PlainText
                }
            }
        }

        WeightPickerSheet {
            objectName: "galleryWeightPickerSheet"
            width: root.width
            height: implicitHeight
            title: "Weight"
            wholeItems: root.numbers(0, 499, "")
            tenthItems: root.numbers(0, 9, "").map(d => "." + d)
            startWhole: 72
            startTenth: 4
        }

        HeightPickerSheet {
            objectName: "galleryHeightPicker"
            width: root.width
            height: implicitHeight
            title: "Height"
            items: root.numbers(0, 299, " cm")
            startIndex: 180
        }

        DatePickerSheet {
            objectName: "galleryDatePicker"
            width: root.width
            height: implicitHeight
            title: "Choose Birthday"
            dayItems: root.numbers(1, 31, "")
            monthItems: ["January", "February", "March", "April", "May", "June", "July", "August",
                "September", "October", "November", "December"]
            yearItems: root.numbers(1900, 2013, "")
            startDay: 14
            startMonth: 5
            startYear: 90
        }

        DateRangePickerSheet {
            objectName: "galleryDateRangePicker"
            width: root.width
            height: implicitHeight
            picker: DateRangePickerModel {
                Component.onCompleted: setUp("2025-01-01", "2025-06-20", "2025-06-10", "2025-06-12")
            }
        }
    }
}
