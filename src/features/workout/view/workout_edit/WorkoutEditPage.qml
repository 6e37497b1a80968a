pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvella

// The workout edit sheet: the title, the AI text box for a free instruction,
// and the target muscles (with a chip per category), equipment profile and
// duration buttons. What each control can do is the holder's: a control the
// coach cannot take now is shown disabled.
Item {
    id: root
    objectName: "workoutEditPage"
    required property WorkoutEditCubit cubit
    property AiTextBoxCubit textBox: null
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        navigator: root.cubit as QtObject
    }

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    DraggableSheet {
        id: sheet
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: 0.9
        minExtent: 0.8

        BottomSheetWrapper {
            anchors.fill: parent
            Flickable {
                anchors.fill: parent
                contentHeight: column.implicitHeight
                clip: true
                ColumnLayout {
                    id: column
                    width: parent.width
                    spacing: 0
                    Item { Layout.preferredHeight: 20 }
                    Text {
                        objectName: "workoutEditTitle"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: Translations.current.text("edit_workout_with_ai")
                        textFormat: Text.PlainText
                        color: "white"
                        font.bold: true
                        font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
                    }
                    Item { Layout.preferredHeight: 12 }
                    // Loaded by address: this version cannot make a bound
                    // inline component from a Loader.
                    Loader {
                        id: textBoxLoader
                        objectName: "workoutEditTextBox"
                        Layout.fillWidth: true
                        Layout.leftMargin: 15 * ScreenScale.widthFactor
                        Layout.rightMargin: 15 * ScreenScale.widthFactor
                        readonly property AiTextBoxCubit holder: root.textBox
                        enabled: root.cubit.instructionsEnabled
                        opacity: enabled ? 1 : 0.4
                        function show() {
                            if (textBoxLoader.holder === null) textBoxLoader.source = ""
                            else textBoxLoader.setSource("qrc:/qt/qml/Korvella/ui/ai_text_box/AITextBox.qml",
                                                         {"holder": textBoxLoader.holder})
                        }
                        onHolderChanged: textBoxLoader.show()
                        Component.onCompleted: textBoxLoader.show()
                    }
                    Item { Layout.preferredHeight: 20 }
                    SettingButton {
                        objectName: "targetMusclesButton"
                        Layout.fillWidth: true
                        Layout.leftMargin: 15 * ScreenScale.widthFactor
                        Layout.rightMargin: 15 * ScreenScale.widthFactor
                        title: Translations.current.text("target_muscles")
                        valueText: root.cubit.noneSelected ? Translations.current.text("none_selected") : ""
                        enabled: root.cubit.musclesEnabled
                        opacity: enabled ? 1 : 0.4
                        onClicked: root.cubit.openMuscleSelector()
                    }
                    // Centred: as wide as its chips in one line, up to the
                    // column's width less the margins, wrapping beyond.
                    Flow {
                        id: chipFlow
                        objectName: "muscleChips"
                        readonly property real naturalWidth: {
                            let width = 0
                            for (let i = 0; i < chipRepeater.count; ++i) {
                                const item = chipRepeater.itemAt(i)
                                if (item) width += item.width + (i > 0 ? chipFlow.spacing : 0)
                            }
                            return width
                        }
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: Math.min(column.width - 30, chipFlow.naturalWidth)
                        Layout.topMargin: 8 * ScreenScale.heightFactor
                        spacing: 8
                        Repeater {
                            id: chipRepeater
                            model: root.cubit.muscleChips
                            delegate: Rectangle {
                                id: chip
                                required property var modelData
                                radius: 20 * ScreenScale.radiusFactor
                                color: Qt.rgba(AppTheme.primary.r, AppTheme.primary.g, AppTheme.primary.b, 0.2)
                                implicitWidth: chipRow.implicitWidth + 10 * ScreenScale.widthFactor
                                implicitHeight: 34 * ScreenScale.heightFactor
                                Row {
                                    id: chipRow
                                    anchors.verticalCenter: parent.verticalCenter
                                    x: 2 * ScreenScale.widthFactor
                                    spacing: 5 * ScreenScale.widthFactor
                                    MuscleIcon {
                                        width: 30 * ScreenScale.widthFactor
                                        height: 30 * ScreenScale.widthFactor
                                        primaryMuscles: [chip.modelData.category]
                                        cornerRadius: 20
                                    }
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: chip.modelData.label
                                        textFormat: Text.PlainText
                                        color: AppTheme.primary
                                        font.bold: true
                                    }
                                }
                            }
                        }
                    }
                    Item { Layout.preferredHeight: 20 }
                    SettingButton {
                        objectName: "equipmentProfileButton"
                        Layout.fillWidth: true
                        Layout.leftMargin: 15 * ScreenScale.widthFactor
                        Layout.rightMargin: 15 * ScreenScale.widthFactor
                        title: Translations.current.text("equipment_profile")
                        valueText: root.cubit.equipmentProfileName
                        enabled: root.cubit.equipmentEnabled
                        opacity: enabled ? 1 : 0.4
                        onClicked: root.cubit.openEquipmentProfiles()
                    }
                    Item { Layout.preferredHeight: 20 }
                    SettingButton {
                        objectName: "durationButton"
                        Layout.fillWidth: true
                        Layout.leftMargin: 15 * ScreenScale.widthFactor
                        Layout.rightMargin: 15 * ScreenScale.widthFactor
                        title: Translations.current.text("duration")
                        valueText: root.cubit.durationText
                        enabled: root.cubit.durationEnabled
                        opacity: enabled ? 1 : 0.4
                        onClicked: root.cubit.openDurationSelection()
                    }
                    Item { Layout.preferredHeight: 150 }
                }
            }
        }
    }
}
