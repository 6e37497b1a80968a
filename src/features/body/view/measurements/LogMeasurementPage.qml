pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The log measurement sheet: a draggable sheet (0.6 of the screen, 0.45 to
// 0.9, snapping to 0.6 and 0.9, closed at its minimum) that grows to its
// maximum each time the keyboard appears. The form is the model's: the
// chips of the tracked types, the instruction, the value field, save and,
// in batch mode, the progress dots and skip.
Item {
    id: root
    objectName: "logMeasurementPage"
    required property LogMeasurementModel model
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        navigator: root.model
    }

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    KeyboardAvoidance {
        id: keyboard
        onLiftChanged: {
            if (root.model.keyboardChanged(keyboard.keyboardShown))
                sheet.controller.animateTo(0.95, 250)
        }
    }

    Connections {
        target: root.model
        function onScrollToSelected(animated) { root.scrollChips(animated) }
    }

    // After the first frame the chips jump to the selected one.
    function jumpToSelectedChip() { root.scrollChips(false) }
    function scrollChips(animated) {
        const target = root.model.scrollTarget(Math.max(0, chipList.contentWidth - chipList.width))
        if (target < 0) return
        chipScroll.stop()
        if (animated) {
            chipScroll.to = target
            chipScroll.start()
        } else {
            chipList.contentX = target
        }
    }
    NumberAnimation { id: chipScroll; target: chipList; property: "contentX"; duration: 300; easing.type: Easing.OutCubic }

    DraggableSheet {
        id: sheet
        objectName: "logMeasurementSheet"
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: root.model.initialExtent
        minExtent: root.model.minExtent
        maxExtent: root.model.maxExtent
        snapSizes: root.model.snapSizes

        BottomSheetWrapper {
            anchors.fill: parent
            backgroundColor: "#2D2D68"

            Flickable {
                anchors.fill: parent
                contentHeight: form.implicitHeight + keyboard.keyboardInset + 40
                clip: true
                Column {
                    id: form
                    width: parent.width
                    spacing: 16 * ScreenScale.heightFactor

                    Text {
                        objectName: "logMeasurementTitle"
                        x: 20 * ScreenScale.widthFactor
                        text: root.model.title
                        color: "white"; font.bold: true; font.pixelSize: 20 * ScreenScale.fontFactor
                    }
                    Row {
                        objectName: "logMeasurementProgress"
                        visible: root.model.showProgress
                        x: 20 * ScreenScale.widthFactor
                        spacing: 6 * ScreenScale.widthFactor
                        Repeater {
                            model: root.model.dots
                            delegate: Rectangle {
                                required property var modelData
                                width: 8; height: 8; radius: 4
                                color: modelData.color
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                        Text {
                            objectName: "logMeasurementProgressText"
                            text: root.model.progressText
                            color: Qt.rgba(1, 1, 1, 0.6); font.pixelSize: 12 * ScreenScale.fontFactor
                        }
                    }
                    ListView {
                        id: chipList
                        objectName: "logMeasurementChips"
                        width: parent.width
                        height: 36 * ScreenScale.heightFactor
                        orientation: ListView.Horizontal
                        spacing: 8 * ScreenScale.widthFactor
                        leftMargin: 20 * ScreenScale.widthFactor
                        rightMargin: 20 * ScreenScale.widthFactor
                        model: root.model.chips
                        Timer { interval: 0; running: true; onTriggered: root.jumpToSelectedChip() }
                        delegate: Rectangle {
                            id: chip
                            required property var modelData
                            required property int index
                            objectName: "logMeasurementChip_" + modelData.key
                            height: chipList.height
                            width: chipRow.implicitWidth + 24 * ScreenScale.widthFactor
                            radius: height / 2
                            color: modelData.selected ? Qt.rgba(modelData.color.r, modelData.color.g, modelData.color.b, 0.2) : Qt.rgba(1, 1, 1, 0.05)
                            border.color: modelData.selected ? Qt.rgba(modelData.color.r, modelData.color.g, modelData.color.b, 0.4) : "transparent"
                            Behavior on color { ColorAnimation { duration: 200 } }
                            Row {
                                id: chipRow
                                anchors.centerIn: parent
                                spacing: 6 * ScreenScale.widthFactor
                                Image {
                                    visible: chip.modelData.hasPicture
                                    source: chip.modelData.picture
                                    width: 16 * ScreenScale.widthFactor; height: width
                                    sourceSize.width: 64; sourceSize.height: 64
                                    opacity: chip.modelData.selected ? 1 : 0.4
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                                Text {
                                    text: chip.modelData.name
                                    color: chip.modelData.selected ? "white" : Qt.rgba(1, 1, 1, 0.5)
                                    font.pixelSize: 13 * ScreenScale.fontFactor
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                            }
                            TapHandler { onTapped: root.model.selectChip(chip.index) }
                        }
                    }
                    Rectangle {
                        objectName: "logMeasurementInstruction"
                        x: 20 * ScreenScale.widthFactor
                        width: parent.width - 40 * ScreenScale.widthFactor
                        height: instructionRow.implicitHeight + 20 * ScreenScale.heightFactor
                        radius: 12
                        color: Qt.rgba(root.model.regionColor.r, root.model.regionColor.g, root.model.regionColor.b, 0.08)
                        border.color: Qt.rgba(root.model.regionColor.r, root.model.regionColor.g, root.model.regionColor.b, 0.15)
                        RowLayout {
                            id: instructionRow
                            anchors.fill: parent
                            anchors.margins: 10 * ScreenScale.widthFactor
                            spacing: 8
                            Text { Layout.alignment: Qt.AlignTop; text: "\uf05a"; font.family: "Font Awesome 6 Free"; font.weight: 900; color: root.model.regionColor; font.pixelSize: 14 * ScreenScale.fontFactor }
                            Text {
                                objectName: "logMeasurementInstructionText"
                                Layout.fillWidth: true
                                wrapMode: Text.Wrap
                                text: root.model.instruction
                                color: Qt.rgba(1, 1, 1, 0.75); font.pixelSize: 13 * ScreenScale.fontFactor
                            }
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 8
                        TextField {
                            id: valueField
                            objectName: "logMeasurementValue"
                            width: 120 * ScreenScale.widthFactor
                            horizontalAlignment: Text.AlignHCenter
                            font.pixelSize: 32 * ScreenScale.fontFactor
                            font.bold: true
                            color: "white"
                            placeholderText: root.model.hint
                            placeholderTextColor: root.model.hasPrevious ? Qt.rgba(1, 1, 1, 0.25) : Qt.rgba(1, 1, 1, 0.15)
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            focus: true
                            text: root.model.text
                            onTextEdited: root.model.text = valueField.text
                            onAccepted: root.model.save()
                            background: Item {}
                            Component.onCompleted: valueField.forceActiveFocus()
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.model.unitSymbol
                            color: Qt.rgba(1, 1, 1, 0.5); font.pixelSize: 18 * ScreenScale.fontFactor
                        }
                    }
                    Text {
                        objectName: "logMeasurementLast"
                        visible: root.model.hasPrevious
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.model.lastText
                        color: Qt.rgba(1, 1, 1, 0.4); font.pixelSize: 13 * ScreenScale.fontFactor
                    }
                    Rectangle {
                        objectName: "logMeasurementSave"
                        x: 20 * ScreenScale.widthFactor
                        width: parent.width - 40 * ScreenScale.widthFactor
                        height: 52 * ScreenScale.heightFactor
                        radius: height / 2
                        color: root.model.justSaved ? "#4AD9A0" : "#007AFF"
                        Text {
                            anchors.centerIn: parent
                            text: root.model.justSaved ? "\uf00c" : root.model.saveText
                            font.family: root.model.justSaved ? "Font Awesome 6 Free" : valueField.font.family
                            font.weight: root.model.justSaved ? 900 : Font.DemiBold
                            color: "white"; font.pixelSize: 16 * ScreenScale.fontFactor
                        }
                        TapHandler { enabled: !root.model.justSaved; onTapped: root.model.save() }
                    }
                    Text {
                        objectName: "logMeasurementSkip"
                        visible: root.model.batchMode
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.model.skipText
                        color: Qt.rgba(1, 1, 1, 0.6); font.pixelSize: 14 * ScreenScale.fontFactor
                        TapHandler { onTapped: root.model.skip() }
                    }
                }
            }
        }
    }
}
