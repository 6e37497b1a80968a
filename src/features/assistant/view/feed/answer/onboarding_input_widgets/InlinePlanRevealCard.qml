pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The new plans: the workout week, why the plan fits, and the daily calories
// with the three macro chips. Shows only; takes no input.
Rectangle {
    id: root

    required property InlinePlanRevealCardModel model

    implicitHeight: column.implicitHeight + 32 * ScreenScale.heightFactor
    radius: 16 * ScreenScale.widthFactor
    color: Qt.rgba(0.176, 0.176, 0.408, 0.6)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.08)
    opacity: 0
    scale: 0.95

    ParallelAnimation {
        running: true
        NumberAnimation { target: root; property: "opacity"; to: 1; duration: 400 }
        NumberAnimation { target: root; property: "scale"; to: 1; duration: 400; easing.type: Easing.OutCubic }
    }

    component SectionHeader: Row {
        id: header
        property string icon
        property string title
        spacing: 6 * ScreenScale.widthFactor
        Text {
            text: header.icon
            textFormat: Text.PlainText
            color: "#007AFF"
            font.pixelSize: 16 * ScreenScale.fontFactor
        }
        Text {
            text: header.title
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 14 * ScreenScale.fontFactor
            font.weight: Font.Bold
        }
    }

    component DayChip: Rectangle {
        id: dayChip
        property string label
        implicitWidth: chipText.implicitWidth + 20 * ScreenScale.widthFactor
        implicitHeight: chipText.implicitHeight + 8 * ScreenScale.heightFactor
        radius: 8 * ScreenScale.widthFactor
        color: Qt.rgba(0, 0.478, 1, 0.2)
        Text {
            id: chipText
            anchors.centerIn: parent
            text: dayChip.label
            textFormat: Text.PlainText
            color: "#007AFF"
            font.pixelSize: 11 * ScreenScale.fontFactor
            font.weight: Font.DemiBold
        }
    }

    component MacroChip: Rectangle {
        id: macro
        property int grams
        property string name
        property color tint
        height: macroColumn.implicitHeight + 16 * ScreenScale.heightFactor
        radius: 10 * ScreenScale.widthFactor
        color: Qt.rgba(macro.tint.r, macro.tint.g, macro.tint.b, 0.12)
        border.width: 1
        border.color: Qt.rgba(macro.tint.r, macro.tint.g, macro.tint.b, 0.25)
        Column {
            id: macroColumn
            anchors.centerIn: parent
            spacing: 2 * ScreenScale.heightFactor
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: String(macro.grams) + "g"
                textFormat: Text.PlainText
                color: macro.tint
                font.pixelSize: 15 * ScreenScale.fontFactor
                font.weight: Font.Bold
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: macro.name
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.5)
                font.pixelSize: 10 * ScreenScale.fontFactor
                font.weight: Font.Medium
            }
        }
    }

    Column {
        id: column
        x: 16 * ScreenScale.widthFactor
        y: 16 * ScreenScale.heightFactor
        width: root.width - 32 * ScreenScale.widthFactor

        SectionHeader { icon: "🏋"; title: Translations.current.text("workoutPlanLabel") }
        Item { width: 1; height: 10 * ScreenScale.heightFactor }

        Text {
            objectName: "revealEmpty"
            visible: root.model.showEmpty
            text: Translations.current.text("noWorkoutsGenerated")
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.4)
            font.pixelSize: 12 * ScreenScale.fontFactor
        }

        // A dynamic plan: day chips, the goal and minutes, the muscle tags.
        Column {
            objectName: "revealDynamic"
            visible: root.model.dynamicPlan && !root.model.showEmpty
            width: parent.width
            spacing: 10 * ScreenScale.heightFactor
            Flow {
                width: parent.width
                spacing: 6 * ScreenScale.widthFactor
                Repeater {
                    model: root.model.dayChips
                    delegate: DayChip {
                        required property int index
                        required property string modelData
                        objectName: "revealDay" + index
                        label: modelData
                    }
                }
            }
            Row {
                spacing: 4 * ScreenScale.widthFactor
                Text {
                    objectName: "revealGoal"
                    text: "◎ " + root.model.goalText
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: 12 * ScreenScale.fontFactor
                    font.weight: Font.Medium
                }
                Item { width: 8 * ScreenScale.widthFactor; height: 1 }
                Text {
                    objectName: "revealMinutes"
                    text: "⏱ " + root.model.minutesText
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: 12 * ScreenScale.fontFactor
                    font.weight: Font.Medium
                }
            }
            Flow {
                visible: root.model.muscleTags.length > 0
                width: parent.width
                spacing: 4 * ScreenScale.widthFactor
                Repeater {
                    model: root.model.muscleTags
                    delegate: Rectangle {
                        id: muscle
                        required property int index
                        required property string modelData
                        objectName: "revealMuscle" + index
                        width: tag.implicitWidth + 16 * ScreenScale.widthFactor
                        height: tag.implicitHeight + 6 * ScreenScale.heightFactor
                        radius: 6 * ScreenScale.widthFactor
                        color: Qt.rgba(1, 1, 1, 0.06)
                        Text {
                            id: tag
                            anchors.centerIn: parent
                            text: muscle.modelData
                            textFormat: Text.PlainText
                            color: Qt.rgba(1, 1, 1, 0.5)
                            font.pixelSize: 10 * ScreenScale.fontFactor
                            font.weight: Font.Medium
                        }
                    }
                }
            }
        }

        // A weekly plan: one row per workout of the first week.
        Column {
            objectName: "revealWeekly"
            visible: !root.model.dynamicPlan && !root.model.showEmpty
            width: parent.width
            Repeater {
                model: root.model.workoutRows
                delegate: Item {
                    id: workoutRow
                    required property int index
                    required property var modelData
                    width: column.width
                    height: weekChip.height + 6 * ScreenScale.heightFactor
                    DayChip {
                        id: weekChip
                        width: 44 * ScreenScale.widthFactor
                        label: workoutRow.modelData.day
                    }
                    Text {
                        objectName: "revealWorkout" + workoutRow.index
                        x: weekChip.width + 10 * ScreenScale.widthFactor
                        width: workoutRow.width - x
                        anchors.verticalCenter: weekChip.verticalCenter
                        text: workoutRow.modelData.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Qt.rgba(1, 1, 1, 0.85)
                        font.pixelSize: 12 * ScreenScale.fontFactor
                        font.weight: Font.Medium
                    }
                }
            }
        }

        Item { width: 1; height: 14 * ScreenScale.heightFactor; visible: reasonsBox.visible }
        Rectangle {
            id: reasonsBox
            objectName: "revealReasons"
            visible: root.model.reasons.length > 0
            width: parent.width
            height: reasonsColumn.implicitHeight + 24 * ScreenScale.heightFactor
            radius: 12 * ScreenScale.widthFactor
            color: Qt.rgba(0, 0.478, 1, 0.09)
            border.width: 1
            border.color: Qt.rgba(0, 0.478, 1, 0.14)
            Column {
                id: reasonsColumn
                x: 12 * ScreenScale.widthFactor
                y: 12 * ScreenScale.heightFactor
                width: parent.width - 24 * ScreenScale.widthFactor
                spacing: 7 * ScreenScale.heightFactor
                Repeater {
                    model: root.model.reasons
                    delegate: Row {
                        id: reason
                        required property int index
                        required property string modelData
                        width: reasonsColumn.width
                        spacing: 8 * ScreenScale.widthFactor
                        Text {
                            id: tick
                            text: "✔"
                            textFormat: Text.PlainText
                            color: "#007AFF"
                            font.pixelSize: 13 * ScreenScale.fontFactor
                        }
                        Text {
                            objectName: "revealReason" + reason.index
                            width: reason.width - tick.width - reason.spacing
                            text: reason.modelData
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: 4
                            elide: Text.ElideRight
                            lineHeight: 1.3
                            color: Qt.rgba(1, 1, 1, 0.78)
                            font.pixelSize: 11.5 * ScreenScale.fontFactor
                            font.weight: Font.Medium
                        }
                    }
                }
            }
        }

        Item { width: 1; height: 16 * ScreenScale.heightFactor }
        Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.08) }
        Item { width: 1; height: 16 * ScreenScale.heightFactor }

        SectionHeader { icon: "🍴"; title: Translations.current.text("nutritionPlanLabel") }
        Item { width: 1; height: 10 * ScreenScale.heightFactor }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6 * ScreenScale.widthFactor
            Text {
                id: caloriesText
                objectName: "revealCalories"
                text: String(root.model.calories)
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 24 * ScreenScale.fontFactor
                font.weight: Font.ExtraBold
            }
            Text {
                anchors.baseline: caloriesText.baseline
                text: Translations.current.text("kcalPerDay")
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.5)
                font.pixelSize: 12 * ScreenScale.fontFactor
                font.weight: Font.Medium
            }
        }
        Item { width: 1; height: 10 * ScreenScale.heightFactor }
        Row {
            id: macros
            width: parent.width
            spacing: 8 * ScreenScale.widthFactor
            readonly property real chipWidth: (width - 2 * spacing) / 3
            MacroChip {
                objectName: "revealProtein"
                width: macros.chipWidth
                grams: root.model.proteinGrams
                name: Translations.current.text("protein")
                tint: "#4ECDC4"
            }
            MacroChip {
                objectName: "revealCarbs"
                width: macros.chipWidth
                grams: root.model.carbsGrams
                name: Translations.current.text("carbs")
                tint: "#FFD93D"
            }
            MacroChip {
                objectName: "revealFat"
                width: macros.chipWidth
                grams: root.model.fatGrams
                name: Translations.current.text("fat")
                tint: "#FF6B6B"
            }
        }
    }
}
