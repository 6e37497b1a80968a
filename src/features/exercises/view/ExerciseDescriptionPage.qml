import QtQuick
import Korvella

// The description sheet over a workout: it opens at 70 % of the window's
// height and closes when dragged down to a quarter; the content shows the
// video above the instructions.
Item {
    id: root
    objectName: "exerciseDescriptionPage"

    required property ExerciseDescriptionModel description
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        navigator: root.description
    }

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    DraggableSheet {
        id: sheet
        objectName: "exerciseDescriptionSheet"
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: 0.7
        minExtent: 0.25

        BottomSheetWrapper {
            anchors.fill: parent
            backgroundColor: "black"

            ExerciseDescriptionContent {
                anchors.fill: parent
                description: root.description
            }
        }
    }
}
