import QtQuick
import QtQuick.Layouts
import Korvella

// The target weight picker: the title, the weight wheel in the user's unit
// (with the gain or loss against the current weight) and Save.
Item {
    id: root
    objectName: "targetWeightSheet"
    property TargetWeightSheetModel sheet: null
    property QtObject navigator: null
    readonly property SheetDragDismissal closer: SheetDragDismissal {
        navigator: root.navigator
    }
    implicitHeight: column.implicitHeight + 40 * ScreenScale.heightFactor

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
            AnimatedWeightPicker {
                id: picker
                objectName: "targetWeightPicker"
                Layout.fillWidth: true
                minValue: root.sheet ? root.sheet.minValue : 30
                maxValue: root.sheet ? root.sheet.maxValue : 200
                initialValue: root.sheet ? root.sheet.startValue : 70
                referenceValue: root.sheet ? root.sheet.referenceValue : NaN
                showDifference: true
                unitLabel: root.sheet ? root.sheet.unitLabel : ""
                rightToLeft: root.LayoutMirroring.enabled
                selectedValueColor: AppTheme.onSurface
                Connections {
                    target: picker.wheel
                    function onSelectedIndexChanged() {
                        if (root.sheet && picker.wheel.selectedIndex >= 0) root.sheet.selected(picker.wheel.selectedValue)
                    }
                }
            }
            ActionButton {
                objectName: "targetWeightSave"
                Layout.fillWidth: true
                Layout.leftMargin: 20 * ScreenScale.widthFactor
                Layout.rightMargin: 20 * ScreenScale.widthFactor
                title: root.sheet ? root.sheet.saveTitle : ""
                onClicked: {
                    root.sheet.save()
                    root.closer.close()
                }
            }
            // Clear of the coach's button floating over the sheet's foot.
            Item { Layout.preferredHeight: 70 * ScreenScale.heightFactor }
        }
    }
}
