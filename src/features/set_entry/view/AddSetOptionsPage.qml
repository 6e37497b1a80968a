import QtQuick
import Korvella

// The add-set sheet of the set entry page.
OptionsActionSheet {
    objectName: "addSetOptionsPage"
    required property SetOptionsSheet sheet
    choices: sheet.options
    onChosen: function (key) { sheet.select(key) }
}
