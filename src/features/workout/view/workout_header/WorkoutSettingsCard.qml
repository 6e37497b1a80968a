pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvella

// The workout settings card: the plan button, the temporary tag and the
// workout's name, the bookmark; the target muscles as text and on a front
// and a back figure. The buttons fade out while a session runs.
Rectangle {
    id: root
    objectName: "workoutSettingsCard"
    required property WorkoutSettingsCardCubit card

    radius: 20 * ScreenScale.radiusFactor
    color: root.card.cardColor
    implicitHeight: column.implicitHeight + 20 * ScreenScale.heightFactor

    ColumnLayout {
        id: column
        x: 0
        y: 5 * ScreenScale.heightFactor
        width: root.width
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 10 * ScreenScale.widthFactor
            Layout.rightMargin: 10 * ScreenScale.widthFactor
            CustomNavigationButton {
                objectName: "planButton"
                icon: root.card.planButtonIcon
                backgroundColor: "transparent"
                borderColor: "transparent"
                opacity: root.card.buttonsHidden ? 0 : 1
                enabled: !root.card.buttonsHidden
                onClicked: root.card.tapPlanButton()
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Rectangle {
                    objectName: "temporaryTag"
                    visible: root.card.showTemporaryTag
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 5 * ScreenScale.heightFactor
                    implicitWidth: tagText.implicitWidth + 16 * ScreenScale.widthFactor
                    implicitHeight: tagText.implicitHeight + 8 * ScreenScale.heightFactor
                    radius: 10 * ScreenScale.radiusFactor
                    color: "#1E213E"
                    Text {
                        id: tagText
                        anchors.centerIn: parent
                        text: Translations.current.text("temporary_workout")
                        textFormat: Text.PlainText
                        color: "white"
                        font.bold: true
                        font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
                    }
                }
                Item {
                    visible: !root.card.showTemporaryTag
                    Layout.preferredHeight: 10 * ScreenScale.heightFactor
                }
                Text {
                    objectName: "settingsCardWorkoutName"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: root.card.workoutName
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                    font.pixelSize: AppTheme.headlineMediumSize * ScreenScale.fontFactor
                    wrapMode: Text.WordWrap
                }
            }
            CustomNavigationButton {
                objectName: "bookmarkButton"
                icon: root.card.bookmarkIcon
                backgroundColor: "transparent"
                borderColor: "transparent"
                opacity: root.card.buttonsHidden ? 0 : 1
                enabled: !root.card.buttonsHidden
                onClicked: root.card.tapBookmark()
            }
        }

        Text {
            objectName: "settingsCardMuscleText"
            Layout.fillWidth: true
            Layout.leftMargin: 20 * ScreenScale.widthFactor
            Layout.rightMargin: 20 * ScreenScale.widthFactor
            Layout.bottomMargin: 20 * ScreenScale.heightFactor
            horizontalAlignment: Text.AlignHCenter
            text: root.card.targetMuscleText
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.24)
            wrapMode: Text.WordWrap
        }

        Row {
            objectName: root.card.muscleViewKey
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 240 * ScreenScale.heightFactor
            spacing: 15 * ScreenScale.widthFactor
            Repeater {
                model: ["front", "back"]
                delegate: MuscleContainer {
                    required property string modelData
                    width: 240 * ScreenScale.heightFactor * 17 / 32
                    height: 240 * ScreenScale.heightFactor
                    perspective: modelData
                    verticalShift: 10 * ScreenScale.heightFactor
                    muscleColor: root.card.figureColor
                    primaryCategories: root.card.primaryCategories
                    secondaryCategories: root.card.secondaryCategories
                    highlightOpacity: 0.4
                }
            }
        }
    }
}
