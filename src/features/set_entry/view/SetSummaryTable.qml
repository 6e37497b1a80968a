import QtQuick
import Korvella

// One exercise's sets as a column of rounded rows (warm-up sets first, each
// row with its drop sets below), at most 1000 high. Everything shown comes
// from the table's rows; a check mark's tap goes back to the table.
Item {
    id: root
    objectName: "setSummaryTable"
    required property SetSummaryTableModel table

    implicitWidth: column.implicitWidth
    implicitHeight: Math.min(column.implicitHeight, 1000 * ScreenScale.heightFactor)
    clip: column.implicitHeight > root.implicitHeight

    Column {
        id: column
        width: root.width
        spacing: 5 * ScreenScale.heightFactor
        // The delegate reads this file's ids, which this qmllint cannot follow into it.
        // qmllint disable unqualified
        Repeater {
            model: root.table
            delegate: SetSummaryRow {
                id: row
                required property int index
                objectName: "setSummaryRow" + row.index
                width: column.width
                table: root.table
                rowIndex: row.index
            }
        }
    }
}
