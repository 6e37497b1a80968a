import QtQuick
import Korvella

// The edit sheet of one set card: duplicate or delete. The holder closes the
// sheet after a choice; a frame that shows the sheet may hand it the
// navigator it closes with.
OptionsActionSheet {
    objectName: "editSetOptionsPage"
    required property SetOptionsSheet sheet
    property QtObject navigator: null
    choices: sheet.options
    onChosen: function (key) { sheet.select(key) }
}
