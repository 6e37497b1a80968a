import QtQuick
import Korvella

// The figure under the buttons: the side shown, the selection map as the
// figure's frequencies (every selected group in the highlight colour at full
// opacity), on a navy figure with a white outline 1.75 wide, at zoom 1.
Item {
    id: root
    objectName: "selectorMuscleContainer"

    required property string perspective
    required property var selectionMap
    required property color highlightColor
    required property MuscleViewStackModel stack

    MuscleView {
        objectName: "selectorMuscleView"
        anchors.fill: parent
        isIcon: false
        perspective: root.perspective
        normalizedMuscleFrequencies: root.selectionMap
        highlightedPrimaryMuscleColor: root.highlightColor
        zoomFactor: 1.0
        muscleColor: root.stack.figureColor
        strokeColor: root.stack.figureStrokeColor
        strokeWidth: root.stack.figureStrokeWidth
    }
}
