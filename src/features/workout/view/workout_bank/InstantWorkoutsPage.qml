import QtQuick
import QtQuick.Layouts
import Korvella

// The bank's instant workouts: the description box, then one card per
// workout (seven, so all are built); a card's tap generates that workout.
Item {
    id: root
    objectName: "instantWorkoutsPage"
    required property InstantWorkoutsCubit cubit
    readonly property WorkoutBankIcons icons: WorkoutBankIcons {}

    Flickable {
        id: scroll
        objectName: "instantWorkoutsList"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: scroll.width
            spacing: 0

            Item { Layout.preferredHeight: 20 * ScreenScale.heightFactor }
            Rectangle {
                objectName: "instantWorkoutsDescriptionBox"
                Layout.fillWidth: true
                Layout.leftMargin: 20 * ScreenScale.widthFactor
                Layout.rightMargin: 20 * ScreenScale.widthFactor
                Layout.preferredHeight: descriptionText.implicitHeight + 30 * ScreenScale.heightFactor
                radius: 20 * ScreenScale.radiusFactor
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
            Item { Layout.preferredHeight: 20 * ScreenScale.heightFactor }

            // The cards read the page's ids, which qmllint cannot follow into them.
            // qmllint disable unqualified
            Repeater {
                model: root.cubit.workouts
                delegate: ColumnLayout {
                    id: cell
                    objectName: "instantWorkoutCard"
                    required property int index
                    required property string name
                    required property string description
                    Layout.fillWidth: true
                    spacing: 0
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.leftMargin: 20 * ScreenScale.widthFactor
                        Layout.rightMargin: 20 * ScreenScale.widthFactor
                        Layout.preferredHeight: row.height + 30 * ScreenScale.heightFactor
                        radius: 20 * ScreenScale.radiusFactor
                        color: "#2D2D68"
                        MouseArea {
                            objectName: "instantWorkoutTap"
                            anchors.fill: parent
                            onClicked: root.cubit.generate(cell.index)
                        }
                        Column {
                            id: row
                            anchors.left: parent.left
                            anchors.right: bolt.left
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.leftMargin: 15 * ScreenScale.widthFactor
                            anchors.rightMargin: 10 * ScreenScale.widthFactor
                            spacing: 4 * ScreenScale.heightFactor
                            Text {
                                objectName: "instantWorkoutName"
                                width: parent.width
                                horizontalAlignment: Text.AlignLeft
                                text: cell.name
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                color: "white"
                                font.bold: true
                                font.pixelSize: AppTheme.titleSmallSize * ScreenScale.fontFactor
                            }
                            Text {
                                objectName: "instantWorkoutDescription"
                                width: parent.width
                                horizontalAlignment: Text.AlignLeft
                                text: cell.description
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                color: Qt.rgba(1, 1, 1, 0.54)
                                font.pixelSize: AppTheme.labelLargeSize * ScreenScale.fontFactor
                            }
                        }
                        Text {
                            id: bolt
                            anchors.right: parent.right
                            anchors.rightMargin: 15 * ScreenScale.widthFactor
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.icons.bolt.glyph
                            font.family: root.icons.bolt.family
                            font.weight: root.icons.bolt.weight
                            font.pixelSize: root.icons.bolt.size * ScreenScale.fontFactor
                            color: "white"
                        }
                    }
                    Item { Layout.preferredHeight: 10 * ScreenScale.heightFactor }
                }
            }
            Item { Layout.preferredHeight: 150 * ScreenScale.heightFactor }
        }
    }
}
