import QtQuick
import Korvella
// Fixture of the layer check: one feature showing another's view.
Column {
    NotesCard {}
    KitButton {}
}
