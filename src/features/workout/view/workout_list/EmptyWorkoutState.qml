import QtQuick
import QtQuick.Controls
import Korvella

// What the Workout tab shows without a workout: a card that leads to the
// plans list and to adding a workout when a plan is followed, else to adding
// one. It follows the hub's swipe.
Flickable {
    id: root
    objectName: "emptyWorkoutState"
    required property WorkoutListCubit cubit
    property real topInset: 0

    readonly property WorkoutListIcons icons: WorkoutListIcons {}
    contentWidth: width
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.DragOverBounds

    Column {
        id: column
        x: (20 + root.cubit.emptyStateOffset) * ScreenScale.widthFactor
        width: root.width - 40 * ScreenScale.widthFactor
        topPadding: root.topInset + 127 + 60 * ScreenScale.heightFactor
        bottomPadding: 200 * ScreenScale.heightFactor

        Rectangle {
            objectName: "emptyWorkoutCard"
            width: column.width
            height: cardColumn.implicitHeight + 48 * ScreenScale.heightFactor
            radius: 24 * ScreenScale.radiusFactor
            color: "#1E213E"
            Column {
                id: cardColumn
                x: 24 * ScreenScale.widthFactor
                y: 24 * ScreenScale.heightFactor
                width: parent.width - 48 * ScreenScale.widthFactor
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.icons.dumbbell.glyph
                    font.family: root.icons.dumbbell.family
                    font.weight: root.icons.dumbbell.weight
                    font.pixelSize: 48 * ScreenScale.fontFactor
                    color: Qt.rgba(1, 1, 1, 0.3)
                }
                Item { width: 1; height: 20 * ScreenScale.heightFactor }
                Text {
                    objectName: "emptyWorkoutTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    font.bold: true
                    font.pixelSize: 20 * ScreenScale.fontFactor
                    color: "white"
                    text: root.cubit.emptyStateHasPlan ? Translations.current.text("no_workouts_scheduled")
                                                       : Translations.current.text("no_active_workout_plan")
                }
                Item { width: 1; height: 12 * ScreenScale.heightFactor }
                Text {
                    objectName: "emptyWorkoutDescription"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    font.pixelSize: 15 * ScreenScale.fontFactor
                    color: Qt.rgba(1, 1, 1, 0.7)
                    text: root.cubit.emptyStateHasPlan ? Translations.current.text("no_workouts_scheduled_description")
                                                       : Translations.current.text("no_active_workout_plan_description")
                }
                Item { width: 1; height: 24 * ScreenScale.heightFactor }
                ActionButton {
                    objectName: "allWorkoutPlansButton"
                    visible: root.cubit.emptyStateHasPlan
                    width: parent.width
                    cornerRadius: 16 * ScreenScale.radiusFactor
                    color: Qt.rgba(1, 1, 1, 0.15)
                    title: Translations.current.text("all_workout_plans")
                    disabled: !root.cubit.canOpenWorkoutPlans
                    onClicked: root.cubit.openWorkoutPlans()
                }
                Item { width: 1; height: 12 * ScreenScale.heightFactor; visible: root.cubit.emptyStateHasPlan }
                ActionButton {
                    objectName: "addWorkoutButton"
                    width: parent.width
                    cornerRadius: 16 * ScreenScale.radiusFactor
                    title: root.cubit.emptyStateHasPlan ? Translations.current.text("add_workout")
                                                        : Translations.current.text("create_workout_plan")
                    disabled: !root.cubit.canAddWorkout
                    onClicked: root.cubit.addWorkout()
                }
            }
        }
    }
}
