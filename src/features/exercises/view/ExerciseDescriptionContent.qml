import QtQuick
import QtQuick.Layouts
import Korvella

// One exercise described, scrolling with its sheet: the instructions heading,
// the video (only where the model shows it), the numbered steps, the target
// muscles on a front and a back figure, and the primary (orange) and
// secondary (yellow) groups as chips in the exercise's order; 150 of space
// at the end.
Flickable {
    id: root
    objectName: "exerciseDescriptionContent"

    required property ExerciseDescriptionModel description

    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: column
        x: 20 * ScreenScale.widthFactor
        width: root.width - 40 * ScreenScale.widthFactor
        spacing: 14 * ScreenScale.heightFactor

        Text {
            objectName: "descriptionInstructionsHeading"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Translations.current.text("exercise_instructions")
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
            font.pixelSize: 20 * ScreenScale.fontFactor
        }
        ExerciseVideoSlot {
            objectName: "descriptionVideo"
            visible: root.description.showsVideo
            Layout.fillWidth: true
            Layout.preferredHeight: 220 * ScreenScale.heightFactor
            exerciseId: root.description.exerciseId
            videos: root.description.videos
        }
        Text {
            objectName: "descriptionInstructions"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.description.instructions
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 16 * ScreenScale.fontFactor
        }
        Text {
            objectName: "descriptionTargetMusclesHeading"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Translations.current.text("target_muscles")
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
            font.pixelSize: 20 * ScreenScale.fontFactor
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 15 * ScreenScale.widthFactor
            Repeater {
                model: ["front", "back"]
                // The figures read the content's ids, which qmllint cannot follow into a delegate.
                // qmllint disable unqualified
                delegate: MuscleView {
                    required property string modelData
                    objectName: "descriptionFigure_" + modelData
                    width: 250 * ScreenScale.heightFactor * 17 / 32
                    height: 250 * ScreenScale.heightFactor
                    perspective: modelData
                    primaryMuscles: root.description.primaryGroups
                    secondaryMuscles: root.description.secondaryGroups
                    highlightOpacity: 0.65
                    moveY: 10
                    strokeColor: "white"
                    strokeWidth: 1.5
                    zoomFactor: 1.0
                    muscleColor: "transparent"
                }
                // qmllint enable unqualified
            }
        }
        Text {
            objectName: "descriptionPrimaryHeading"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Translations.current.text("primary_muscles")
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
            font.pixelSize: 18 * ScreenScale.fontFactor
        }
        Flow {
            id: primaryFlow
            objectName: "descriptionPrimaryChips"
            // As wide as its chips in one line, up to the column's width,
            // centred.
            readonly property real naturalWidth: {
                let width = 0
                for (let i = 0; i < primaryChips.count; ++i) {
                    const chip = primaryChips.itemAt(i)
                    if (chip) width += chip.width + (i > 0 ? primaryFlow.spacing : 0)
                }
                return width
            }
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(column.width, primaryFlow.naturalWidth)
            spacing: 8
            Repeater {
                id: primaryChips
                model: root.description.primaryLabels
                // qmllint disable unqualified
                delegate: Rectangle {
                    required property string modelData
                    objectName: "descriptionPrimaryChip"
                    width: primaryLabel.implicitWidth + 24 * ScreenScale.widthFactor
                    height: 32 * ScreenScale.heightFactor
                    radius: 16 * ScreenScale.radiusFactor
                    color: root.description.primaryChipColor
                    Text {
                        id: primaryLabel
                        anchors.centerIn: parent
                        text: parent.modelData
                        textFormat: Text.PlainText
                        color: "white"
                        font.bold: true
                        font.pixelSize: 14 * ScreenScale.fontFactor
                    }
                }
                // qmllint enable unqualified
            }
        }
        Text {
            objectName: "descriptionSecondaryHeading"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Translations.current.text("secondary_muscles")
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
            font.pixelSize: 18 * ScreenScale.fontFactor
        }
        Flow {
            id: secondaryFlow
            objectName: "descriptionSecondaryChips"
            // As wide as its chips in one line, up to the column's width,
            // centred.
            readonly property real naturalWidth: {
                let width = 0
                for (let i = 0; i < secondaryChips.count; ++i) {
                    const chip = secondaryChips.itemAt(i)
                    if (chip) width += chip.width + (i > 0 ? secondaryFlow.spacing : 0)
                }
                return width
            }
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(column.width, secondaryFlow.naturalWidth)
            spacing: 8
            Repeater {
                id: secondaryChips
                model: root.description.secondaryLabels
                // qmllint disable unqualified
                delegate: Rectangle {
                    required property string modelData
                    objectName: "descriptionSecondaryChip"
                    width: secondaryLabel.implicitWidth + 24 * ScreenScale.widthFactor
                    height: 32 * ScreenScale.heightFactor
                    radius: 16 * ScreenScale.radiusFactor
                    color: root.description.secondaryChipColor
                    Text {
                        id: secondaryLabel
                        anchors.centerIn: parent
                        text: parent.modelData
                        textFormat: Text.PlainText
                        color: "white"
                        font.bold: true
                        font.pixelSize: 14 * ScreenScale.fontFactor
                    }
                }
                // qmllint enable unqualified
            }
        }
        Item {
            Layout.preferredHeight: 150 * ScreenScale.heightFactor
            Layout.fillWidth: true
        }
    }
}
