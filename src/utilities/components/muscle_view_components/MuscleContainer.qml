import QtQuick
import Korvella

// A front or back body figure with the given primary and secondary split
// categories highlighted, drawn in the given muscle colour with white
// strokes 1.2 wide and shifted down.
Item {
    id: root
    objectName: "muscleContainer"

    property string perspective: "front"
    property real verticalShift: 0
    property color muscleColor: "#3F3F7A"
    property var primaryCategories: []
    property var secondaryCategories: []
    property real highlightOpacity: 0.4

    MuscleView {
        anchors.fill: parent
        isIcon: false
        perspective: root.perspective
        primaryMuscles: root.primaryCategories
        secondaryMuscles: root.secondaryCategories
        muscleColor: root.muscleColor
        strokeColor: "white"
        strokeWidth: 1.2
        highlightOpacity: root.highlightOpacity
        moveY: root.verticalShift
    }
}
