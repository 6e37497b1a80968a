pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvella

// The time-of-day sheet in text entry: the title, an hour and a minute field
// and, where the locale uses them, AM and PM; cancel and confirm below. The
// model holds the typed values and decides whether confirm may go.
Item {
    id: root
    objectName: "timeOfDayPickerSheet"

    property TimeOfDayPickerModel picker: null
    property QtObject navigator: null
    property string title: ""

    implicitHeight: 280 * ScreenScale.heightFactor

    DismissibleSheet {
        id: sheet
        anchors.fill: parent
        navigator: root.navigator

        Rectangle {
            width: root.width
            height: root.height
            radius: 20 * ScreenScale.radiusFactor
            color: root.picker ? root.picker.sheetColor : "#2D2D68"

            ColumnLayout {
                anchors.fill: parent
                anchors.leftMargin: 30 * ScreenScale.widthFactor
                anchors.rightMargin: 30 * ScreenScale.widthFactor
                anchors.topMargin: 15 * ScreenScale.heightFactor
                anchors.bottomMargin: 15 * ScreenScale.heightFactor
                spacing: 20 * ScreenScale.heightFactor

                PickerHeader {
                    Layout.fillWidth: true
                    title: root.title
                }

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 10 * ScreenScale.widthFactor
                    // Hour and minute stay in this order in every direction.
                    LayoutMirroring.enabled: false
                    LayoutMirroring.childrenInherit: true

                    Rectangle {
                        Layout.preferredWidth: 90 * ScreenScale.widthFactor
                        Layout.preferredHeight: 70 * ScreenScale.heightFactor
                        radius: 10 * ScreenScale.radiusFactor
                        color: root.picker ? root.picker.fieldColor : "transparent"
                        TextInput {
                            id: hourInput
                            objectName: "timeHourField"
                            anchors.fill: parent
                            horizontalAlignment: TextInput.AlignHCenter
                            verticalAlignment: TextInput.AlignVCenter
                            color: "white"
                            font.pixelSize: 36 * ScreenScale.fontFactor
                            inputMethodHints: Qt.ImhDigitsOnly
                            maximumLength: 2
                            text: root.picker ? root.picker.hourText : ""
                            onTextEdited: if (root.picker) root.picker.setHourText(text)
                        }
                    }
                    Text {
                        text: ":"
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 36 * ScreenScale.fontFactor
                    }
                    Rectangle {
                        Layout.preferredWidth: 90 * ScreenScale.widthFactor
                        Layout.preferredHeight: 70 * ScreenScale.heightFactor
                        radius: 10 * ScreenScale.radiusFactor
                        color: root.picker ? root.picker.fieldColor : "transparent"
                        TextInput {
                            objectName: "timeMinuteField"
                            anchors.fill: parent
                            horizontalAlignment: TextInput.AlignHCenter
                            verticalAlignment: TextInput.AlignVCenter
                            color: "white"
                            font.pixelSize: 36 * ScreenScale.fontFactor
                            inputMethodHints: Qt.ImhDigitsOnly
                            maximumLength: 2
                            text: root.picker ? root.picker.minuteText : ""
                            onTextEdited: if (root.picker) root.picker.setMinuteText(text)
                        }
                    }
                    ColumnLayout {
                        visible: !!root.picker && root.picker.uses12Hour
                        spacing: 4 * ScreenScale.heightFactor
                        Repeater {
                            model: 2
                            delegate: Rectangle {
                                id: period
                                required property int index
                                readonly property bool pm: index === 1
                                readonly property bool selected: !!root.picker && root.picker.isPm === period.pm
                                objectName: period.pm ? "timePmButton" : "timeAmButton"
                                Layout.preferredWidth: 56 * ScreenScale.widthFactor
                                Layout.preferredHeight: 33 * ScreenScale.heightFactor
                                radius: 8 * ScreenScale.radiusFactor
                                color: !root.picker ? "transparent"
                                       : period.selected ? root.picker.selectedPeriodColor : root.picker.fieldColor
                                Text {
                                    anchors.centerIn: parent
                                    text: !root.picker ? "" : period.pm ? root.picker.pmText : root.picker.amText
                                    textFormat: Text.PlainText
                                    color: "white"
                                }
                                TapHandler { onTapped: if (root.picker) root.picker.setPm(period.pm) }
                            }
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10 * ScreenScale.widthFactor
                    ActionButton {
                        objectName: "timeCancel"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44 * ScreenScale.heightFactor
                        title: Translations.current.text("cancel")
                        color: "transparent"
                        onClicked: sheet.dismissal.close()
                    }
                    ActionButton {
                        objectName: "timeConfirm"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44 * ScreenScale.heightFactor
                        title: Translations.current.text("confirm")
                        disabled: !root.picker || !root.picker.valid
                        onClicked: {
                            if (root.picker && root.picker.confirm())
                                sheet.dismissal.close()
                        }
                    }
                }
            }
        }
    }
}
