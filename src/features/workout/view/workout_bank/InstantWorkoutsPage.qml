import QtQuick
import QtQuick.Layouts
import Korvella

// The bank's instant workouts: the description box, then one card per
// workout; a card's tap generates that workout.
Item {
    id: root
    objectName: "instantWorkoutsPage"
    required property InstantWorkoutsCubit cubit
    readonly property WorkoutBankIcons icons: WorkoutBankIcons {}

    // The delegates read the page's ids, which qmllint cannot follow into them.
    // qmllint disable unqualified
    ListView {
        id: list
        objectName: "instantWorkoutsList"
        anchors.fill: parent
        clip: true
        model: root.cubit.workouts
        spacing: 10 * ScreenScale.heightFactor
        header: Item {
            width: list.width
            height: description.height + 40 * ScreenScale.heightFactor
            Rectangle {
                id: description
                y: 20 * ScreenScale.heightFactor
                x: 20 * ScreenScale.widthFactor
                width: parent.width - 40 * ScreenScale.widthFactor
                height: descriptionText.implicitHeight + 30 * ScreenScale.heightFactor
                radius: 20
                color: "#2D2D68"
                Text {
                    id: descriptionText
                    objectName: "instantWorkoutsDescription"
                    anchors.centerIn: parent
                    width: parent.width - 30 * ScreenScale.widthFactor
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: Translations.current.text("instant_workouts_description")
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                }
            }
        }
        footer: Item { height: 150 * ScreenScale.heightFactor; width: list.width }
        delegate: Item {
            id: cell
            objectName: "instantWorkoutCard"
            required property int index
            required property string name
            required property string description
            width: list.width
            height: tile.height
            Rectangle {
                id: tile
                x: 20 * ScreenScale.widthFactor
                width: cell.width - 40 * ScreenScale.widthFactor
                height: texts.implicitHeight + 30 * ScreenScale.heightFactor
                radius: 20
                color: "#2D2D68"
                MouseArea {
                    objectName: "instantWorkoutTap"
                    anchors.fill: parent
                    onClicked: root.cubit.generate(cell.index)
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 15 * ScreenScale.widthFactor
                    spacing: 10 * ScreenScale.widthFactor
                    ColumnLayout {
                        id: texts
                        Layout.fillWidth: true
                        spacing: 4
                        Text {
                            objectName: "instantWorkoutName"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: cell.name
                            textFormat: Text.PlainText
                            color: "white"
                            font.bold: true
                            font.pixelSize: AppTheme.titleSmallSize * ScreenScale.fontFactor
                        }
                        Text {
                            objectName: "instantWorkoutDescription"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: cell.description
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: Qt.rgba(1, 1, 1, 0.54)
                            font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
                        }
                    }
                    Text {
                        text: root.icons.bolt.glyph
                        font.family: root.icons.bolt.family
                        font.weight: root.icons.bolt.weight
                        font.pixelSize: root.icons.bolt.size * ScreenScale.fontFactor
                        color: "white"
                    }
                }
            }
        }
    }
}
