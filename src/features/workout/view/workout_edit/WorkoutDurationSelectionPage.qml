pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvella

// The workout duration sheet: a title, the description, and six pill
// buttons in three columns; a button closes the sheet with its minutes. It
// opens at 55 % of the window, its smallest size, so a drag down closes it.
Item {
    id: root
    objectName: "workoutDurationSelectionPage"
    required property WorkoutDurationSelection selection
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        navigator: root.selection
    }

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    DraggableSheet {
        id: sheet
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: 0.55
        minExtent: 0.55
        maxExtent: 0.55

        BottomSheetWrapper {
            anchors.fill: parent
            ColumnLayout {
                width: parent.width
                spacing: 12 * ScreenScale.heightFactor
                Text {
                    Layout.fillWidth: true
                    Layout.leftMargin: 20 * ScreenScale.widthFactor
                    text: Translations.current.text("duration")
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                    font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
                }
                Text {
                    objectName: "durationDescription"
                    Layout.fillWidth: true
                    Layout.leftMargin: 20 * ScreenScale.widthFactor
                    Layout.rightMargin: 20 * ScreenScale.widthFactor
                    horizontalAlignment: Text.AlignHCenter
                    text: Translations.current.text("workout_time_selector_description")
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.7)
                    wrapMode: Text.WordWrap
                }
                GridLayout {
                    id: grid
                    objectName: "durationGrid"
                    Layout.fillWidth: true
                    Layout.leftMargin: 20 * ScreenScale.widthFactor
                    Layout.rightMargin: 20 * ScreenScale.widthFactor
                    columns: root.selection.columns
                    rowSpacing: 10
                    columnSpacing: 10
                    readonly property real cellWidth: (width - columnSpacing * (columns - 1)) / columns
                    Repeater {
                        model: root.selection.labels
                        delegate: Rectangle {
                            id: cell
                            required property int index
                            required property string modelData
                            objectName: "durationCell" + index
                            Layout.preferredWidth: grid.cellWidth
                            Layout.preferredHeight: grid.cellWidth / root.selection.cellAspectRatio
                            radius: height / 2
                            color: "#3F3F7A"
                            Text {
                                anchors.centerIn: parent
                                text: cell.modelData
                                textFormat: Text.PlainText
                                color: "white"
                                font.bold: true
                            }
                            TapHandler { onTapped: root.selection.select(cell.index) }
                        }
                    }
                }
            }
        }
    }
}
