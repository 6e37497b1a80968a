import QtQuick

// The history route's page: the tab's background under its nested router,
// whose pages (the tab's content first) the route's host draws on top.
Rectangle {
    objectName: "workoutHistoryPage"
    color: "#232357"
}
