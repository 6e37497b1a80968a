import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The calorie goal editor: the title, the focused number field with its
// suffix, the minimum line and Save; the sheet rides above the keyboard.
Item {
    id: root
    objectName: "calorieGoalSheet"
    property CalorieGoalSheetModel sheet: null
    property QtObject navigator: null
    readonly property SheetDragDismissal closer: SheetDragDismissal {
        navigator: root.navigator
    }
    implicitHeight: column.implicitHeight + 40 * ScreenScale.heightFactor + keyboard.padding

    AvoidTheKeyboard {
        id: keyboard
        anchors.fill: parent
        BottomSheetWrapper {
            anchors.fill: parent
            showHandle: false
            ColumnLayout {
                id: column
                width: parent.width
                spacing: 12 * ScreenScale.heightFactor
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 16 * ScreenScale.heightFactor
                    text: root.sheet ? root.sheet.title : ""
                    textFormat: Text.PlainText
                    color: AppTheme.onSurface
                    font.bold: true
                    font.pixelSize: 17 * ScreenScale.fontFactor
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 8 * ScreenScale.widthFactor
                    TextField {
                        id: field
                        objectName: "calorieGoalField"
                        Layout.preferredWidth: 160 * ScreenScale.widthFactor
                        horizontalAlignment: Text.AlignHCenter
                        color: AppTheme.onSurface
                        font.pixelSize: 22 * ScreenScale.fontFactor
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        text: root.sheet ? root.sheet.initialText : ""
                        onActiveFocusChanged: if (field.activeFocus) field.selectAll()
                        Component.onCompleted: field.forceActiveFocus()
                        background: FormFieldBackground { focused: field.activeFocus }
                    }
                    Text {
                        text: root.sheet ? root.sheet.suffix : ""
                        textFormat: Text.PlainText
                        color: AppTheme.onSurface
                        opacity: 0.6
                        font.pixelSize: 16 * ScreenScale.fontFactor
                    }
                }
                Text {
                    objectName: "calorieGoalMinimum"
                    Layout.alignment: Qt.AlignHCenter
                    text: root.sheet ? root.sheet.minimumText : ""
                    textFormat: Text.PlainText
                    color: AppTheme.onSurface
                    opacity: 0.6
                    font.pixelSize: 13 * ScreenScale.fontFactor
                }
                ActionButton {
                    objectName: "calorieGoalSave"
                    Layout.fillWidth: true
                    Layout.leftMargin: 20 * ScreenScale.widthFactor
                    Layout.rightMargin: 20 * ScreenScale.widthFactor
                    title: root.sheet ? root.sheet.saveTitle : ""
                    onClicked: if (root.sheet && root.sheet.submit(field.text)) root.closer.close()
                }
                // Clear of the coach's button floating over the sheet's foot.
                Item { Layout.preferredHeight: 70 * ScreenScale.heightFactor }
            }
        }
    }
}
