pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Korvella

// The coach's answer with foods: the photographed meal or the coach's text,
// then a card with the totals, one row per food, the calorie bar and the
// log action (or its confirmation). Every rule, text and number comes from
// the model.
Item {
    id: root
    objectName: "nutritionAnswerView"

    required property NutritionAnswerModel model
    readonly property color blue: "#007AFF"
    readonly property color panel: "#2D2D68"
    readonly property color green: "#4CAF50"

    implicitHeight: column.implicitHeight
    Component.onDestruction: root.model.viewClosed()

    ColumnLayout {
        id: column
        width: root.width
        spacing: 12 * ScreenScale.heightFactor

        // The photographed meal: square, cropped to fill, rounded.
        Item {
            id: photo
            objectName: "scannedFoodPhoto"
            visible: root.model.showPhoto && image.status !== Image.Error
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? width : 0
            // Rounded where shaders run; square elsewhere.
            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
            layer.effect: OpacityMask {
                maskSource: Rectangle {
                    width: photo.width
                    height: photo.height
                    radius: 16 * ScreenScale.radiusFactor
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: 16 * ScreenScale.radiusFactor
                color: Qt.rgba(0.176, 0.176, 0.408, 0.5)
                visible: root.model.photoIsRemote && image.status === Image.Loading
                BusyIndicator {
                    anchors.centerIn: parent
                    width: 24 * ScreenScale.widthFactor
                    height: 24 * ScreenScale.widthFactor
                    running: parent.visible
                    palette.dark: Qt.rgba(1, 1, 1, 0.3)
                }
            }
            Image {
                id: image
                anchors.fill: parent
                source: root.model.showPhoto ? root.model.photoSource : ""
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                opacity: image.status === Image.Ready ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 400 } }
                transform: Translate {
                    y: image.status === Image.Ready ? 0 : 8
                    Behavior on y { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
                }
            }
        }

        // The coach's text for a described meal.
        Rectangle {
            objectName: "nutritionAnswerText"
            visible: root.model.showTextBubble
            Layout.maximumWidth: root.width * 0.85
            Layout.preferredWidth: Math.min(root.width * 0.85, bubbleText.implicitWidth + 32)
            Layout.preferredHeight: bubbleText.implicitHeight + 24
            radius: 18 * ScreenScale.radiusFactor
            color: Qt.rgba(0.176, 0.176, 0.408, 0.8)
            Text {
                id: bubbleText
                anchors.fill: parent
                anchors.margins: 12
                anchors.leftMargin: 16 * ScreenScale.widthFactor
                anchors.rightMargin: 16 * ScreenScale.widthFactor
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                text: root.model.textResponse
                color: "white"
                font.pixelSize: 15 * ScreenScale.fontFactor
            }
        }

        Rectangle {
            objectName: "nutritionAnswerCard"
            Layout.fillWidth: true
            Layout.preferredHeight: card.implicitHeight + 32
            radius: 20 * ScreenScale.radiusFactor
            color: Qt.rgba(0.176, 0.176, 0.408, 0.6)

            ColumnLayout {
                id: card
                anchors.fill: parent
                anchors.margins: 16
                spacing: 10 * ScreenScale.heightFactor

                RowLayout {
                    objectName: "nutritionTotalsHeader"
                    visible: root.model.showHeader
                    Layout.fillWidth: true
                    spacing: 6 * ScreenScale.widthFactor
                    Text {
                        objectName: "nutritionHeaderMeal"
                        textFormat: Text.PlainText
                        text: root.model.mealLabel
                        color: root.blue
                        font.bold: true
                        font.pixelSize: 15 * ScreenScale.fontFactor
                    }
                    Text {
                        visible: root.model.headerShowsDot
                        textFormat: Text.PlainText
                        text: "·"
                        color: Qt.rgba(1, 1, 1, 0.6)
                        font.pixelSize: 15 * ScreenScale.fontFactor
                    }
                    Text {
                        objectName: "nutritionHeaderCalories"
                        textFormat: Text.PlainText
                        text: root.model.headerCalories
                        color: "white"
                        font.bold: true
                        font.pixelSize: 15 * ScreenScale.fontFactor
                    }
                    Item { Layout.fillWidth: true }
                    Repeater {
                        model: [root.model.headerProtein, root.model.headerCarbs, root.model.headerFat]
                        delegate: Text {
                            required property string modelData
                            required property int index
                            objectName: "nutritionHeaderMacro" + index
                            textFormat: Text.PlainText
                            text: modelData
                            color: "grey"
                            font.pixelSize: 12 * ScreenScale.fontFactor
                        }
                    }
                }

                Repeater {
                    model: root.model.foods
                    delegate: LoggedFoodItemRow {
                        id: row
                        required property int index
                        required property string foodKey
                        required property string foodTitle
                        required property string foodSubtitle
                        required property real foodCalories
                        required property real foodProtein
                        required property real foodCarbs
                        required property real foodFat
                        required property bool foodSelected
                        objectName: "nutritionFoodRow" + index
                        Layout.fillWidth: true
                        title: row.foodTitle
                        subtitle: row.foodSubtitle
                        calories: row.foodCalories
                        protein: row.foodProtein
                        carbs: row.foodCarbs
                        fat: row.foodFat
                        showSelection: root.model.selectable
                        isSelected: row.foodSelected
                        backgroundColor: root.model.rowBackground
                        tappable: root.model.selectable
                        onTapped: root.model.toggleFood(row.index)

                        // Staggered entrance, then 50 % once logged.
                        property real entrance: 0
                        property real rise: 10
                        opacity: row.entrance * (root.model.logged ? 0.5 : 1)
                        Behavior on opacity { NumberAnimation { duration: 400 } }
                        transform: Translate { y: row.rise }
                        SequentialAnimation {
                            running: true
                            PauseAnimation { duration: row.index * 100 }
                            ParallelAnimation {
                                NumberAnimation { target: row; property: "entrance"; to: 1; duration: 300 }
                                NumberAnimation { target: row; property: "rise"; to: 0; duration: 600; easing.type: Easing.OutCubic }
                            }
                        }
                    }
                }

                ColumnLayout {
                    objectName: "calorieProgressBar"
                    visible: root.model.showCalorieBar
                    Layout.fillWidth: true
                    Layout.topMargin: 4 * ScreenScale.heightFactor
                    spacing: 6 * ScreenScale.heightFactor
                    RowLayout {
                        Layout.fillWidth: true
                        Text {
                            objectName: "calorieBarTotal"
                            textFormat: Text.PlainText
                            text: root.model.barTotalText
                            color: "white"
                            font.pixelSize: 12 * ScreenScale.fontFactor
                        }
                        Item { Layout.fillWidth: true }
                        Text {
                            objectName: "calorieBarRemaining"
                            textFormat: Text.PlainText
                            text: root.model.barRemainingText
                            color: Qt.rgba(1, 1, 1, 0.7)
                            font.pixelSize: 12 * ScreenScale.fontFactor
                        }
                    }
                    Rectangle {
                        id: track
                        Layout.fillWidth: true
                        Layout.preferredHeight: 6 * ScreenScale.heightFactor
                        radius: 4 * ScreenScale.radiusFactor
                        color: Qt.rgba(1, 1, 1, 0.08)
                        Rectangle {
                            width: track.width * root.model.barBefore
                            height: parent.height
                            radius: 4 * ScreenScale.radiusFactor
                            color: Qt.rgba(1, 1, 1, 0.2)
                        }
                        Rectangle {
                            objectName: "calorieBarAfter"
                            width: track.width * root.model.barAfter
                            height: parent.height
                            radius: 4 * ScreenScale.radiusFactor
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0; color: root.blue }
                                GradientStop { position: 1; color: Qt.rgba(0, 0.478, 1, 0.7) }
                            }
                        }
                    }
                }

                // Before logging: the log button and the change-meal link.
                ColumnLayout {
                    id: logAction
                    objectName: "nutritionLogAction"
                    visible: root.model.showLogAction
                    Layout.fillWidth: true
                    Layout.topMargin: 6 * ScreenScale.heightFactor
                    spacing: 8 * ScreenScale.heightFactor
                    opacity: 0
                    Component.onCompleted: fadeIn.start()
                    SequentialAnimation {
                        id: fadeIn
                        PauseAnimation { duration: root.model.bottomActionDelayMs }
                        NumberAnimation { target: logAction; property: "opacity"; to: 1; duration: 500 }
                    }
                    ActionButton {
                        objectName: "logToMealButton"
                        Layout.fillWidth: true
                        title: root.model.logButtonText
                        disabled: !root.model.logEnabled
                        onClicked: root.model.log()
                    }
                    AbstractButton {
                        objectName: "changeMealButton"
                        Layout.alignment: Qt.AlignHCenter
                        enabled: root.model.selectable
                        padding: 6
                        onClicked: mealSheet.open()
                        contentItem: Text {
                            textFormat: Text.PlainText
                            text: Translations.current.text("change_meal")
                            color: Qt.rgba(0, 0.478, 1, 0.8)
                            font.pixelSize: 14 * ScreenScale.fontFactor
                        }
                    }
                }

                // After logging: the green confirmation.
                Rectangle {
                    id: confirmation
                    objectName: "mealLoggedConfirmation"
                    visible: root.model.showLoggedConfirmation
                    Layout.fillWidth: true
                    Layout.topMargin: 6 * ScreenScale.heightFactor
                    Layout.preferredHeight: 48 * ScreenScale.heightFactor
                    radius: 12 * ScreenScale.radiusFactor
                    color: Qt.rgba(0.298, 0.686, 0.314, 0.15)
                    border.width: 1
                    border.color: Qt.rgba(0.298, 0.686, 0.314, 0.3)
                    opacity: visible ? 1 : 0
                    scale: visible ? 1 : 0.95
                    Behavior on opacity { NumberAnimation { duration: 400 } }
                    Behavior on scale { NumberAnimation { duration: 400 } }
                    Row {
                        anchors.centerIn: parent
                        spacing: 8 * ScreenScale.widthFactor
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            font.family: root.model.loggedIcon.family
                            font.pixelSize: root.model.loggedIcon.size
                            text: root.model.loggedIcon.glyph
                            color: root.green
                        }
                        Text {
                            objectName: "mealLoggedText"
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: root.model.loggedText
                            color: root.green
                            font.weight: Font.DemiBold
                            font.pixelSize: 14 * ScreenScale.fontFactor
                        }
                    }
                }
            }
        }
    }

    // Change meal: breakfast, lunch, dinner and snacks; a tap outside keeps the meal.
    Popup {
        id: mealSheet
        objectName: "mealSheet"
        parent: Overlay.overlay
        width: parent ? parent.width : root.width
        y: parent ? parent.height - height : 0
        height: mealSheet.contentItem ? mealSheet.contentItem.implicitHeight : 0
        padding: 0
        modal: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: Rectangle { color: root.panel; radius: 20 }
        contentItem: CustomActionSheet {
            interactive: false
            navigator: QtObject {
                function pop() { mealSheet.close() }
            }
            options: [
                ActionSheetOption {
                    icon: root.model.mealOptions[0].icon
                    title: root.model.mealOptions[0].label
                    onPressed: root.chooseMeal(0)
                },
                ActionSheetOption {
                    icon: root.model.mealOptions[1].icon
                    title: root.model.mealOptions[1].label
                    onPressed: root.chooseMeal(1)
                },
                ActionSheetOption {
                    icon: root.model.mealOptions[2].icon
                    title: root.model.mealOptions[2].label
                    onPressed: root.chooseMeal(2)
                },
                ActionSheetOption {
                    icon: root.model.mealOptions[3].icon
                    title: root.model.mealOptions[3].label
                    onPressed: root.chooseMeal(3)
                }
            ]
        }
    }

    function chooseMeal(index: int) {
        root.model.chooseMeal(root.model.mealOptions[index].meal)
        mealSheet.close()
    }
}
