pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Korvella

// The nutrition card's content: the summary (the calorie ring with the
// calories left or over, the three macro bars, the four meal rows) and, for
// a user without a nutrition plan, the invitation over a blurred summary.
// Every number, text and colour is the holder's.
Item {
    id: root
    objectName: "nutritionHomeCard"
    required property NutritionHomeCardCubit cubit

    Item {
        id: summary
        objectName: "nutritionSummary"
        anchors.fill: parent
        // Without a plan the summary is drawn blurred (Gaussian, sigma 5)
        // under the invitation, where shaders run.
        layer.enabled: !root.cubit.hasPlan && GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: GaussianBlur {
            deviation: 5
            radius: 13
            samples: 27
        }

        Rectangle {
            id: topPanel
            objectName: "nutritionTopPanel"
            x: 0
            width: parent.width
            height: topRow.height + (35 + 10) * ScreenScale.heightFactor
            radius: 20 * ScreenScale.radiusFactor
            color: root.cubit.topPanelColour

            RowLayout {
                id: topRow
                x: 15 * ScreenScale.widthFactor
                y: 35 * ScreenScale.heightFactor
                width: parent.width - 30 * ScreenScale.widthFactor
                spacing: 15 * ScreenScale.widthFactor

                ProgressRing {
                    id: ring
                    objectName: "nutritionRing"
                    radius: 65 * ScreenScale.widthFactor
                    lineWidth: 10
                    value: root.cubit.ringFraction
                    progressColor: root.cubit.accentColour
                    trackColor: Qt.rgba(0, 0, 0, 0.25)

                    Column {
                        anchors.centerIn: parent
                        Text {
                            objectName: "nutritionRemaining"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: root.cubit.remainingText
                            textFormat: Text.PlainText
                            color: root.cubit.remainingColour
                            font.pixelSize: 22 * ScreenScale.fontFactor
                            font.weight: Font.Bold
                        }
                        Text {
                            objectName: "nutritionRemainingLabel"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: root.cubit.remainingLabel
                            textFormat: Text.PlainText
                            color: root.cubit.remainingLabelColour
                            font.pixelSize: 12 * ScreenScale.fontFactor
                            font.weight: Font.Bold
                        }
                    }
                }

                Column {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 8 * ScreenScale.heightFactor
                    Repeater {
                        model: root.cubit.macros
                        Column {
                            id: macro
                            required property var modelData
                            required property int index
                            width: parent.width
                            spacing: 5
                            Text {
                                text: macro.modelData.label
                                textFormat: Text.PlainText
                                color: "white"
                                font.pixelSize: 12 * ScreenScale.fontFactor
                                font.weight: Font.Bold
                            }
                            Rectangle {
                                width: parent.width
                                height: 10
                                radius: 5
                                color: Qt.rgba(0, 0, 0, 0.25)
                                Rectangle {
                                    objectName: "macroFill" + macro.index
                                    readonly property real fraction: macro.modelData.fraction
                                    width: parent.width * fraction
                                    height: parent.height
                                    radius: 5
                                    color: root.cubit.accentColour
                                    border.width: fraction > 0 ? 1 : 0
                                    border.color: Qt.rgba(1, 1, 1, 0.12)
                                    Behavior on width { NumberAnimation { duration: 400 } }
                                }
                            }
                            Text {
                                objectName: "macroText" + macro.index
                                width: parent.width
                                horizontalAlignment: Text.AlignRight
                                text: macro.modelData.text
                                textFormat: Text.PlainText
                                color: "white"
                                font.pixelSize: 11 * ScreenScale.fontFactor
                                font.weight: Font.Bold
                            }
                        }
                    }
                }
            }
        }

        Column {
            id: meals
            objectName: "nutritionMeals"
            anchors.top: topPanel.bottom
            anchors.topMargin: 10 + 10
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            x: 10
            width: parent.width - 20
            readonly property real rowHeight: height / 4
            Repeater {
                model: root.cubit.meals
                Item {
                    id: meal
                    required property var modelData
                    width: meals.width
                    height: meals.rowHeight
                    objectName: "mealRow_" + meal.modelData.mealId

                    // The outline: left, top and right on every row, the
                    // bottom on the last; rounded top corners on the first,
                    // rounded bottom corners on the last. Each row clips its
                    // frame, so the sides that are not its own fall outside.
                    Item {
                        anchors.fill: parent
                        clip: true
                        Rectangle {
                            readonly property real round: 20 * ScreenScale.radiusFactor
                            readonly property bool rounded: meal.modelData.first || meal.modelData.last
                            y: meal.modelData.last && !meal.modelData.first ? -round : 0
                            width: parent.width
                            height: parent.height + (meal.modelData.last ? 0 : 1)
                                    + (meal.modelData.first !== meal.modelData.last ? round : 0)
                            radius: rounded ? round : 0
                            color: "transparent"
                            border.width: 1
                            border.color: root.cubit.borderColour
                        }
                    }

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        spacing: 0
                        Text {
                            text: meal.modelData.icon.glyph
                            font.family: meal.modelData.icon.family
                            font.weight: meal.modelData.icon.weight
                            font.pixelSize: meal.modelData.icon.size
                            color: "white"
                            textFormat: Text.PlainText
                        }
                        Item { Layout.preferredWidth: 7.5 }
                        // A long meal name gives way to its calories.
                        Text {
                            Layout.fillWidth: true
                            Layout.rightMargin: 8
                            text: meal.modelData.label
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: "white"
                            font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                            font.weight: Font.Bold
                        }
                        Text {
                            objectName: "mealCalories"
                            text: meal.modelData.caloriesText
                            textFormat: Text.PlainText
                            color: root.cubit.accentColour
                            font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }
    }

    // Without a plan: the invitation over the blurred summary.
    Item {
        id: overlay
        objectName: "nutritionOverlay"
        anchors.fill: parent
        visible: !root.cubit.hasPlan

        Rectangle {
            anchors.fill: parent
            // The card panel's corners.
            radius: 30 * ScreenScale.radiusFactor
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Qt.rgba(root.cubit.cardColour.r, root.cubit.cardColour.g, root.cubit.cardColour.b, 0.2)
                }
                GradientStop { position: 1; color: root.cubit.cardColour }
            }
        }
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 20
            spacing: 20
            Item { Layout.fillHeight: true }
            Text {
                objectName: "nutritionOverlayTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Translations.current.text("korvella_nutrition")
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 22 * ScreenScale.fontFactor
                font.weight: Font.Bold
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Translations.current.text("korvella_nutrition_description")
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
            }
            ActionButton {
                objectName: "nutritionGetStarted"
                Layout.fillWidth: true
                title: Translations.current.text("get_started")
                cornerRadius: 20
                disabled: !root.cubit.canGetStarted
                onClicked: root.cubit.getStarted()
            }
        }
        // The overlay takes the taps over the summary: the card's own tap
        // opens nothing without a plan.
    }
}
