import QtQuick
import Korvella

// The superset editor: a sheet opening at 70 % of the window's height that
// closes when dragged down to a quarter, listing the superset's members as
// cards to reorder, each with its options, and the plus button that adds
// exercises to the superset.
Item {
    id: root
    objectName: "editSuperSetExercisesPage"
    required property EditSuperSetExercisesCubit cubit
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        navigator: root.cubit.sheetNavigator
    }

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    DraggableSheet {
        id: sheet
        objectName: "editSuperSetSheet"
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: 0.7
        minExtent: 0.25

        BottomSheetWrapper {
            anchors.fill: parent
            backgroundColor: "#2D2D68"

            ExerciseListView {
                anchors.fill: parent
                rows: root.cubit.items
                scroll: root.cubit.scroll
                // In pixels: a taller blank would scroll the add button out of the sheet at the list's end.
                footerBlankHeight: 400
                longPressLifts: true
                onReorderRequested: function (oldIndex, newIndex) { root.cubit.reorder(oldIndex, newIndex) }
                onAddRequested: root.cubit.addExercises()
                headerView: Text {
                    objectName: "editSuperSetTitle"
                    text: Translations.current.text("edit_super_set_exercises")
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.bold: true
                    font.pixelSize: 20 * ScreenScale.fontFactor
                    color: "white"
                    padding: 10 * ScreenScale.widthFactor
                }
            }
        }
    }
}
