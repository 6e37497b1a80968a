import QtQuick
import Korvella

// The add-exercises sheet: individual exercises, or a new superset of
// several, both chosen in the exercise picker.
Item {
    id: root
    objectName: "addExercisesOptionsPage"
    required property AddExercisesOptions options
    readonly property WorkoutListIcons icons: WorkoutListIcons {}

    implicitWidth: sheet.implicitWidth
    implicitHeight: sheet.implicitHeight

    ActionSheetOption {
        id: individual
        objectName: "addIndividualExercises"
        icon: root.icons.add
        title: Translations.current.text("add_individual_exercises")
        onPressed: root.options.addIndividualExercises()
    }
    ActionSheetOption {
        id: superSet
        objectName: "addSuperSet"
        icon: root.icons.link
        title: Translations.current.text("add_superset")
        subtitle: Translations.current.text("super_set_description")
        onPressed: root.options.addSuperSet()
    }

    CustomActionSheet {
        id: sheet
        anchors.fill: parent
        options: [individual, superSet]
    }
}
