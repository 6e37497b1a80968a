import QtQuick
import Korvella

// The Workout tab's page: the app's background under its nested router,
// whose pages (the workout content first) the route's host draws on top. The
// page's holder is offered to those pages by the route.
Rectangle {
    objectName: "workoutPage"
    required property WorkoutPageCubit cubit
    // The set tables of the nested pages, offered to them with the holder.
    required property QtObject setSummaryTables
    color: "#2D2D68"
}
