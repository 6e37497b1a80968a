pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Korvella

// The day journal: the pinned week calendar, the summary card of the
// selected day (the calorie sum, the day type, three macro bars, the
// settings and share icons), and one section per meal. Everything shown is
// computed by the journal's holder.
Rectangle {
    id: root
    objectName: "dayJournalContentPage"
    required property DayJournalCubit cubit
    required property var sections
    property bool canOpenSettings: false
    // Opens the nutrition settings (null: the icon stays disabled).
    property NutritionSettingsEntry settingsEntry: null
    // The fasting card's holder (none: no card).
    property FastingTimerCubit fasting: null
    // The share icon's holder (null: the icon stays disabled).
    property DayJournalShare share: null

    color: root.cubit.backgroundColor

    Item {
        id: panel
        anchors.fill: parent
        anchors.topMargin: 10 * ScreenScale.heightFactor

        // The panel's ground, apart from what lies on it: the fasting card
        // frosts the part of it under the card.
        Rectangle {
            id: ground
            objectName: "dayJournalGround"
            anchors.fill: parent
            radius: 20 * ScreenScale.radiusFactor
            color: root.cubit.panelColor
        }

        Flickable {
            id: scroller
            objectName: "dayJournalScroll"
            anchors.fill: parent
            anchors.topMargin: header.height
            clip: true
            boundsBehavior: Flickable.DragAndOvershootBounds
            contentWidth: width
            contentHeight: body.implicitHeight + 200 * ScreenScale.heightFactor
            function centreOn(item) {
                const y = item.mapToItem(body, 0, 0).y + item.height / 2 - scroller.height / 2
                scrollAnimation.to = Math.max(0, Math.min(y, scroller.contentHeight - scroller.height))
                scrollAnimation.restart()
            }
            NumberAnimation {
                id: scrollAnimation
                target: scroller
                property: "contentY"
                duration: 400
                easing.type: Easing.OutCubic
            }

            Column {
                id: body
                width: scroller.width
                spacing: 0

                // The fasting timer's place: no space without a card.
                Loader {
                    id: fastingSlot
                    objectName: "fastingTimerSlot"
                    width: parent.width
                    height: fastingSlot.item ? fastingSlot.item.implicitHeight : 0
                    Component.onCompleted: {
                        if (root.fasting !== null)
                            fastingSlot.setSource("qrc:/qt/qml/Korvella/features/nutrition/view/fasting/FastingTimerWidget.qml",
                                                  {"cubit": root.fasting, "backdrop": ground})
                    }
                }
                Rectangle {
                    id: card
                    objectName: "summaryCard"
                    x: 10 * ScreenScale.widthFactor
                    width: parent.width - 20 * ScreenScale.widthFactor
                    height: root.cubit.cardHeight * ScreenScale.heightFactor
                    radius: 20 * ScreenScale.radiusFactor
                    color: "#007AFF"

                    // The card's rows, centred in its height.
                    Column {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.margins: 12 * ScreenScale.widthFactor
                        spacing: 6 * ScreenScale.heightFactor
                        Text {
                            objectName: "summaryTitle"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: root.cubit.title
                            textFormat: Text.PlainText
                            color: "white"
                            font.bold: true
                            font.pixelSize: 16 * ScreenScale.fontFactor
                        }
                        Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.3) }
                        Row {
                            objectName: "calorieRow"
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 10 * ScreenScale.widthFactor
                            CalorieBox { label: Translations.current.text("target"); valueText: root.cubit.targetText }
                            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 10; height: 2; color: "white" }
                            CalorieBox { label: Translations.current.text("eaten"); valueText: root.cubit.eatenText }
                            Text {
                                visible: root.cubit.showsWorkout
                                anchors.verticalCenter: parent.verticalCenter
                                text: "+"; color: "white"; font.pixelSize: 16 * ScreenScale.fontFactor
                            }
                            CalorieBox {
                                objectName: "workoutBox"
                                visible: root.cubit.showsWorkout
                                label: Translations.current.text("workout")
                                valueText: root.cubit.workoutText
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 3
                                Rectangle { width: 10; height: 2; color: "white" }
                                Rectangle { width: 10; height: 2; color: "white" }
                            }
                            CalorieBox {
                                objectName: "remainingBox"
                                label: Translations.current.text("remaining")
                                valueText: root.cubit.remainingText
                                valueColor: root.cubit.remainingNegative ? "#FF5252" : "white"
                            }
                        }
                        Rectangle {
                            objectName: "dayTypeLabel"
                            visible: root.cubit.showsDayType
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: dayType.implicitWidth + 16
                            height: dayType.implicitHeight + 6
                            radius: height / 2
                            color: root.cubit.isFastingDay ? Qt.rgba(1, 0.6, 0, 0.15) : Qt.rgba(1, 1, 1, 0.08)
                            Text {
                                id: dayType
                                anchors.centerIn: parent
                                text: root.cubit.dayTypeText
                                textFormat: Text.PlainText
                                color: root.cubit.isFastingDay ? "orange" : Qt.rgba(1, 1, 1, 0.7)
                                font.pixelSize: 11 * ScreenScale.fontFactor
                                font.weight: Font.DemiBold
                            }
                        }
                        Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.3) }
                        Row {
                            width: parent.width
                            spacing: 10 * ScreenScale.widthFactor
                            readonly property real share: (width - 2 * spacing) / 3
                            MacroBox { width: parent.share; label: Translations.current.text("carbs"); amountText: root.cubit.carbsText; progress: root.cubit.carbsProgress }
                            MacroBox { width: parent.share; label: Translations.current.text("protein"); amountText: root.cubit.proteinText; progress: root.cubit.proteinProgress }
                            MacroBox { width: parent.share; label: Translations.current.text("fat"); amountText: root.cubit.fatText; progress: root.cubit.fatProgress }
                        }
                        KorvellaLogo {
                            objectName: "captureLogo"
                            visible: root.cubit.takingHeaderScreenshot
                            anchors.horizontalCenter: parent.horizontalCenter
                            height: 20 * ScreenScale.heightFactor
                            width: 120 * ScreenScale.widthFactor
                            color: "white"
                        }
                    }
                    Text {
                        objectName: "settingsIcon"
                        visible: !root.cubit.takingHeaderScreenshot
                        enabled: root.canOpenSettings
                        opacity: enabled ? 1 : 0.35
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.margins: 10 * ScreenScale.widthFactor
                        text: "\ue8b8"
                        font.family: "Material Icons"
                        font.pixelSize: 20 * ScreenScale.fontFactor
                        color: "white"
                        MouseArea {
                            objectName: "settingsIconArea"
                            anchors.fill: parent
                            anchors.margins: -10 * ScreenScale.widthFactor
                            enabled: root.canOpenSettings && root.settingsEntry !== null
                            onClicked: root.settingsEntry.open()
                        }
                    }
                    Text {
                        id: shareIcon
                        objectName: "shareIcon"
                        visible: !root.cubit.takingHeaderScreenshot
                        enabled: root.share !== null && root.share.canShare && !root.share.isSharing
                        opacity: enabled ? 1 : 0.35
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 10 * ScreenScale.widthFactor
                        text: "\ue80d"
                        font.family: "Material Icons"
                        font.pixelSize: 20 * ScreenScale.fontFactor
                        color: "white"
                        MouseArea {
                            objectName: "shareIconArea"
                            anchors.fill: parent
                            anchors.margins: -10 * ScreenScale.widthFactor
                            enabled: shareIcon.enabled
                            onClicked: root.share.share(card, shareIcon)
                        }
                    }
                }
                Item { width: 1; height: 10 * ScreenScale.heightFactor }
                Repeater {
                    model: root.sections
                    delegate: MealInputSectionView {
                        required property var modelData
                        width: body.width
                        section: modelData
                        panelColor: root.cubit.sectionColor
                        onScrollTo: item => scroller.centreOn(item)
                    }
                }
            }
        }
        WeekCalendarHeader {
            id: header
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            cubit: root.cubit
        }
    }
}
