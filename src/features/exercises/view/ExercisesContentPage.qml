import QtQuick
import QtQuick.Layouts
import Korvella

// The exercises page's first page: in a picker the mode as a heading (and,
// for a swap, the card of the exercise being replaced, low on the screen);
// the tappable figure, whose groups open the table; the bar of search,
// custom exercises and rotate, shifted with the train hub's paging in the
// tab; and a space at the bottom that grows while the panel is up.
Rectangle {
    id: root
    objectName: "exercisesContentPage"

    required property ExercisesPageCubit cubit
    required property MuscleSelectorCubit figure
    required property ExercisesContentActions actions
    readonly property ExerciseScreenIcons icons: ExerciseScreenIcons {}

    color: "#2D2D68"

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: root.cubit.topInset
        spacing: 10 * ScreenScale.heightFactor

        Text {
            objectName: "exercisesHeading"
            visible: root.cubit.showsHeading
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.cubit.modeLabel
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
            font.pixelSize: 22 * ScreenScale.fontFactor
            NumberAnimation on opacity { from: 0; to: 1; duration: 500 }
        }

        MuscleViewStack {
            objectName: "exercisesFigure"
            Layout.fillWidth: true
            Layout.fillHeight: true
            cubit: root.figure
            showPerspectiveButton: false
            fadeIn: !root.cubit.showsSwapCard
            musclePressAction: group => root.actions.openTable(group)
        }

        Row {
            id: bar
            objectName: "exercisesButtonBar"
            Layout.alignment: Qt.AlignHCenter
            spacing: 24 * ScreenScale.widthFactor
            transform: Translate {
                objectName: "exercisesButtonBarShift"
                x: root.actions.barShift
            }
            Repeater {
                model: [
                    {name: "search", icon: root.icons.search},
                    {name: "custom", icon: root.icons.customExercises},
                    {name: "rotate", icon: root.icons.rotate}
                ]
                // The buttons read the page's ids, which qmllint cannot follow into a delegate.
                // qmllint disable unqualified
                delegate: Rectangle {
                    id: button
                    required property var modelData
                    objectName: "exercisesBarButton_" + button.modelData.name
                    width: 56 * ScreenScale.widthFactor
                    height: 56 * ScreenScale.widthFactor
                    radius: 28 * ScreenScale.radiusFactor
                    color: "black"
                    Text {
                        anchors.centerIn: parent
                        text: button.modelData.icon.glyph
                        font.family: button.modelData.icon.family
                        font.pixelSize: button.modelData.icon.size
                        color: "white"
                    }
                    MouseArea {
                        objectName: "exercisesBarButtonArea_" + button.modelData.name
                        anchors.fill: parent
                        onClicked: {
                            if (button.modelData.name === "search")
                                root.actions.openTable("all")
                            else if (button.modelData.name === "custom")
                                root.actions.openTable("custom")
                            else
                                root.cubit.toggleMuscleViewPerspective()
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }

        Item {
            objectName: "exercisesBottomSpace"
            Layout.fillWidth: true
            Layout.preferredHeight: root.cubit.bottomSpace
            Behavior on Layout.preferredHeight { NumberAnimation { duration: 400 } }
        }
    }

    // The exercise being swapped, 200 above the bottom edge.
    Rectangle {
        objectName: "swapExercisePreviewCard"
        visible: root.cubit.showsSwapCard
        x: 20 * ScreenScale.widthFactor
        width: root.width - 40 * ScreenScale.widthFactor
        height: 70 * ScreenScale.heightFactor
        y: root.height - 200 * ScreenScale.heightFactor - height
        radius: 16 * ScreenScale.radiusFactor
        color: "#1E213E"
        RowLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 12 * ScreenScale.widthFactor
            Rectangle {
                width: 40 * ScreenScale.widthFactor
                height: 40 * ScreenScale.widthFactor
                radius: 20 * ScreenScale.radiusFactor
                color: "#007AFF"
                Text {
                    anchors.centerIn: parent
                    text: root.icons.swap.glyph
                    font.family: root.icons.swap.family
                    font.pixelSize: root.icons.swap.size
                    color: "white"
                }
            }
            Text {
                objectName: "swapExercisePreviewName"
                Layout.fillWidth: true
                text: root.cubit.swapCardText
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                font.pixelSize: 16 * ScreenScale.fontFactor
                maximumLineCount: 2
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
            }
        }
    }
}
