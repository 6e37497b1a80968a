import QtQuick
import QtQuick.Controls
import Korvella

// The sheet that confirms the end of a workout: the title, the two lines of
// explanation, the Apple Health switch and the finish button, which shows a
// progress circle at half opacity while the finish runs.
Item {
    id: root
    objectName: "completeWorkoutConfirmationPage"
    required property CompleteWorkoutConfirmationCubit cubit

    implicitWidth: 390
    implicitHeight: sheet.implicitHeight

    BottomSheetWrapper {
        id: sheet
        anchors.fill: parent

        Column {
            width: sheet.width
            leftPadding: 20 * ScreenScale.widthFactor
            rightPadding: 20 * ScreenScale.widthFactor
            // Room below the finish button for the navigation bar, which
            // stays over the sheet (its pill would cover the button).
            bottomPadding: 100 * ScreenScale.heightFactor
            spacing: 12 * ScreenScale.heightFactor

            Text {
                objectName: "endWorkoutTitle"
                width: parent.width - 40 * ScreenScale.widthFactor
                text: Translations.current.text("end_workout")
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                font.pixelSize: 22 * ScreenScale.fontFactor
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "confirmEndWorkoutText"
                width: parent.width - 40 * ScreenScale.widthFactor
                text: Translations.current.text("confirm_end_workout")
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 16 * ScreenScale.fontFactor
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "allLoggedSetsText"
                width: parent.width - 40 * ScreenScale.widthFactor
                text: Translations.current.text("all_logged_sets")
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: 14 * ScreenScale.fontFactor
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            Item {
                objectName: "healthRow"
                width: parent.width - 40 * ScreenScale.widthFactor
                height: Math.max(healthSwitch.implicitHeight, healthLabel.implicitHeight)

                Text {
                    id: healthIcon
                    objectName: "healthIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.cubit.healthIcon.glyph
                    font.family: root.cubit.healthIcon.family
                    font.weight: root.cubit.healthIcon.weight
                    font.pixelSize: root.cubit.healthIcon.size
                    color: "#FF2D55"
                }
                Text {
                    id: healthLabel
                    objectName: "saveToAppleHealthLabel"
                    anchors.left: healthIcon.right
                    anchors.leftMargin: 10 * ScreenScale.widthFactor
                    anchors.right: healthSwitch.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: Translations.current.text("save_to_apple_health")
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 16 * ScreenScale.fontFactor
                    elide: Text.ElideRight
                }
                Switch {
                    id: healthSwitch
                    objectName: "sendToHealthKitSwitch"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    checked: root.cubit.sendToHealthKit
                    // The holder owns the value: the switch follows it again
                    // after the tap.
                    onToggled: {
                        root.cubit.setSendToHealthKit(healthSwitch.checked);
                        healthSwitch.checked = Qt.binding(() => root.cubit.sendToHealthKit);
                    }
                }
            }

            ActionButton {
                objectName: "finishButton"
                width: parent.width - 40 * ScreenScale.widthFactor
                title: root.cubit.finishing ? "" : Translations.current.text("finish")
                // Half opacity and no taps while the finish runs.
                disabled: root.cubit.finishing
                onClicked: root.cubit.finish()

                BusyIndicator {
                    objectName: "finishProgress"
                    anchors.centerIn: parent
                    width: 24 * ScreenScale.widthFactor
                    height: 24 * ScreenScale.widthFactor
                    running: root.cubit.finishing
                    visible: root.cubit.finishing
                }
            }
        }
    }
}
