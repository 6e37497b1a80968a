import QtQuick
import Korvella

// One choice of an action sheet: an icon, a title, an optional subtitle and
// what a press does (the `pressed` signal).
QtObject {
    property iconGlyph icon
    property string title: ""
    // Empty: no subtitle line.
    property string subtitle: ""
    // A choice whose service is not there yet: drawn dimmed, takes no press.
    property bool disabled: false

    signal pressed()
}
