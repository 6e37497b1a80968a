import QtQuick
import Korvella

// The options of one logged food: favourite (its icon and title follow the
// nutrition service), edit and delete.
CustomActionSheet {
    id: root
    objectName: "foodLogOptionsPage"
    required property FoodLogOptionsCubit cubit

    options: [
        ActionSheetOption {
            icon: root.cubit.favoriteIcon
            title: root.cubit.favoriteTitle
            disabled: !root.cubit.canToggleFavorite
            onPressed: root.cubit.favoriteTapped()
        },
        ActionSheetOption {
            icon: root.cubit.editIcon
            title: Translations.current.text("edit")
            onPressed: root.cubit.editTapped()
        },
        ActionSheetOption {
            icon: root.cubit.deleteIcon
            title: Translations.current.text("delete")
            onPressed: root.cubit.deleteTapped()
        }
    ]
}
