import QtQuick
import Korvella

// The goal or the difficulty sheet: one row per value (at most five); a row
// closes the sheet with its value.
Item {
    id: root
    objectName: "planValueOptionsPage"
    required property PlanValueOptions options
    readonly property var rows: root.options.options

    implicitWidth: sheet.implicitWidth
    implicitHeight: sheet.implicitHeight

    // The delegates read the page's ids, which qmllint cannot follow into them.
    // qmllint disable unqualified
    component Row: ActionSheetOption {
        required property int at
        objectName: "planValueOption" + at
        icon: root.rows[Math.min(at, root.rows.length - 1)].icon
        title: root.rows.length > at ? root.rows[at].title : ""
        onPressed: root.options.choose(at)
    }
    Row { id: row0; at: 0 }
    Row { id: row1; at: 1 }
    Row { id: row2; at: 2 }
    Row { id: row3; at: 3 }
    Row { id: row4; at: 4 }

    CustomActionSheet {
        id: sheet
        anchors.fill: parent
        navigator: root.options
        options: [row0, row1, row2, row3, row4].slice(0, root.rows.length)
    }
}
