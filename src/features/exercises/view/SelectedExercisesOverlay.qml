import QtQuick
import QtQuick.Layouts
import Korvella

// The picked-exercises panel, 100 above the page's bottom: the mode, the
// count and "Done" on its first line, one chip per picked exercise (picking
// order) below. It slides down by 3.5 times its height, out of sight, while
// nothing is picked or an exercise's detail page is open.
Item {
    id: root
    objectName: "selectedExercisesOverlay"

    required property ExercisesPageCubit cubit
    readonly property ExerciseScreenIcons icons: ExerciseScreenIcons {}
    // The slide runs only once the page has its size: the panel never
    // travels in from where it sat before the first layout.
    property bool laidOut: false

    clip: true
    onHeightChanged: if (root.height > 0) root.laidOut = true

    Rectangle {
        id: panel
        objectName: "selectedExercisesPanel"
        readonly property real restY: root.height - 100 - panel.height
        x: 12 * ScreenScale.widthFactor
        width: root.width - 24 * ScreenScale.widthFactor
        height: 120 * ScreenScale.heightFactor
        radius: 20 * ScreenScale.radiusFactor
        color: "#1E213E"
        border.color: Qt.rgba(1, 1, 1, 0.12)
        y: root.cubit.overlayShown ? panel.restY : panel.restY + 3.5 * panel.height
        Behavior on y {
            enabled: root.laidOut
            NumberAnimation {
                duration: 400
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
            }
        }

        // Takes every tap on the panel, so nothing behind it reacts.
        MouseArea {
            objectName: "selectedExercisesPanelArea"
            anchors.fill: parent
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 8 * ScreenScale.heightFactor

            RowLayout {
                Layout.fillWidth: true
                ColumnLayout {
                    spacing: 0
                    Layout.fillWidth: true
                    Text {
                        objectName: "selectedExercisesMode"
                        // Mirrored with the layout.
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                        text: root.cubit.modeLabel
                        textFormat: Text.PlainText
                        color: "white"
                        font.bold: true
                        font.pixelSize: 16 * ScreenScale.fontFactor
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "selectedExercisesCount"
                        // Mirrored with the layout.
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                        text: root.cubit.countText
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.7)
                        font.pixelSize: 13 * ScreenScale.fontFactor
                    }
                }
                SmallActionButton {
                    objectName: "selectedExercisesDone"
                    title: Translations.current.text("done")
                    backgroundColor: "#007AFF"
                    contentColor: "white"
                    enabled: root.cubit.doneEnabled
                    opacity: root.cubit.doneEnabled ? 1.0 : 0.5
                    onClicked: root.cubit.done()
                }
            }

            ListView {
                id: chips
                objectName: "selectedExercisesChips"
                Layout.fillWidth: true
                Layout.preferredHeight: 40 * ScreenScale.heightFactor
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: root.cubit.selectedChips
                // The chips read the panel's ids, which qmllint cannot follow into a delegate.
                // qmllint disable unqualified
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    required property int index
                    objectName: "selectedExerciseChip_" + chip.index
                    height: 36 * ScreenScale.heightFactor
                    width: chipRow.implicitWidth + 16 * ScreenScale.widthFactor
                    radius: 18 * ScreenScale.radiusFactor
                    color: Qt.rgba(1, 1, 1, 0.1)
                    RowLayout {
                        id: chipRow
                        anchors.verticalCenter: parent.verticalCenter
                        x: 6 * ScreenScale.widthFactor
                        spacing: 6 * ScreenScale.widthFactor
                        MuscleIcon {
                            primaryMuscles: chip.modelData.muscles
                            size: 26
                            cornerRadius: 13
                        }
                        Text {
                            objectName: "selectedExerciseChipName"
                            text: chip.modelData.name
                            textFormat: Text.PlainText
                            color: "white"
                            font.bold: true
                            font.pixelSize: 13 * ScreenScale.fontFactor
                        }
                        Text {
                            objectName: "selectedExerciseChipDelete_" + chip.index
                            text: root.icons.chipDelete.glyph
                            font.family: root.icons.chipDelete.family
                            font.pixelSize: root.icons.chipDelete.size
                            color: Qt.rgba(1, 1, 1, 0.7)
                            MouseArea {
                                objectName: "selectedExerciseChipDeleteArea_" + chip.index
                                anchors.fill: parent
                                anchors.margins: -6
                                onClicked: root.cubit.removeExercise(chip.modelData.id)
                            }
                        }
                    }
                }
                // qmllint enable unqualified
                NumberAnimation {
                    id: scrollToEnd
                    target: chips
                    property: "contentX"
                    duration: 300
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
                }
                Connections {
                    target: root.cubit as QtObject
                    function onScrollChipsToEnd() {
                        const end = Math.max(chips.originX, chips.originX + chips.contentWidth - chips.width)
                        scrollToEnd.stop()
                        scrollToEnd.from = chips.contentX
                        scrollToEnd.to = end
                        scrollToEnd.start()
                    }
                }
            }
        }
    }
}
