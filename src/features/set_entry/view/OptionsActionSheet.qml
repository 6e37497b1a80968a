import QtQuick
import Korvella

// An action sheet of the choices a holder lists ({key, title, subtitle,
// icon}); a press hands the choice's key back to the holder.
CustomActionSheet {
    id: root

    required property var choices
    signal chosen(string key)

    Component {
        id: optionComponent
        ActionSheetOption {}
    }

    options: root.choices.map(function (choice) {
        var option = optionComponent.createObject(root, {
            icon: choice.icon, title: choice.title, subtitle: choice.subtitle
        })
        option.objectName = "option_" + choice.key
        option.pressed.connect(function () { root.chosen(choice.key) })
        return option
    })
}
