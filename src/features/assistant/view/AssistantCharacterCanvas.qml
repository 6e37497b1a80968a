import QtQuick
import Korvella

// The figure in its square: the drawing fed from the canvas state's inputs,
// scaled by the bounce, slid down by its own height in the hidden state.
Item {
    id: root
    objectName: "assistantCharacterCanvas"

    // Null while the figure leaves: the drawing keeps its last look.
    property AssistantCharacterCanvasState canvas: null
    property real slideY: 0
    property int slideDurationMs: 2000
    signal tapped()

    transform: Translate {
        y: root.slideY * root.height
        Behavior on y { NumberAnimation { duration: root.slideDurationMs; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0] } }
    }

    SpotCharacter {
        id: drawing
        anchors.fill: parent
        scale: root.canvas ? root.canvas.scale : 1
    }
    Binding { target: drawing; property: "activated"; value: root.canvas ? root.canvas.inputs.activated : false; when: root.canvas !== null; restoreMode: Binding.RestoreNone }
    Binding { target: drawing; property: "thinking"; value: root.canvas ? root.canvas.inputs.thinking : false; when: root.canvas !== null; restoreMode: Binding.RestoreNone }
    Binding { target: drawing; property: "progress"; value: root.canvas ? root.canvas.inputs.progress : 0; when: root.canvas !== null; restoreMode: Binding.RestoreNone }
    Connections {
        target: root.canvas ? root.canvas.inputs : null
        function onDigest() { drawing.digest() }
    }
    // Takes the press for itself, so that a tap on the figure never also
    // reaches a control of the page it rests on.
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: root.tapped()
    }
}
