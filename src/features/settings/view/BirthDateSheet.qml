pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvella

// The birth-date sheet: the title, the age of the date on the wheels in the
// accent colour, and the day, month and year wheels, 130 high. Each turn is
// handed to the model at once; dragged down, the sheet closes.
Item {
    id: root
    objectName: "birthDateSheet"
    property BirthDateSheetModel sheet: null
    property QtObject navigator: null

    implicitHeight: column.implicitHeight + 50 * ScreenScale.heightFactor

    DismissibleSheet {
        anchors.fill: parent
        navigator: root.navigator

        BottomSheetWrapper {
            width: root.width
            height: root.height

            ColumnLayout {
                id: column
                width: parent.width
                spacing: 8 * ScreenScale.heightFactor

                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: 8 * ScreenScale.heightFactor
                    text: root.sheet ? root.sheet.title : ""
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                    font.pixelSize: 17 * ScreenScale.fontFactor
                    horizontalAlignment: Text.AlignHCenter
                }
                Text {
                    objectName: "birthDateAge"
                    Layout.fillWidth: true
                    text: root.sheet ? root.sheet.ageText : ""
                    textFormat: Text.PlainText
                    color: "#0A84FF"
                    font.bold: true
                    font.pixelSize: 15 * ScreenScale.fontFactor
                    horizontalAlignment: Text.AlignHCenter
                }
                Row {
                    objectName: "birthDateWheels"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 130 * ScreenScale.heightFactor
                    // Wheels keep their order whatever the direction.
                    LayoutMirroring.enabled: false
                    LayoutMirroring.childrenInherit: true

                    PickerWheel {
                        width: parent.width * 0.25
                        height: parent.height
                        itemHeight: 130 / 3 * ScreenScale.heightFactor
                        items: root.sheet ? root.sheet.picker.dayItems : []
                        startIndex: root.sheet ? root.sheet.picker.dayIndex : 0
                        onTurned: index => { if (root.sheet) root.sheet.picker.selectDay(index) }
                    }
                    PickerWheel {
                        width: parent.width * 0.45
                        height: parent.height
                        itemHeight: 130 / 3 * ScreenScale.heightFactor
                        items: root.sheet ? root.sheet.picker.monthItems : []
                        startIndex: root.sheet ? root.sheet.picker.monthIndex : 0
                        onTurned: index => { if (root.sheet) root.sheet.picker.selectMonth(index) }
                    }
                    PickerWheel {
                        width: parent.width * 0.3
                        height: parent.height
                        itemHeight: 130 / 3 * ScreenScale.heightFactor
                        items: root.sheet ? root.sheet.picker.yearItems : []
                        startIndex: root.sheet ? root.sheet.picker.yearIndex : 0
                        onTurned: index => { if (root.sheet) root.sheet.picker.selectYear(index) }
                    }
                }
            }
        }
    }
}
