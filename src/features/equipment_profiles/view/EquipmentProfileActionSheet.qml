import QtQuick
import Korvella

// An action sheet of the profile list: one row per option of the holder, in
// its order, each with its icon and title. A row hands its index to the
// holder, which closes the sheet and runs the option.
Item {
    id: root

    required property EquipmentProfileActionOptions options

    implicitWidth: sheet.implicitWidth
    implicitHeight: sheet.implicitHeight

    // One row per option; each title follows its text, so a change of
    // language renames the rows in place. The rows read the page's ids,
    // which qmllint cannot follow into a delegate.
    // qmllint disable unqualified
    Instantiator {
        id: rows
        model: root.options.optionKeys.length
        delegate: ActionSheetOption {
            required property int index
            icon: root.options.optionIcons[index]
            title: root.options.optionTexts[index] ?? ""
            onPressed: root.options.select(index)
        }
    }
    // qmllint enable unqualified

    CustomActionSheet {
        id: sheet
        anchors.fill: parent
        navigator: root.options
        options: {
            const made = [];
            for (let i = 0; i < rows.count; ++i)
                made.push(rows.objectAt(i));
            return made;
        }
    }
}
