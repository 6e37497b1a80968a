import QtQuick
import Korvella

// The muscle question's answer: one large button with the count of chosen
// groups and, below it, a figure and a name chip per group, in selection
// order. A tap opens the muscle selector sheet.
Item {
    id: root
    objectName: "muscleSelectionView"

    required property MuscleSelectionModel model

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: column.implicitHeight

    Component.onDestruction: root.model.hidden()

    Column {
        id: column
        x: 20 * ScreenScale.widthFactor
        width: Math.max(0, root.width - 40 * ScreenScale.widthFactor)
        topPadding: 25 * ScreenScale.heightFactor
        bottomPadding: 10 * ScreenScale.heightFactor

        ActionButton {
            id: summary
            objectName: "muscleSummaryButton"
            width: column.width
            color: root.model.buttonColor
            cornerRadius: 20 * ScreenScale.widthFactor
            disabled: !root.model.canPick
            onClicked: root.model.pick()

            // The button's title style, with the chosen groups under it.
            contentItem: Column {
                Text {
                    objectName: "actionButtonTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.model.title
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 15 * ScreenScale.fontFactor
                    font.weight: 800
                }
                MuscleSelectionSummary {
                    width: parent.width
                    model: root.model
                }
            }
        }
    }
}
