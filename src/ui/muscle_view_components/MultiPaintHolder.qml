import QtQuick
import Korvella

// A stack of one painted layer per painter of the model, in list order, so
// later layers draw over earlier ones; all share one box. Each layer is its
// own repaint boundary: a new fill repaints that layer only.
Item {
    id: root
    required property MuscleViewModel model

    // The layers read the holder's model, which this qmllint cannot follow into a delegate.
    // qmllint disable unqualified
    Repeater {
        model: root.model.painters
        MuscleLayer {
            required property int index
            required property string modelData
            objectName: "muscleLayer:" + modelData
            anchors.fill: parent
            painter: modelData
            fillColor: root.model.layerColors[index] ?? "transparent"
            strokeWidth: root.model.layerStrokeWidth
            strokeColor: root.model.layerStrokeColor
        }
    }
    // qmllint enable unqualified
}
