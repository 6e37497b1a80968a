import QtQuick
import Korvella

// The options of one session, as an action sheet: delete, after a
// confirmation (the holder asks, deletes and closes the sheet).
CustomActionSheet {
    id: root
    objectName: "recentWorkoutOptionsPage"
    required property RecentWorkoutOptionsCubit cubit
    readonly property HistoryIcons icons: HistoryIcons {}

    options: [
        ActionSheetOption {
            icon: root.icons.trash
            title: Translations.current.text("delete")
            onPressed: root.cubit.deleteTapped()
        }
    ]
}
