import QtQuick
import Korvella

// The muscle map: the front figure, the back figure or the cardio symbol,
// with its groups coloured, scaled about its fixed point and shifted down.
// MuscleViewModel decides everything; this places its layers in a 17 : 32
// box fitted to the space, and zooms and shifts the box by transforms, which
// never cause a new layout.
Item {
    id: root
    objectName: "muscleView"

    property bool isIcon: false
    property string perspective: "front"
    property var primaryMuscles: []
    property var secondaryMuscles: []
    property color muscleColor: "#FF9E9E9E"
    property color highlightedPrimaryMuscleColor: "#FFFF9800"
    property real strokeWidth: 2.0
    property color strokeColor: "#FF000000"
    property real zoomFactor: 1.0
    // [group, value] pairs in the caller's order.
    property var normalizedMuscleFrequencies: []
    property var highlightOpacity: undefined
    property real moveY: 0

    readonly property MuscleViewModel model: MuscleViewModel {
        isIcon: root.isIcon
        perspective: root.perspective
        primaryMuscles: root.primaryMuscles
        secondaryMuscles: root.secondaryMuscles
        muscleColor: root.muscleColor
        highlightedPrimaryMuscleColor: root.highlightedPrimaryMuscleColor
        strokeWidth: root.strokeWidth
        strokeColor: root.strokeColor
        zoomFactor: root.zoomFactor
        normalizedMuscleFrequencies: root.normalizedMuscleFrequencies
        highlightOpacity: root.highlightOpacity
        moveY: root.moveY
    }

    Item {
        id: box
        objectName: "paintHolder"
        readonly property rect fitted: root.model.figureBox(root.width, root.height)
        x: box.fitted.x
        y: box.fitted.y
        width: box.fitted.width
        height: box.fitted.height
        transform: [
            Scale {
                objectName: "muscleViewZoom"
                origin.x: root.model.fixedPointX * box.width
                origin.y: root.model.fixedPointY * box.height
                xScale: root.model.zoom
                yScale: root.model.zoom
            },
            Translate {
                objectName: "muscleViewShift"
                y: root.model.shiftY
            }
        ]

        Loader {
            anchors.fill: parent
            sourceComponent: root.model.shownPerspective === "back" ? back
                           : root.model.shownPerspective === "cardio" ? cardio : front
        }
        // The figures read the view's model, which this qmllint cannot follow into a component.
        // qmllint disable unqualified
        Component {
            id: front
            FrontMuscles { model: root.model }
        }
        Component {
            id: back
            BackMuscles { model: root.model }
        }
        Component {
            id: cardio
            CardioPath { model: root.model }
        }
        // qmllint enable unqualified
    }
}
