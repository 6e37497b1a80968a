import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The plan settings: a sheet at 85 % of the window's height that closes when
// dragged down to 50 %. The title (with the plans list's menu button for a
// dynamic plan), the name field, and per plan type the dynamic plan's
// paragraphs, workout days and target muscles, the periodized plan's
// progression switch, then the equipment profile, difficulty and goal.
Item {
    id: root
    objectName: "workoutPlanSettingsPage"
    required property WorkoutPlanSettingsCubit cubit
    readonly property WorkoutBankIcons icons: WorkoutBankIcons {}
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        // The linter does not see the holder's templated base as the QObject it is.
        // qmllint disable
        navigator: root.cubit
        // qmllint enable
    }

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    DraggableSheet {
        id: sheet
        objectName: "workoutPlanSettingsSheet"
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: 0.85
        minExtent: 0.5
        maxExtent: 0.85

        BottomSheetWrapper {
            anchors.fill: parent

            Flickable {
                id: scroll
                anchors.fill: parent
                contentHeight: column.implicitHeight + 100 * ScreenScale.heightFactor
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                ColumnLayout {
                    id: column
                    width: scroll.width
                    spacing: 15 * ScreenScale.heightFactor

                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 36 * ScreenScale.heightFactor
                        Text {
                            objectName: "workoutPlanSettingsTitle"
                            anchors.centerIn: parent
                            text: Translations.current.text("workout_plan_settings")
                            textFormat: Text.PlainText
                            color: "white"
                            font.bold: true
                            font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
                        }
                        Text {
                            objectName: "workoutPlansMenuButton"
                            visible: root.cubit.isDynamic
                            anchors.left: parent.left
                            anchors.leftMargin: 20 * ScreenScale.widthFactor
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.icons.menu.glyph
                            font.family: root.icons.menu.family
                            font.weight: root.icons.menu.weight
                            font.pixelSize: root.icons.menu.size * ScreenScale.fontFactor
                            color: "white"
                            MouseArea {
                                anchors.fill: parent
                                anchors.margins: -10
                                onClicked: root.cubit.openPlans()
                            }
                        }
                    }

                    TextField {
                        id: nameField
                        objectName: "workoutPlanNameField"
                        visible: root.cubit.hasPlan
                        Layout.fillWidth: true
                        Layout.leftMargin: 20 * ScreenScale.widthFactor
                        Layout.rightMargin: 20 * ScreenScale.widthFactor
                        horizontalAlignment: TextInput.AlignHCenter
                        placeholderText: Translations.current.text("workout_plan_name")
                        inputMethodHints: Qt.ImhNoPredictiveText
                        color: "white"
                        font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                        // Prefilled once; later the field keeps what was typed.
                        Component.onCompleted: nameField.text = root.cubit.initialName
                        onAccepted: root.cubit.updateWorkoutPlanName(nameField.text)
                        background: Rectangle {
                            radius: 10 * ScreenScale.radiusFactor
                            color: ColorShades.lighten("#2D2D68", 0.2)
                        }
                    }

                    Text {
                        objectName: "dynamicPlanParagraphOne"
                        visible: root.cubit.isDynamic
                        Layout.fillWidth: true
                        Layout.leftMargin: 20 * ScreenScale.widthFactor
                        Layout.rightMargin: 20 * ScreenScale.widthFactor
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: Translations.current.text("dynamic_workout_plan_description_paragraph_one")
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.7)
                        font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
                    }
                    Text {
                        objectName: "dynamicPlanParagraphTwo"
                        visible: root.cubit.isDynamic
                        Layout.fillWidth: true
                        Layout.leftMargin: 20 * ScreenScale.widthFactor
                        Layout.rightMargin: 20 * ScreenScale.widthFactor
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: Translations.current.text("dynamic_workout_plan_description_paragraph_two")
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.7)
                        font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
                    }

                    SettingButton {
                        objectName: "workoutCycleButton"
                        visible: root.cubit.isDynamic
                        Layout.fillWidth: true
                        title: Translations.current.text("workout_cycle")
                        valueText: root.cubit.workoutCycleText
                    }
                    // The delegates read the page's ids, which qmllint cannot follow into them.
                    // qmllint disable unqualified
                    Repeater {
                        model: root.cubit.isDynamic ? root.cubit.workoutDays : null
                        delegate: RowLayout {
                            id: dayRow
                            objectName: "workoutDayRow"
                            required property string rowKey
                            required property string dayName
                            required property string reminderText
                            Layout.fillWidth: true
                            Layout.leftMargin: 30 * ScreenScale.widthFactor
                            Layout.rightMargin: 30 * ScreenScale.widthFactor
                            Text {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignLeft
                                text: dayRow.dayName
                                textFormat: Text.PlainText
                                color: "white"
                                font.bold: true
                                font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                            }
                            Rectangle {
                                objectName: "reminderButton"
                                Layout.preferredHeight: 30 * ScreenScale.heightFactor
                                Layout.preferredWidth: reminderRow.implicitWidth + 20 * ScreenScale.widthFactor
                                radius: 10 * ScreenScale.radiusFactor
                                color: ColorShades.lighten("#2D2D68", 0.2)
                                RowLayout {
                                    id: reminderRow
                                    anchors.centerIn: parent
                                    spacing: 5 * ScreenScale.widthFactor
                                    Text {
                                        text: root.icons.alarm.glyph
                                        font.family: root.icons.alarm.family
                                        font.weight: root.icons.alarm.weight
                                        font.pixelSize: root.icons.alarm.size * ScreenScale.fontFactor
                                        color: "white"
                                    }
                                    Text {
                                        objectName: "reminderText"
                                        text: dayRow.reminderText
                                        textFormat: Text.PlainText
                                        color: "white"
                                        font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
                                    }
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: root.cubit.changeReminder(dayRow.rowKey)
                                }
                            }
                        }
                    }

                    SettingButton {
                        objectName: "totalTargetMusclesButton"
                        visible: root.cubit.isDynamic
                        Layout.fillWidth: true
                        title: Translations.current.text("total_target_muscles")
                    }
                    Rectangle {
                        objectName: "editTargetMusclesButton"
                        visible: root.cubit.isDynamic
                        enabled: root.cubit.canAdjustPlan
                        opacity: enabled ? 1 : 0.5
                        Layout.fillWidth: true
                        Layout.leftMargin: 20 * ScreenScale.widthFactor
                        Layout.rightMargin: 20 * ScreenScale.widthFactor
                        Layout.preferredHeight: 44 * ScreenScale.heightFactor
                        radius: 10 * ScreenScale.radiusFactor
                        color: AppTheme.primary
                        Text {
                            anchors.centerIn: parent
                            text: Translations.current.text("edit")
                            textFormat: Text.PlainText
                            color: "white"
                            font.bold: true
                            font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.cubit.editTargetMuscles()
                        }
                    }
                    Flow {
                        objectName: "targetMuscleChips"
                        visible: root.cubit.isDynamic
                        Layout.fillWidth: true
                        Layout.leftMargin: 20 * ScreenScale.widthFactor
                        Layout.rightMargin: 20 * ScreenScale.widthFactor
                        spacing: 8
                        Repeater {
                            model: root.cubit.isDynamic ? root.cubit.targetMuscles : null
                            delegate: Rectangle {
                                id: chip
                                objectName: "targetMuscleChip"
                                required property string rowKey
                                required property string label
                                width: chipRow.implicitWidth + 16 * ScreenScale.widthFactor
                                height: chipRow.implicitHeight + 8 * ScreenScale.heightFactor
                                radius: 10 * ScreenScale.radiusFactor
                                color: ColorShades.lighten("#2D2D68", 0.2)
                                RowLayout {
                                    id: chipRow
                                    anchors.centerIn: parent
                                    spacing: 4 * ScreenScale.widthFactor
                                    MuscleIcon {
                                        primaryMuscles: [chip.rowKey]
                                        size: 24
                                        cornerRadius: 6
                                    }
                                    Text {
                                        text: chip.label
                                        textFormat: Text.PlainText
                                        color: "white"
                                        font.bold: true
                                        font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
                                    }
                                }
                            }
                        }
                    }

                    Item {
                        objectName: "automaticProgressionRow"
                        visible: root.cubit.isPeriodized
                        Layout.fillWidth: true
                        Layout.preferredHeight: 50 * ScreenScale.heightFactor
                        Rectangle {
                            anchors.fill: parent
                            anchors.leftMargin: 20 * ScreenScale.widthFactor
                            anchors.rightMargin: 20 * ScreenScale.widthFactor
                            radius: 10 * ScreenScale.radiusFactor
                            color: ColorShades.lighten("#2D2D68", 0.2)
                            MouseArea {
                                anchors.fill: parent
                                onClicked: root.cubit.toggleProgressionEnabled(!root.cubit.progressionEnabled)
                            }
                            Text {
                                anchors.left: parent.left
                                anchors.leftMargin: 15 * ScreenScale.widthFactor
                                anchors.verticalCenter: parent.verticalCenter
                                text: Translations.current.text("automatic_progression")
                                textFormat: Text.PlainText
                                color: "white"
                                font.bold: true
                                font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                            }
                            Switch {
                                objectName: "automaticProgressionSwitch"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                checked: root.cubit.progressionEnabled
                                onToggled: root.cubit.toggleProgressionEnabled(checked)
                            }
                        }
                    }

                    SettingButton {
                        objectName: "equipmentProfileButton"
                        visible: root.cubit.hasPlan
                        enabled: root.cubit.canAdjustPlan
                        opacity: enabled ? 1 : 0.5
                        Layout.fillWidth: true
                        title: Translations.current.text("equipment_profile")
                        valueText: root.cubit.equipmentProfileName
                        onClicked: root.cubit.openEquipmentProfiles()
                    }
                    SettingButton {
                        objectName: "difficultyButton"
                        visible: root.cubit.hasPlan
                        enabled: root.cubit.canAdjustPlan
                        opacity: enabled ? 1 : 0.5
                        Layout.fillWidth: true
                        title: Translations.current.text("difficulty")
                        valueText: root.cubit.difficultyText
                        onClicked: root.cubit.chooseDifficulty()
                    }
                    SettingButton {
                        objectName: "goalButton"
                        visible: root.cubit.hasPlan
                        enabled: root.cubit.canAdjustPlan
                        opacity: enabled ? 1 : 0.5
                        Layout.fillWidth: true
                        title: Translations.current.text("goal")
                        valueText: root.cubit.goalText
                        onClicked: root.cubit.chooseGoal()
                    }
                }
            }
        }
    }
}
