import QtQuick

// The meals route's page: the background under its nested router, whose
// page (the meals introduction) the route's host draws on top.
Rectangle {
    objectName: "mealsPage"
    color: "#2D2D68"
}
