import QtQuick
import QtQuick.Layouts
import Korvella

// One line of a set row: the check mark (where the mode shows one), the
// set's name, and its values right-aligned in the rest of the line.
RowLayout {
    id: root
    // One line of the table's rows: name, color, values and the check mark's
    // look (checkmarkShown, checkmarkSize, checkmarkFill, ...).
    required property var line
    signal checkmarkTapped()

    spacing: 0

    MiniCheckmark {
        objectName: "setSummaryCheckmark"
        visible: root.line.checkmarkShown
        size: root.line.checkmarkSize
        fillColor: root.line.checkmarkFill
        borderColor: root.line.checkmarkBorder
        borderWidth: root.line.checkmarkBorderWidth
        trophy: root.line.checkmarkTrophy
        check: root.line.checkmarkCheck
        trophyIcon: root.line.checkmarkTrophyIcon
        tappable: root.line.checkmarkTappable
        onTapped: root.checkmarkTapped()
    }
    Item {
        visible: root.line.checkmarkShown
        Layout.preferredWidth: 10 * ScreenScale.widthFactor
    }
    Text {
        id: name
        objectName: "setSummaryName"
        text: root.line.name
        textFormat: Text.PlainText
        color: root.line.color
        font.pixelSize: 11 * ScreenScale.fontFactor
        font.weight: Font.ExtraBold
        elide: Text.ElideRight
        maximumLineCount: 1
        Layout.maximumWidth: root.width / 2
    }
    Item { Layout.preferredWidth: 10 * ScreenScale.widthFactor }
    RowLayout {
        objectName: "setSummaryValues"
        spacing: 0
        Layout.fillWidth: true
        Item { Layout.fillWidth: true }
        // The delegate reads this file's ids, which this qmllint cannot follow into it.
        // qmllint disable unqualified
        Repeater {
            model: root.line.values
            delegate: SetSummarySetDetail {
                id: detail
                required property var modelData
                required property int index
                objectName: "setSummaryValue" + detail.index
                value: detail.modelData
                color: root.line.color
                Layout.maximumWidth: detail.implicitWidth
            }
        }
    }
}
