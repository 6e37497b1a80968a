import QtQuick

// The history route's page: the tab's background under its nested router,
// whose page (the history's content) the route's host draws on top.
Rectangle {
    objectName: "nutritionHistoryPage"
    color: "#2D2D68"
}
