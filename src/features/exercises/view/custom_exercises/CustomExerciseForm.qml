import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The custom exercise form: the title, the name field, the primary and
// secondary muscle rows, the log type row, Save (half transparent and deaf
// while the holder says it cannot save) and, for an edited exercise, a red
// Delete.
Flickable {
    id: root
    objectName: "customExerciseForm"

    required property AddCustomExerciseCubit cubit

    contentWidth: width
    contentHeight: column.implicitHeight + 40
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: column
        x: 20 * ScreenScale.widthFactor
        width: root.width - 40 * ScreenScale.widthFactor
        spacing: 14 * ScreenScale.heightFactor

        Text {
            objectName: "customExerciseTitle"
            Layout.fillWidth: true
            text: root.cubit.title
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
            font.pixelSize: 22 * ScreenScale.fontFactor
            horizontalAlignment: Text.AlignLeft
        }

        TextField {
            id: nameField
            objectName: "customExerciseNameField"
            Layout.fillWidth: true
            leftPadding: LayoutMirroring.enabled ? 12 : 44
            rightPadding: LayoutMirroring.enabled ? 44 : 12
            text: root.cubit.exerciseName
            onTextEdited: root.cubit.onNameChanged(text)
            placeholderText: Translations.current.text("enter_exercise_name")
            placeholderTextColor: Qt.rgba(1, 1, 1, 0.5)
            color: "white"
            font.pixelSize: 16 * ScreenScale.fontFactor
            horizontalAlignment: TextInput.AlignLeft
            background: Rectangle {
                radius: 12 * ScreenScale.radiusFactor
                color: Qt.rgba(1, 1, 1, 0.08)
                border.color: Qt.rgba(1, 1, 1, 0.15)
            }
            Text {
                // Material edit (a pencil).
                x: LayoutMirroring.enabled ? parent.width - 34 * ScreenScale.widthFactor : 12 * ScreenScale.widthFactor
                anchors.verticalCenter: parent.verticalCenter
                text: "\ue3c9"
                font.family: "Material Icons"
                font.pixelSize: 20 * ScreenScale.fontFactor
                color: Qt.rgba(1, 1, 1, 0.7)
                textFormat: Text.PlainText
            }
        }

        CustomListTile {
            objectName: "customExercisePrimary"
            Layout.fillWidth: true
            title: Translations.current.text("primary_muscle")
            // Material center_focus_strong.
            glyph: "\ue3b4"
            muscles: root.cubit.primaryMuscles
            muscleLabels: root.cubit.primaryLabels
            onTapped: root.cubit.pickPrimaryMuscle()
        }
        CustomListTile {
            objectName: "customExerciseSecondary"
            Layout.fillWidth: true
            title: Translations.current.text("secondary_muscles")
            // Material adjust (a bullseye).
            glyph: "\ue39e"
            muscles: root.cubit.secondaryMuscles
            muscleLabels: root.cubit.secondaryLabels
            onTapped: root.cubit.pickSecondaryMuscles()
        }
        CustomListTile {
            objectName: "customExerciseLogType"
            Layout.fillWidth: true
            title: Translations.current.text("log_type")
            // Material check_circle.
            glyph: "\ue86c"
            logTypeText: root.cubit.logTypeText
            onTapped: root.cubit.pickLogType()
        }

        ActionButton {
            objectName: "customExerciseSave"
            Layout.fillWidth: true
            Layout.topMargin: 10 * ScreenScale.heightFactor
            title: Translations.current.text("save")
            disabled: !root.cubit.canSave
            onClicked: root.cubit.save()
        }
        ActionButton {
            objectName: "customExerciseDelete"
            visible: root.cubit.showsDelete
            Layout.fillWidth: true
            title: Translations.current.text("delete")
            color: "#F44336"
            onClicked: root.cubit.deleteTapped()
        }
    }
}
