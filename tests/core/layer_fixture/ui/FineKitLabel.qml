import QtQuick
import Korvella
// Fixture of the layer check: kit types, and ShellTheme only in a comment
// and a string, which use nothing.
KitButton {
    property string note: "ShellTheme NotesCard"
    property fineBadge badge
    Text { text: parent.note }
}
