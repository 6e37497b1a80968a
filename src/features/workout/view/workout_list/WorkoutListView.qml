import QtQuick
import Korvella

// A workout as a list of cards under its header, or the empty state when
// there is no workout. The header follows the hub's swipe; on the Workout tab
// it clears the hub's bar.
Item {
    id: root
    objectName: "workoutListView"
    required property WorkoutListCubit cubit
    // The space above the content that the screen's top edge takes.
    property real topInset: 0
    // The header above the first card (the settings card or the session
    // summary header); none: only its space.
    property WorkoutListHeaderCubit header: null

    // Under a page or sheet that takes the taps the list is disabled; its
    // refreshes wait until it shows again.
    onEnabledChanged: root.cubit.setCovered(!root.enabled)
    Component.onCompleted: root.cubit.setCovered(!root.enabled)
    Component.onDestruction: if (root.cubit) root.cubit.setCovered(false)

    EmptyWorkoutState {
        anchors.fill: parent
        visible: !root.cubit.hasWorkout
        cubit: root.cubit
        topInset: root.topInset
    }
    ExerciseListView {
        anchors.fill: parent
        visible: root.cubit.hasWorkout
        rows: root.cubit.items
        scroll: root.cubit.scroll
        footerBlankHeight: root.cubit.footerBlankHeight * ScreenScale.heightFactor
        longPressLifts: root.cubit.showReorderHandles
        onReorderRequested: function (oldIndex, newIndex) { root.cubit.reorder(oldIndex, newIndex) }
        onAddRequested: root.cubit.addExercises()
        // The header reads this file's ids, which this qmllint cannot follow into a component.
        // qmllint disable unqualified
        headerView: Item {
            objectName: "workoutListHeaderSpace"
            x: root.cubit.headerOffset
            width: root.width
            readonly property real topMargin: root.cubit.headerClearsTopBar ? root.topInset + 127 : 0
            height: topMargin + (headerLoader.item ? (headerLoader.item as Item).implicitHeight : 0)
            Loader {
                id: headerLoader
                y: parent.topMargin
                width: parent.width
                active: !!root.header
                sourceComponent: WorkoutListHeader { header: root.header }
            }
        }
        // qmllint enable unqualified
    }
}
