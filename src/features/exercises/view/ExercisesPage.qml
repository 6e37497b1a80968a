import QtQuick
import Korvella

// The exercises page: its nested router (the content page first, then the
// tables pushed from it) with the picked-exercises panel above it.
Item {
    id: root
    objectName: "exercisesPage"

    required property ExercisesPageCubit exercisesPage
    // This page draws its nested router itself, under the panel: the host
    // hands the router in here with the view that shows it.
    property bool hostsStack: true
    property var stack: null
    property url stackView

    Loader {
        id: stackLoader
        objectName: "exercisesPageStack"
        anchors.fill: parent
        function load() {
            if (root.stack && String(root.stackView) !== "" && !stackLoader.item)
                stackLoader.setSource(root.stackView, {host: root.stack})
        }
    }
    onStackChanged: stackLoader.load()
    onStackViewChanged: stackLoader.load()
    Component.onCompleted: stackLoader.load()

    SelectedExercisesOverlay {
        anchors.fill: parent
        cubit: root.exercisesPage
    }
}
