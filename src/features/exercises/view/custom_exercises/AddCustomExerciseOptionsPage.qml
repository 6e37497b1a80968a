import QtQuick
import Korvella

// The ways to add a custom exercise, as an action sheet without a header:
// one option, "Add Exercise Manually", which opens the empty form.
CustomActionSheet {
    id: root
    objectName: "addCustomExerciseOptionsPage"

    required property AddCustomExerciseOptions holder

    navigator: root.holder
    options: [
        ActionSheetOption {
            icon: root.holder.plusIcon
            title: Translations.current.text("add_exercise_manually")
            onPressed: root.holder.addManually()
        }
    ]
}
