import QtQuick
import Korvella

// One set of the table in a rounded box: its own line, then one line per
// drop set, 10 apart. At most 200 high.
Rectangle {
    id: root
    required property SetSummaryTableModel table
    required property int rowIndex
    required property color background
    required property real verticalPadding
    // The row's lines, kept across the table's rebuilds.
    required property SetSummaryLinesModel lines

    color: root.background
    radius: 20 * ScreenScale.radiusFactor
    border.width: 1
    border.color: "transparent"
    implicitHeight: Math.min(column.implicitHeight + 2 * root.verticalPadding * ScreenScale.fontFactor,
                             200 * ScreenScale.heightFactor)
    clip: true

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 10 * ScreenScale.widthFactor
        anchors.rightMargin: 10 * ScreenScale.widthFactor
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10 * ScreenScale.heightFactor
        // The delegate reads this file's ids, which this qmllint cannot follow into it.
        // qmllint disable unqualified
        Repeater {
            model: root.lines
            delegate: SetSummarySubRow {
                id: subRow
                required property int index
                objectName: "setSummaryLine" + root.rowIndex + "_" + subRow.index
                width: column.width
                onCheckmarkTapped: root.table.tapCheckmark(root.rowIndex, subRow.index)
            }
        }
    }
}
