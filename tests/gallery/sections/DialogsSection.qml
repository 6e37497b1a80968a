import QtQuick
import Korvella

// The adaptive dialog: two actions (default and destructive) with a message,
// and three stacked actions. Its controllers come from the test
// (galleryDialogs), since C++ makes them.
Item {
    width: 360 * ScreenScale.widthFactor
    implicitHeight: body.implicitHeight + 24

    Column {
        id: body
        y: 12
        width: parent.width
        spacing: 8

        SectionTitle { text: "Dialogs" }

        Repeater {
            model: galleryDialogs
            delegate: Column {
                id: entry
                required property var modelData
                width: body.width
                spacing: 4
                Caption { x: 20; text: entry.modelData.caption }
                Item {
                    width: parent.width
                    height: 260 * ScreenScale.widthFactor
                    AdaptiveDialog { controller: entry.modelData.controller }
                }
            }
        }
    }
}
