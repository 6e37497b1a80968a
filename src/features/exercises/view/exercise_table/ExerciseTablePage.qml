import QtQuick
import Korvella

// The exercise table's page: holds the table's state for the routes nested
// in it (the table, its filter sheet, the detail page and the custom
// exercise sheets), which the route's host draws on top.
Rectangle {
    id: root
    objectName: "exerciseTablePage"
    required property ExerciseTableCubit exerciseTable

    color: "#2D2D68"
    Accessible.name: root.exerciseTable ? root.exerciseTable.searchQuery : ""
}
