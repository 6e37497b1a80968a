import QtQuick
import Korvella

// One scheduled workout: its reminder time (a tap opens the picker), its
// equipment profile and the options button, then its name, its target
// muscles and a tile per muscle group. A tap elsewhere selects it. The
// selected card has a blue border; a newly added one shimmers once.
Item {
    id: root
    objectName: "workoutCard_" + (root.content ? root.content.workoutId : "")
    property WorkoutCardContent content: null
    property WorkoutPlanScheduleCubit schedule: null
    readonly property WorkoutListIcons icons: WorkoutListIcons {}
    readonly property bool selected: !!root.content && root.content.isSelected

    implicitHeight: body.implicitHeight + 30 * ScreenScale.heightFactor

    component Glyph: Text {
        property iconGlyph icon
        text: icon.glyph
        font.family: icon.family
        font.weight: icon.weight
        font.pixelSize: icon.size * ScreenScale.fontFactor
    }

    Rectangle {
        id: card
        objectName: "workoutCardFrame"
        anchors.fill: parent
        radius: 20 * ScreenScale.radiusFactor
        color: "#1E213E"
        border.width: root.selected ? 2 : 1
        border.color: root.selected ? "#32A4FF" : Qt.rgba(1, 1, 1, 0.1)

        MouseArea {
            objectName: "workoutCardTapArea"
            anchors.fill: parent
            onClicked: root.content.select()
        }

        Column {
            id: body
            x: 15 * ScreenScale.widthFactor
            y: 15 * ScreenScale.heightFactor
            width: card.width - 30 * ScreenScale.widthFactor
            spacing: 6 * ScreenScale.heightFactor

            Item {
                width: body.width
                height: 28 * ScreenScale.heightFactor
                Rectangle {
                    id: timeButton
                    objectName: "workoutCardTime"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    height: parent.height
                    width: timeRow.width + 16 * ScreenScale.widthFactor
                    radius: height / 2
                    color: Qt.rgba(1, 1, 1, 0.12)
                    Row {
                        id: timeRow
                        anchors.centerIn: parent
                        spacing: 5 * ScreenScale.widthFactor
                        Glyph {
                            icon: root.icons.clock
                            color: "white"
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            objectName: "workoutCardTimeText"
                            text: root.content ? root.content.reminderTime : ""
                            textFormat: Text.PlainText
                            color: "white"
                            font.bold: true
                            font.pixelSize: 13 * ScreenScale.fontFactor
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.content.selectTime()
                    }
                }
                Text {
                    objectName: "workoutCardProfile"
                    anchors.left: timeButton.right
                    anchors.leftMargin: 10 * ScreenScale.widthFactor
                    anchors.right: options.left
                    anchors.rightMargin: 10 * ScreenScale.widthFactor
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignLeft
                    text: root.content ? root.content.equipmentProfileName : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font.bold: true
                    font.pixelSize: 12 * ScreenScale.fontFactor
                }
                Glyph {
                    id: options
                    objectName: "workoutCardOptions"
                    icon: root.icons.options
                    color: "white"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -10
                        onClicked: root.content.openOptions()
                    }
                }
            }
            Text {
                objectName: "workoutCardName"
                width: body.width
                horizontalAlignment: Text.AlignLeft
                text: root.content ? root.content.name : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: "white"
                font.bold: true
                font.pixelSize: 22 * ScreenScale.fontFactor
            }
            Text {
                objectName: "workoutCardMuscles"
                width: body.width
                horizontalAlignment: Text.AlignLeft
                text: root.content ? root.content.targetMuscles : ""
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: Qt.rgba(1, 1, 1, 0.6)
                font.pixelSize: 14 * ScreenScale.fontFactor
            }
            Flow {
                objectName: "workoutCardMuscleIcons"
                width: body.width
                spacing: 6 * ScreenScale.widthFactor
                Repeater {
                    model: root.content ? root.content.muscleIcons : []
                    delegate: Rectangle {
                        required property var modelData
                        objectName: "workoutCardMuscleTile"
                        width: 40 * ScreenScale.widthFactor
                        height: width
                        radius: 10 * ScreenScale.radiusFactor
                        color: Qt.rgba(1, 1, 1, 0.08)
                        MuscleIcon {
                            anchors.centerIn: parent
                            primaryMuscles: parent.modelData
                            size: 40 * ScreenScale.widthFactor
                            cornerRadius: 10
                        }
                    }
                }
            }
        }

        ShimmerSweep {
            id: shimmer
            objectName: "workoutCardShimmer"
            anchors.fill: parent
            cornerRadius: 20
            duration: 1000
            onFinished: if (root.content) root.content.finishHighlight()
        }
    }

    Component.onCompleted: {
        if (root.content && root.content.highlightAsNew)
            shimmer.start()
        if (root.selected && root.schedule)
            root.schedule.selectedCard = root
    }
}
