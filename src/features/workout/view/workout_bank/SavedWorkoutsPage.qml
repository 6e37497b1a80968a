import QtQuick
import QtQuick.Layouts
import Korvella

// The bank's saved workouts: one card per workout, newest update first, or
// the empty text. A card opens the bank workout options, its dots the
// duplicate / share / delete sheet.
Item {
    id: root
    objectName: "savedWorkoutsPage"
    required property SavedWorkoutsCubit cubit
    readonly property WorkoutBankIcons icons: WorkoutBankIcons {}

    Text {
        objectName: "noSavedWorkouts"
        visible: root.cubit.isEmpty
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -75 * ScreenScale.heightFactor
        text: root.cubit.emptyText
        textFormat: Text.PlainText
        color: Qt.rgba(1, 1, 1, 0.54)
        font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
    }

    // The delegates read the page's ids, which qmllint cannot follow into them.
    // qmllint disable unqualified
    ListView {
        id: list
        objectName: "savedWorkoutsList"
        visible: !root.cubit.isEmpty
        anchors.fill: parent
        clip: true
        model: root.cubit.workouts
        spacing: 10 * ScreenScale.heightFactor
        header: Item { height: 20 * ScreenScale.heightFactor; width: list.width }
        footer: Item { height: 150 * ScreenScale.heightFactor; width: list.width }
        delegate: Item {
            id: cell
            objectName: "savedWorkoutCard"
            required property string rowKey
            required property string name
            required property string muscles
            required property string lastUpdated
            required property var boxes
            width: list.width
            height: card.height

            Rectangle {
                id: card
                x: 20 * ScreenScale.widthFactor
                width: cell.width - 40 * ScreenScale.widthFactor
                height: content.height + 30 * ScreenScale.heightFactor
                radius: 20 * ScreenScale.radiusFactor
                color: "#2D2D68"

                MouseArea {
                    objectName: "savedWorkoutCardTap"
                    anchors.fill: parent
                    onClicked: root.cubit.openWorkout(cell.rowKey)
                }
                Column {
                    id: content
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 15 * ScreenScale.widthFactor
                    spacing: 0
                    RowLayout {
                        width: parent.width
                        Text {
                            objectName: "savedWorkoutName"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: cell.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: "white"
                            font.bold: true
                            font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
                        }
                        Text {
                            objectName: "savedWorkoutMore"
                            text: root.icons.more.glyph
                            font.family: root.icons.more.family
                            font.weight: root.icons.more.weight
                            font.pixelSize: root.icons.more.size * ScreenScale.fontFactor
                            color: "white"
                            MouseArea {
                                objectName: "savedWorkoutMoreTap"
                                anchors.fill: parent
                                anchors.margins: -10
                                onClicked: root.cubit.openOptions(cell.rowKey)
                            }
                        }
                    }
                    Text {
                        objectName: "savedWorkoutMuscles"
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        text: cell.muscles
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: Qt.rgba(1, 1, 1, 0.54)
                        font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
                    }
                    Item { width: 1; height: 10 * ScreenScale.heightFactor }
                    MiniWorkoutListView {
                        width: parent.width
                        boxes: cell.boxes
                        palette: root.cubit.listPalette
                    }
                    Text {
                        objectName: "savedWorkoutLastUpdated"
                        width: parent.width
                        horizontalAlignment: Text.AlignRight
                        text: cell.lastUpdated
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.54)
                        font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
                    }
                }
            }
        }
    }
}
