import QtQuick
import Korvella

// The body of the Workout tab and of a past session's summary. On the tab:
// the workout list, a fade along the bottom edge and, while no session runs,
// the row of the bank, "start_workout" and edit buttons, which follows the
// hub's swipe and slides away downward when a session starts. On the summary:
// the title bar over the session's workout list.
Rectangle {
    id: root
    objectName: "workoutContentPage"
    required property WorkoutContentCubit content
    // The space the hub's bar takes over the top of the tab.
    property real topInset: 0

    readonly property WorkoutListIcons icons: WorkoutListIcons {}
    readonly property color background: "#2D2D68"
    color: root.background

    Item {
        id: titleBar
        objectName: "workoutSummaryTitleBar"
        visible: root.content.isSummaryLayout
        width: root.width
        height: visible ? 56 * ScreenScale.heightFactor : 0
        Text {
            objectName: "workoutSummaryTitle"
            anchors.centerIn: parent
            text: Translations.current.text("workout_summary")
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 17 * ScreenScale.fontFactor
            color: "white"
        }
    }

    WorkoutListView {
        id: list
        objectName: "workoutContentList"
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        cubit: root.content.list
        header: root.content.header
        topInset: root.topInset
    }

    Rectangle {
        objectName: "workoutContentFade"
        visible: !root.content.isSummaryLayout
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 160 * ScreenScale.heightFactor
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: root.background }
        }
    }

    component SquareButton: Rectangle {
        id: square
        property iconGlyph icon
        property color glyphColor: "white"
        property bool disabled: false
        signal clicked()
        width: 60 * ScreenScale.widthFactor
        height: 60 * ScreenScale.widthFactor
        radius: 18 * ScreenScale.radiusFactor
        opacity: square.disabled ? 0.5 : 1
        Text {
            anchors.centerIn: parent
            text: square.icon.glyph
            font.family: square.icon.family
            font.weight: square.icon.weight
            font.pixelSize: square.icon.size * ScreenScale.fontFactor
            color: square.glyphColor
        }
        MouseArea {
            anchors.fill: parent
            enabled: !square.disabled
            onClicked: square.clicked()
        }
    }

    Row {
        id: buttonRow
        objectName: "workoutButtonRow"
        visible: !root.content.isSummaryLayout
        // Clear of the bottom edge and of the frame's buttons there.
        readonly property real shownY: root.height - buttonRow.height - 100 * ScreenScale.heightFactor
        x: 20 * ScreenScale.widthFactor + root.content.buttonRowOffset
        y: root.content.showsButtonRow ? buttonRow.shownY : root.height + 20 * ScreenScale.heightFactor
        Behavior on y { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
        width: root.width - 40 * ScreenScale.widthFactor
        spacing: 10 * ScreenScale.widthFactor
        enabled: root.content.showsButtonRow

        SquareButton {
            objectName: "workoutBankButton"
            icon: root.icons.bank
            color: Qt.lighter(root.background, 1.3)
            disabled: !root.content.canOpenBank
            onClicked: root.content.openWorkoutBank()
        }
        ActionButton {
            objectName: "startWorkoutButton"
            width: buttonRow.width - 2 * (60 * ScreenScale.widthFactor + buttonRow.spacing)
            height: 60 * ScreenScale.widthFactor
            cornerRadius: 18
            title: Translations.current.text("start_workout")
            disabled: !root.content.canStart
            onClicked: root.content.startWorkout()
        }
        SquareButton {
            objectName: "editWorkoutButton"
            icon: root.icons.edit
            color: "white"
            glyphColor: "#1E213E"
            disabled: !root.content.canEdit
            onClicked: root.content.editWorkout()
        }
    }
}
