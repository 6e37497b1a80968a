import QtQuick
import QtQuick.Layouts
import Korvella

// The table's filter sheet, opening at 85 % of the window's height; dragged
// down to a quarter it closes. One list scrolls with the sheet: the muscle
// groups heading (with the count while a specific group is chosen), the tile
// grid, the equipment heading (with its count and "Reset All" while equipment
// is chosen), then the four equipment sections. The table behind it follows
// every choice at once.
Item {
    id: root
    objectName: "exerciseTableFilterPage"

    required property ExerciseTableCubit table
    required property ExerciseTableFilterScreen screen
    // The equipment section list and its view, handed in by the page's builder.
    required property QtObject equipment
    required property url equipmentListView
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        navigator: root.screen
    }

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    DraggableSheet {
        id: sheet
        objectName: "exerciseTableFilterSheet"
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: 0.85
        minExtent: 0.25

        BottomSheetWrapper {
            anchors.fill: parent
            backgroundColor: "#1E213E"

            Loader {
                id: sections
                objectName: "exerciseTableFilterList"
                anchors.fill: parent
                Component.onCompleted: sections.setSource(root.equipmentListView, {
                    listModel: root.equipment,
                    sectionColor: "#1E213E",
                    header: heading
                })
            }
        }
    }

    // The list's header reads the page's ids, which qmllint cannot follow into it.
    // qmllint disable unqualified
    Component {
        id: heading
        Column {
            width: root.width
            spacing: 10 * ScreenScale.heightFactor
            bottomPadding: 10 * ScreenScale.heightFactor

            RowLayout {
                width: parent.width
                Text {
                    objectName: "filterMuscleGroupsHeading"
                    // Mirrored with the layout.
                    horizontalAlignment: Text.AlignLeft
                    Layout.leftMargin: 16 * ScreenScale.widthFactor
                    text: Translations.current.text("muscle_groups")
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                    font.pixelSize: 20 * ScreenScale.fontFactor
                }
                Item { Layout.fillWidth: true }
                Text {
                    objectName: "filterMuscleGroupsCount"
                    Layout.rightMargin: 16 * ScreenScale.widthFactor
                    visible: root.table.muscleGroupsCountText !== ""
                    text: root.table.muscleGroupsCountText
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: 14 * ScreenScale.fontFactor
                }
            }

            MuscleSelector {
                objectName: "filterMuscleGrid"
                width: parent.width
                grid: root.screen.grid
            }

            RowLayout {
                width: parent.width
                ColumnLayout {
                    Layout.leftMargin: 16 * ScreenScale.widthFactor
                    spacing: 2 * ScreenScale.heightFactor
                    Text {
                        objectName: "filterEquipmentHeading"
                        // Mirrored with the layout.
                        horizontalAlignment: Text.AlignLeft
                        text: Translations.current.text("exercise_equipment")
                        textFormat: Text.PlainText
                        color: "white"
                        font.bold: true
                        font.pixelSize: 20 * ScreenScale.fontFactor
                    }
                    Text {
                        objectName: "filterEquipmentCount"
                        // Mirrored with the layout.
                        horizontalAlignment: Text.AlignLeft
                        visible: root.table.equipmentCountText !== ""
                        text: root.table.equipmentCountText
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.7)
                        font.pixelSize: 14 * ScreenScale.fontFactor
                    }
                }
                Item { Layout.fillWidth: true }
                SmallActionButton {
                    objectName: "filterResetAll"
                    Layout.rightMargin: 16 * ScreenScale.widthFactor
                    visible: root.table.showsResetAll
                    title: Translations.current.text("reset_all")
                    onClicked: root.table.resetAllEquipment()
                }
            }
        }
    }
    // qmllint enable unqualified
}
