import QtQuick
import Korvella

// The add-past-workout sheet, as an action sheet with one option: a session
// added by hand (the holder opens its summary and closes the sheet after).
CustomActionSheet {
    id: root
    objectName: "addPastWorkoutOptionsPage"
    required property AddPastWorkoutOptionsCubit cubit
    readonly property HistoryIcons icons: HistoryIcons {}

    options: [
        ActionSheetOption {
            icon: root.icons.plus
            title: Translations.current.text("add_session_manually")
            onPressed: root.cubit.addSessionManually()
        }
    ]
}
