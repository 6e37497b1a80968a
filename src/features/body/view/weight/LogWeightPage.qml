pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Korvella

// The log-weight sheet (0.7 of the screen, 0.4 to 0.95): the title, the
// date chip, the chosen weight with its change from the last entry, the
// wheel, the note chip or field, and save. The note chip grows the sheet to
// its largest size.
WeightSheetFrame {
    id: root
    objectName: "logWeightPage"
    required property LogWeightModel model
    navigator: root.model
    initialExtent: 0.7
    minExtent: 0.4
    maxExtent: 0.95
    backgroundColor: root.model.sheetColor

    Flickable {
        objectName: "logWeightScroll"
        anchors.fill: parent
        // Room below the button to scroll it clear of the frame's buttons.
        contentHeight: form.implicitHeight + 120 * ScreenScale.heightFactor
        clip: true
        Column {
            id: form
            width: parent.width
            spacing: 16 * ScreenScale.heightFactor

            Text {
                objectName: "logWeightTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.model.title
                textFormat: Text.PlainText
                color: "white"; font.bold: true; font.pixelSize: 20 * ScreenScale.fontFactor
            }
            Rectangle {
                objectName: "logWeightDateChip"
                anchors.horizontalCenter: parent.horizontalCenter
                width: chipRow.implicitWidth + 24 * ScreenScale.widthFactor
                height: 34 * ScreenScale.heightFactor
                radius: height / 2
                color: Qt.rgba(root.model.dateColor.r, root.model.dateColor.g, root.model.dateColor.b, 0.12)
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 6 * ScreenScale.widthFactor
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.calendarIcon.glyph; font.family: root.model.calendarIcon.family
                        font.pixelSize: root.model.calendarIcon.size * ScreenScale.fontFactor
                        color: root.model.dateColor
                    }
                    Text {
                        objectName: "logWeightDateLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.dateLabel
                        textFormat: Text.PlainText
                        color: root.model.dateColor; font.weight: Font.DemiBold; font.pixelSize: 14 * ScreenScale.fontFactor
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.chevronIcon.glyph; font.family: root.model.chevronIcon.family
                        font.pixelSize: root.model.chevronIcon.size * ScreenScale.fontFactor
                        color: root.model.dateColor
                    }
                }
                TapHandler { onTapped: root.model.pickDate() }
            }
            Text {
                objectName: "logWeightValue"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.model.valueText
                textFormat: Text.PlainText
                color: "white"; font.bold: true; font.pixelSize: 40 * ScreenScale.fontFactor
            }
            Text {
                objectName: "logWeightDelta"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.model.showDelta
                text: root.model.deltaText
                textFormat: Text.PlainText
                color: root.model.deltaColor; font.weight: Font.DemiBold; font.pixelSize: 15 * ScreenScale.fontFactor
            }
            AnimatedWeightPicker {
                id: picker
                objectName: "logWeightWheel"
                width: parent.width
                minValue: root.model.minValue
                maxValue: root.model.maxValue
                initialValue: root.model.initialValue
                showDifference: false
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
                objectName: "logWeightNoteChip"
                visible: !root.model.showNote
                anchors.horizontalCenter: parent.horizontalCenter
                width: noteRow.implicitWidth + 24 * ScreenScale.widthFactor
                height: 34 * ScreenScale.heightFactor
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.08)
                Row {
                    id: noteRow
                    anchors.centerIn: parent
                    spacing: 6 * ScreenScale.widthFactor
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.noteIcon.glyph; font.family: root.model.noteIcon.family
                        font.pixelSize: root.model.noteIcon.size * ScreenScale.fontFactor
                        color: Qt.rgba(1, 1, 1, 0.7)
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.addNoteText
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.7); font.pixelSize: 14 * ScreenScale.fontFactor
                    }
                }
                TapHandler {
                    onTapped: {
                        root.model.openNote()
                        root.controller.animateTo(root.model.noteExtent, root.model.noteGrowMs)
                        noteField.forceActiveFocus()
                    }
                }
            }
            TextArea {
                id: noteField
                objectName: "logWeightNoteField"
                visible: root.model.showNote
                x: 20 * ScreenScale.widthFactor
                width: parent.width - 40 * ScreenScale.widthFactor
                height: Math.max(implicitHeight, (font.pixelSize * 1.4) * root.model.noteLines + topPadding + bottomPadding)
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                placeholderText: root.model.noteHint
                placeholderTextColor: Qt.rgba(1, 1, 1, 0.35)
                color: "white"
                font.pixelSize: 14 * ScreenScale.fontFactor
                background: Rectangle { radius: 12; color: Qt.rgba(1, 1, 1, 0.06); border.width: 1; border.color: Qt.rgba(1, 1, 1, 0.12) }
                onTextChanged: {
                    if (text.length > root.model.noteMaxLength || lineCount > root.model.noteLines) {
                        root.model.noteText = text
                        text = root.model.noteText.split("\n").slice(0, root.model.noteLines).join("\n")
                        cursorPosition = text.length
                    } else {
                        root.model.noteText = text
                    }
                }
                Keys.onReturnPressed: event => { noteField.focus = false; event.accepted = true }
            }
            Rectangle {
                objectName: "logWeightSave"
                x: 20 * ScreenScale.widthFactor
                width: parent.width - 40 * ScreenScale.widthFactor
                height: 52 * ScreenScale.heightFactor
                radius: 16 * ScreenScale.radiusFactor
                color: root.model.accentColor
                Text {
                    objectName: "logWeightSaveText"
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
