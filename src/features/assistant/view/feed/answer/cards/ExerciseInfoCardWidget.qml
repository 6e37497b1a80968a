pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The exercise suggestion card: one row per exercise (equipment icon, name,
// muscle and equipment chips, five difficulty dots), each entering after its
// presenter's delay with a fade and a short slide from the leading side. The
// rows take no taps.
Item {
    id: root
    objectName: "exerciseInfoCard"
    required property ExerciseInfoCardPresenter presenter

    readonly property real sideMargin: 12 * ScreenScale.widthFactor
    // Without exercises: no height at all.
    visible: root.presenter.showCard
    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: root.presenter.showCard ? rows.implicitHeight : 0

    // One chip: the label in its colour on a tint of it, cut to the width it
    // may take.
    component Chip: Rectangle {
        id: chip
        property string text
        property color tint: "#007AFF"
        property real maxWidth: 1e6
        readonly property real padX: 6 * ScreenScale.widthFactor
        width: Math.min(chipText.implicitWidth + 2 * chip.padX, chip.maxWidth)
        height: chipText.implicitHeight + 4 * ScreenScale.heightFactor
        radius: 6 * ScreenScale.radiusFactor
        color: Qt.rgba(chip.tint.r, chip.tint.g, chip.tint.b, 0.15)
        Text {
            id: chipText
            objectName: chip.objectName + "Text"
            x: chip.padX
            width: chip.width - 2 * chip.padX
            anchors.verticalCenter: parent.verticalCenter
            text: chip.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            color: chip.tint
            font.pixelSize: 10 * ScreenScale.fontFactor
            font.weight: Font.Medium
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    Column {
        id: rows
        width: root.width
        spacing: 8 * ScreenScale.heightFactor
        Repeater {
            model: root.presenter.rows
            Item {
                id: row
                required property var modelData
                required property int index
                objectName: "exerciseRow" + row.index
                readonly property int delay: row.modelData.delay
                width: root.width
                height: panel.height
                opacity: 0
                transform: Translate {
                    id: slide
                    x: (row.LayoutMirroring.enabled ? 1 : -1) * root.presenter.entranceOffset * row.width
                }

                SequentialAnimation {
                    running: true
                    PauseAnimation { duration: row.delay }
                    ParallelAnimation {
                        NumberAnimation {
                            target: row; property: "opacity"; to: 1
                            duration: root.presenter.entranceDuration
                            easing.type: Easing.OutCubic
                        }
                        NumberAnimation {
                            target: slide; property: "x"; to: 0
                            duration: root.presenter.entranceDuration
                            easing.type: Easing.OutCubic
                        }
                    }
                }

                Rectangle {
                    id: panel
                    x: root.sideMargin
                    width: row.width - 2 * root.sideMargin
                    height: Math.max(iconBox.height, middle.implicitHeight) + 24 * ScreenScale.heightFactor
                    radius: 12 * ScreenScale.radiusFactor
                    color: Qt.rgba(0x2D / 255, 0x2D / 255, 0x68 / 255, 0.5)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.08)

                    Rectangle {
                        id: iconBox
                        objectName: "exerciseIconBox" + row.index
                        anchors.left: parent.left
                        anchors.leftMargin: 12 * ScreenScale.widthFactor
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40 * ScreenScale.radiusFactor
                        height: width
                        radius: 10 * ScreenScale.radiusFactor
                        color: Qt.rgba(1, 1, 1, 0.08)
                        CardIcon {
                            objectName: "exerciseIcon" + row.index
                            anchors.centerIn: parent
                            icon: row.modelData.icon
                            color: Qt.rgba(1, 1, 1, 0.7)
                        }
                    }

                    Column {
                        id: middle
                        anchors.left: iconBox.right
                        anchors.leftMargin: 12 * ScreenScale.widthFactor
                        anchors.right: dots.left
                        anchors.rightMargin: 10 * ScreenScale.widthFactor
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6 * ScreenScale.heightFactor
                        Text {
                            objectName: "exerciseName" + row.index
                            width: parent.width
                            text: row.modelData.name
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignLeft
                            color: "white"
                            font.pixelSize: 14 * ScreenScale.fontFactor
                            font.weight: Font.Bold
                            elide: Text.ElideRight
                        }
                        Flow {
                            id: chips
                            width: parent.width
                            spacing: 4 * ScreenScale.widthFactor
                            Repeater {
                                model: row.modelData.chips
                                Chip {
                                    required property var modelData
                                    required property int index
                                    objectName: "exerciseChip" + row.index + "_" + index
                                    text: modelData.label
                                    tint: modelData.color
                                    maxWidth: chips.width
                                }
                            }
                        }
                    }

                    Row {
                        id: dots
                        anchors.right: parent.right
                        anchors.rightMargin: 12 * ScreenScale.widthFactor
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 3 * ScreenScale.widthFactor
                        Repeater {
                            model: row.modelData.dots
                            Rectangle {
                                required property bool modelData
                                required property int index
                                objectName: "exerciseDot" + row.index + "_" + index
                                readonly property bool filled: modelData
                                width: 6 * ScreenScale.radiusFactor
                                height: width
                                radius: width / 2
                                color: filled ? "#007AFF" : Qt.rgba(1, 1, 1, 0.15)
                            }
                        }
                    }
                }
            }
        }
    }
}
