import QtQuick
import Korvella

// One exercise block of a card: its label and, unless the row only shows
// labels, the notes preview (when the mode and the notes allow) and the set
// table. At most 1200 high.
Item {
    id: root
    objectName: "workoutExerciseRow"
    required property WorkoutExerciseRowContent exercise

    // A new content, or a new notes or table object of the same content,
    // loads them anew; a table refreshed in place keeps its view.
    function load() {
        notesLoader.source = "";
        tableLoader.source = "";
        if (!root.exercise)
            return;
        if (root.exercise.showsNotes && root.exercise.notes !== null)
            notesLoader.setSource(root.exercise.notesView, {"content": root.exercise.notes});
        if (root.exercise.showsDetails && root.exercise.setTable !== null)
            tableLoader.setSource(root.exercise.setTableView, {"table": root.exercise.setTable});
    }
    onExerciseChanged: root.load()
    Component.onCompleted: root.load()
    Connections {
        target: root.exercise
        function onPartsChanged() { root.load() }
    }

    implicitHeight: Math.min(column.implicitHeight, 1200 * ScreenScale.heightFactor)
    clip: column.implicitHeight > 1200 * ScreenScale.heightFactor

    Column {
        id: column
        width: root.width
        WorkoutExerciseLabel {
            width: column.width
            exercise: root.exercise
        }
        Item {
            width: 1
            height: 10 * ScreenScale.heightFactor
            visible: root.exercise.showsDetails
        }
        Loader {
            id: notesLoader
            objectName: "exerciseNotes"
            width: column.width
            visible: notesLoader.status === Loader.Ready
        }
        Item {
            width: 1
            height: 5 * ScreenScale.heightFactor
            visible: root.exercise.showsNotes
        }
        Loader {
            id: tableLoader
            objectName: "exerciseSetTable"
            width: column.width
            visible: tableLoader.status === Loader.Ready
        }
    }
}
