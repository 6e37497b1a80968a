import QtQuick
import Korvella

// The guided workout-length question's answer: the duration cards, 20 in
// from each side as the question's bubble above them.
Item {
    id: root
    objectName: "workoutLengthView"

    required property InlineDurationPickerModel model

    implicitHeight: picker.implicitHeight

    InlineDurationPicker {
        id: picker
        x: 20 * ScreenScale.widthFactor
        width: root.width - 40 * ScreenScale.widthFactor
        model: root.model
    }
}
