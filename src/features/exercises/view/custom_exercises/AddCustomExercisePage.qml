import QtQuick
import Korvella

// The custom exercise form's sheet: it opens at 90 % of the window's height
// on a dark blue frame with its handle; dragged down to 25 % it closes
// without saving.
Item {
    id: root
    objectName: "addCustomExercisePage"

    required property AddCustomExerciseCubit cubit
    // The linter does not see the holder's templated base as the QObject it is.
    // qmllint disable
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        navigator: root.cubit
    }
    // qmllint enable

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    DraggableSheet {
        id: sheet
        objectName: "addCustomExerciseSheet"
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: 0.9

        BottomSheetWrapper {
            anchors.fill: parent
            backgroundColor: "#1E213E"

            CustomExerciseForm {
                anchors.fill: parent
                cubit: root.cubit
            }
        }
    }
}
