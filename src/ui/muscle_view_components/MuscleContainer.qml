import QtQuick
import Korvella

// The body figure of the cards (workout settings, home, insights): one front
// or back figure, centred, with the given groups highlighted, always at zoom
// 1.0 with white strokes 1.2 wide and never zoomed onto a muscle. The base
// colour is the card's own, dark blue when it gives none.
Item {
    id: root
    objectName: "muscleContainer"

    property string perspective: "front"
    property real verticalShift: 0
    // A colour, or undefined for the dark blue base.
    property var muscleColor: undefined
    // A colour, or undefined for the figure's orange.
    property var highlightedPrimaryMuscleColor: undefined
    property var primaryCategories: []
    property var secondaryCategories: []
    // [group, value] pairs; when not empty their groups are the highlighted ones.
    property var normalizedMuscleFrequencies: []
    // A number for every group alike, or undefined for the frequencies' own values.
    property var highlightOpacity: undefined

    MuscleView {
        objectName: "muscleContainerView"
        anchors.fill: parent
        isIcon: false
        perspective: root.perspective
        primaryMuscles: root.primaryCategories
        secondaryMuscles: root.secondaryCategories
        normalizedMuscleFrequencies: root.normalizedMuscleFrequencies
        muscleColor: root.muscleColor === undefined ? "#FF2D2D68" : root.muscleColor
        highlightedPrimaryMuscleColor: root.highlightedPrimaryMuscleColor === undefined
                                       ? "#FFFF9800" : root.highlightedPrimaryMuscleColor
        strokeColor: "#FFFFFFFF"
        strokeWidth: 1.2
        zoomFactor: 1.0
        highlightOpacity: root.highlightOpacity
        moveY: root.verticalShift
    }
}
