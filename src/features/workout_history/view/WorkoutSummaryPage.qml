import QtQuick
import Korvella

// The session summary's page: holds the summary's state for the workout
// screens of its nested router, which the route's host draws on top.
Rectangle {
    id: root
    objectName: "workoutSummaryPage"
    required property WorkoutSummaryCubit cubit

    color: "#232357"
    Accessible.name: root.cubit ? root.cubit.workoutName : ""
}
