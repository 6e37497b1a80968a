pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The weight-goal sheet (0.75 of the screen, 0.45 to 0.75): the title, the
// description, the chosen goal, the wheel marking the current weight with
// its difference line, and the button.
WeightSheetFrame {
    id: root
    objectName: "setWeightGoalPage"
    required property SetWeightGoalModel model
    navigator: root.model
    initialExtent: 0.75
    minExtent: 0.45
    maxExtent: 0.75
    backgroundColor: root.model.sheetColor

    Flickable {
        objectName: "setWeightGoalScroll"
        anchors.fill: parent
        contentHeight: form.implicitHeight + 40 * ScreenScale.heightFactor
        clip: true
        Column {
            id: form
            width: parent.width
            spacing: 16 * ScreenScale.heightFactor
            Text {
                objectName: "setWeightGoalTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.model.title
                textFormat: Text.PlainText
                color: "white"; font.bold: true; font.pixelSize: 20 * ScreenScale.fontFactor
            }
            Text {
                x: 24 * ScreenScale.widthFactor
                width: parent.width - 48 * ScreenScale.widthFactor
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.model.description
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.6); font.pixelSize: 14 * ScreenScale.fontFactor
            }
            Text {
                objectName: "setWeightGoalValue"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.model.goalText
                textFormat: Text.PlainText
                color: "white"; font.bold: true; font.pixelSize: 40 * ScreenScale.fontFactor
            }
            AnimatedWeightPicker {
                id: picker
                objectName: "setWeightGoalWheel"
                width: parent.width
                minValue: root.model.minValue
                maxValue: root.model.maxValue
                initialValue: root.model.initialValue
                referenceValue: root.model.currentWeight
                showDifference: true
                showSelectedValue: false
                unitLabel: root.model.wheelUnitLabel
                rightToLeft: root.LayoutMirroring.enabled
                selectedTickColor: root.model.accentColor
                majorTickColor: Qt.rgba(1, 1, 1, 0.7)
                subTickColor: Qt.rgba(1, 1, 1, 0.5)
                minorTickColor: Qt.rgba(1, 1, 1, 0.3)
                majorLabelColor: Qt.rgba(1, 1, 1, 0.6)
                Connections {
                    target: picker.wheel
                    function onValueSelected(value) { root.model.setSelectedValue(value) }
                }
            }
            Rectangle {
                objectName: "setWeightGoalSave"
                x: 20 * ScreenScale.widthFactor
                width: parent.width - 40 * ScreenScale.widthFactor
                height: 52 * ScreenScale.heightFactor
                radius: 16 * ScreenScale.radiusFactor
                color: root.model.accentColor
                Text {
                    anchors.centerIn: parent
                    text: root.model.saved ? root.model.checkIcon.glyph : root.model.saveText
                    font.family: root.model.saved ? root.model.checkIcon.family : Qt.application.font.family
                    textFormat: Text.PlainText
                    color: "white"; font.bold: true; font.pixelSize: 17 * ScreenScale.fontFactor
                }
                TapHandler { enabled: !root.model.saved; onTapped: root.model.save() }
            }
        }
    }
}
