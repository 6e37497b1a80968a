pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Korvella

// The nutrition history: the eating-streak card with its heat map, the
// coach's text box and suggested questions, and the past food logs' button.
Flickable {
    id: root
    objectName: "nutritionHistoryContentPage"
    required property NutritionHistoryCubit cubit

    contentWidth: width
    contentHeight: column.implicitHeight + 120 * ScreenScale.heightFactor
    boundsBehavior: Flickable.DragAndOvershootBounds
    clip: true

    Rectangle { parent: root; anchors.fill: parent; color: "#2D2D68"; z: -1 }

    Column {
        id: column
        y: 85 * ScreenScale.heightFactor
        x: 15 * ScreenScale.widthFactor
        width: root.width - 30 * ScreenScale.widthFactor
        spacing: 14 * ScreenScale.heightFactor

        Rectangle {
            objectName: "streakCard"
            width: parent.width
            height: streak.implicitHeight + 24 * ScreenScale.heightFactor
            radius: 20 * ScreenScale.radiusFactor
            color: "cyan"
            Column {
                id: streak
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 12 * ScreenScale.widthFactor
                spacing: 8 * ScreenScale.heightFactor
                Item {
                    width: parent.width
                    height: streakTitle.implicitHeight
                    Text {
                        id: streakTitle
                        anchors.left: parent.left
                        text: Translations.current.text("eat_streak")
                        textFormat: Text.PlainText
                        font.bold: true
                        color: "#1A1A40"
                        font.pixelSize: 16 * ScreenScale.fontFactor
                    }
                    Text {
                        objectName: "streakCount"
                        anchors.right: parent.right
                        text: root.cubit.streakText + "  \u203A"
                        textFormat: Text.PlainText
                        color: "#1A1A40"
                        font.pixelSize: 14 * ScreenScale.fontFactor
                    }
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: "Log your food every day to keep your streak alive!"
                    textFormat: Text.PlainText
                    font.bold: true
                    color: "#1A1A40"
                }
                HeatMap {
                    objectName: "nutritionHeatmap"
                    width: parent.width
                    // The seven rows and, below them, the month labels.
                    height: width / 3 + 40 * ScreenScale.heightFactor
                    dayValues: root.cubit.heatMapValues
                    palette: root.cubit.heatMapPalette
                    labelColor: Qt.rgba(0, 0, 0, 0.38)
                }
            }
        }
        SectionHeader { text: Translations.current.text("insights_with_ai") }
        Loader {
            id: textBoxLoader
            objectName: "historyTextBox"
            width: parent.width
            // Hidden while another tab is on screen: its ring stops turning.
            visible: root.cubit.textBox !== null && root.cubit.onScreen
            enabled: root.cubit.canAsk
            opacity: enabled ? 1 : 0.45
            Component.onCompleted: {
                if (root.cubit.textBox !== null)
                    textBoxLoader.setSource("qrc:/qt/qml/Korvella/ui/ai_text_box/AITextBox.qml",
                                            {"holder": root.cubit.textBox})
            }
        }
        Flow {
            objectName: "coachSuggestions"
            width: parent.width
            spacing: 8 * ScreenScale.widthFactor
            Repeater {
                model: root.cubit.suggestions
                delegate: Rectangle {
                    id: suggestion
                    required property string modelData
                    required property int index
                    objectName: "coachSuggestion" + index
                    enabled: root.cubit.canAsk
                    opacity: enabled ? 1 : 0.45
                    width: Math.min(chip.implicitWidth + 24, column.width)
                    height: chip.implicitHeight + 14
                    radius: height / 2
                    color: Qt.rgba(1, 1, 1, 0.1)
                    Text {
                        id: chip
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, column.width - 24)
                        elide: Text.ElideRight
                        text: suggestion.modelData
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 12 * ScreenScale.fontFactor
                    }
                    TapHandler { onTapped: root.cubit.askQuestion(suggestion.modelData) }
                }
            }
        }
        SectionHeader { text: Translations.current.text("recent_food_logs") }
        Rectangle {
            objectName: "addPastFoodLogButton"
            width: parent.width
            height: 46 * ScreenScale.heightFactor
            radius: 12 * ScreenScale.radiusFactor
            color: Qt.rgba(1, 1, 1, 0.08)
            enabled: false
            opacity: 0.45
            Text {
                anchors.centerIn: parent
                text: "+  " + Translations.current.text("add_past_food_log")
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
            }
        }
    }

    component SectionHeader: Column {
        property alias text: header.text
        width: column.width
        spacing: 6
        Text {
            id: header
            width: parent.width
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
            font.pixelSize: 16 * ScreenScale.fontFactor
        }
        Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.2) }
    }
}
