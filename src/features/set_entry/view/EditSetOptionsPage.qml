import QtQuick
import Korvella

// The edit sheet of one set card: duplicate or delete.
OptionsActionSheet {
    objectName: "editSetOptionsPage"
    required property SetOptionsSheet sheet
    choices: sheet.options
    onChosen: function (key) { sheet.select(key) }
}
