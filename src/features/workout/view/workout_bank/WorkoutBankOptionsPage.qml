import QtQuick
import Korvella

// What to do with a bank workout: once as the temporary workout, over the
// current workout, or on a weekday of the schedule (the last two only where
// the plan allows them).
Item {
    id: root
    objectName: "workoutBankOptionsPage"
    required property WorkoutBankOptionsCubit cubit
    readonly property WorkoutBankIcons icons: WorkoutBankIcons {}

    implicitWidth: sheet.implicitWidth
    implicitHeight: sheet.implicitHeight

    ActionSheetOption {
        id: temporary
        objectName: "addAsTemporaryWorkout"
        icon: root.icons.hourglass
        title: Translations.current.text("add_as_temporary_workout")
        subtitle: Translations.current.text("add_as_temporary_workout_description")
        onPressed: root.cubit.addAsTemporaryWorkout()
    }
    ActionSheetOption {
        id: apply
        objectName: "applyToCurrentWorkout"
        icon: root.icons.wand
        title: Translations.current.text("apply_to_current_workout")
        subtitle: Translations.current.text("apply_to_current_workout_description")
        onPressed: root.cubit.applyToCurrentWorkout()
    }
    ActionSheetOption {
        id: schedule
        objectName: "addToWorkoutPlan"
        icon: root.icons.calendarPlus
        title: Translations.current.text("add_to_workout_plan")
        onPressed: root.cubit.addToWorkoutPlan()
    }

    CustomActionSheet {
        id: sheet
        anchors.fill: parent
        // The linter does not see the holder's templated base as the QObject it is.
        // qmllint disable
        navigator: root.cubit
        // qmllint enable
        options: {
            const shown = [temporary]
            if (root.cubit.showsApplyToCurrentWorkout)
                shown.push(apply)
            if (root.cubit.showsAddToWorkoutPlan)
                shown.push(schedule)
            return shown
        }
    }
}
