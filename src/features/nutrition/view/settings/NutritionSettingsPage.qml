pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The nutrition plan settings: the plan card with its editors, the source
// of the calorie goal, the workout-calories switch, the eating style, the
// macronutrient card and the coach's regenerate button. Without a plan only
// the regenerate button shows.
Rectangle {
    id: root
    objectName: "nutritionSettingsPage"
    required property NutritionSettingsCubit cubit
    color: AppTheme.background

    Text {
        id: title
        objectName: "nutritionSettingsTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14 * ScreenScale.heightFactor
        text: Translations.current.text("nutrition_plan_settings")
        textFormat: Text.PlainText
        color: AppTheme.onSurface
        font.bold: true
        font.pixelSize: 18 * ScreenScale.fontFactor
    }

    Flickable {
        anchors.top: title.bottom
        anchors.topMargin: 14 * ScreenScale.heightFactor
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: content.implicitHeight + 150 * ScreenScale.heightFactor
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: content
            x: 16 * ScreenScale.widthFactor
            width: parent.width - 32 * ScreenScale.widthFactor
            spacing: 16 * ScreenScale.heightFactor

            Rectangle {
                objectName: "planCard"
                visible: root.cubit.hasPlan
                Layout.fillWidth: true
                implicitHeight: planColumn.implicitHeight + 16 * ScreenScale.heightFactor
                radius: 16 * ScreenScale.radiusFactor
                color: ColorShades.lighten(AppTheme.background, 0.06)
                ColumnLayout {
                    id: planColumn
                    x: 16 * ScreenScale.widthFactor
                    y: 8 * ScreenScale.heightFactor
                    width: parent.width - 32 * ScreenScale.widthFactor
                    spacing: 0
                    PlanStackRow {
                        objectName: "calorieGoalRow"
                        Layout.fillWidth: true
                        title: Translations.current.text("daily_calorie_goal")
                        value: root.cubit.calorieGoalText
                        valueColor: root.cubit.valueColor
                        onTapped: root.cubit.calorieGoalTapped()
                    }
                    Text {
                        Layout.fillWidth: true
                        text: Translations.current.text("calorie_goal_source_explanation")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: AppTheme.onSurface
                        opacity: 0.55
                        font.pixelSize: 12 * ScreenScale.fontFactor
                    }
                    ToolButton {
                        objectName: "calorieGoalSource"
                        contentItem: Text {
                            text: Translations.current.text("source")
                            textFormat: Text.PlainText
                            color: root.cubit.valueColor
                            font.pixelSize: 13 * ScreenScale.fontFactor
                        }
                        onClicked: root.cubit.sourceTapped()
                    }
                    Rectangle { Layout.fillWidth: true; height: 1; color: AppTheme.onSurface; opacity: 0.15 }
                    PlanStackRow {
                        objectName: "overallGoalRow"
                        Layout.fillWidth: true
                        title: Translations.current.text("overall_goal")
                        value: root.cubit.goalText
                        valueColor: root.cubit.valueColor
                        onTapped: root.cubit.goalTapped()
                    }
                    Rectangle { Layout.fillWidth: true; height: 1; color: AppTheme.onSurface; opacity: 0.15 }
                    PlanStackRow {
                        objectName: "activityLevelRow"
                        Layout.fillWidth: true
                        title: Translations.current.text("activity_level")
                        value: root.cubit.activityText
                        valueColor: root.cubit.valueColor
                        onTapped: root.cubit.activityLevelTapped()
                    }
                    Rectangle {
                        visible: root.cubit.showsTargetWeight
                        Layout.fillWidth: true; height: 1; color: AppTheme.onSurface; opacity: 0.15
                    }
                    PlanStackRow {
                        objectName: "targetWeightRow"
                        visible: root.cubit.showsTargetWeight
                        Layout.fillWidth: true
                        title: Translations.current.text("target_weight")
                        value: root.cubit.targetWeightText
                        valueColor: root.cubit.valueColor
                        onTapped: root.cubit.targetWeightTapped()
                    }
                }
            }

            Rectangle {
                objectName: "workoutCaloriesRow"
                visible: root.cubit.hasPlan
                Layout.fillWidth: true
                implicitHeight: 56 * ScreenScale.heightFactor
                radius: 16 * ScreenScale.radiusFactor
                color: ColorShades.lighten(AppTheme.background, 0.06)
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 16 * ScreenScale.widthFactor
                    anchors.right: workoutSwitch.left
                    anchors.rightMargin: 12 * ScreenScale.widthFactor
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: Translations.current.text("include_workout_calories")
                    textFormat: Text.PlainText
                    color: AppTheme.onSurface
                    font.bold: true
                    font.pixelSize: 15 * ScreenScale.fontFactor
                }
                PlanSwitch {
                    id: workoutSwitch
                    objectName: "includeWorkoutCaloriesSwitch"
                    anchors.right: parent.right
                    anchors.rightMargin: 16 * ScreenScale.widthFactor
                    anchors.verticalCenter: parent.verticalCenter
                    checked: root.cubit.includeWorkoutCalories
                    onToggled: root.cubit.includeWorkoutCaloriesToggled(workoutSwitch.checked)
                }
            }

            Rectangle {
                objectName: "eatingStyleRow"
                visible: root.cubit.hasPlan
                Layout.fillWidth: true
                implicitHeight: 56 * ScreenScale.heightFactor
                radius: 16 * ScreenScale.radiusFactor
                color: ColorShades.lighten(AppTheme.background, 0.06)
                enabled: root.cubit.canOpenEatingStyle
                PlanStackRow {
                    anchors.fill: parent
                    anchors.leftMargin: 16 * ScreenScale.widthFactor
                    anchors.rightMargin: 12 * ScreenScale.widthFactor
                    title: Translations.current.text("eating_style")
                    value: root.cubit.eatingStyleText
                    valueColor: root.cubit.valueColor
                    onTapped: root.cubit.eatingStyleTapped()
                }
            }

            Rectangle {
                objectName: "macronutrientCard"
                visible: root.cubit.hasPlan
                Layout.fillWidth: true
                implicitHeight: macroColumn.implicitHeight + 32 * ScreenScale.heightFactor
                radius: 16 * ScreenScale.radiusFactor
                color: ColorShades.lighten(AppTheme.background, 0.06)
                ColumnLayout {
                    id: macroColumn
                    x: 16 * ScreenScale.widthFactor
                    y: 16 * ScreenScale.heightFactor
                    width: parent.width - 32 * ScreenScale.widthFactor
                    spacing: 10 * ScreenScale.heightFactor
                    Text {
                        text: Translations.current.text("macronutrients")
                        textFormat: Text.PlainText
                        color: AppTheme.onSurface
                        font.bold: true
                        font.pixelSize: 16 * ScreenScale.fontFactor
                    }
                    Rectangle {
                        objectName: "macroRatioRow"
                        Layout.fillWidth: true
                        implicitHeight: 48 * ScreenScale.heightFactor
                        radius: 12 * ScreenScale.radiusFactor
                        color: AppTheme.background
                        enabled: root.cubit.canOpenMacroRatio
                        Text {
                            objectName: "macroRatioName"
                            anchors.left: parent.left
                            anchors.leftMargin: 14 * ScreenScale.widthFactor
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.cubit.ratioName
                            textFormat: Text.PlainText
                            color: root.cubit.valueColor
                            font.bold: true
                            font.pixelSize: 15 * ScreenScale.fontFactor
                        }
                        Text {
                            anchors.right: parent.right
                            anchors.rightMargin: 10 * ScreenScale.widthFactor
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.LayoutMirroring.enabled ? "\ue5cb" : "\ue5cc"
                            font.family: "Material Icons"
                            font.pixelSize: 18 * ScreenScale.fontFactor
                            color: AppTheme.onSurface
                            textFormat: Text.PlainText
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.cubit.macroRatioTapped()
                        }
                    }
                    Text {
                        Layout.fillWidth: true
                        text: root.cubit.ratioDescription
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: AppTheme.onSurface
                        opacity: 0.55
                        font.pixelSize: 12 * ScreenScale.fontFactor
                    }
                    NutritionRatioChart {
                        objectName: "settingsRatioChart"
                        Layout.fillWidth: true
                        donutSections: root.cubit.donutSections
                        bars: root.cubit.macroBars
                    }
                }
            }

            ActionButton {
                objectName: "regenerateNutritionPlan"
                Layout.fillWidth: true
                title: Translations.current.text("regenerate_nutrition_plan")
                disabled: !root.cubit.canRegenerate
                onClicked: root.cubit.regenerateTapped()
            }
        }
    }
}
