import QtQuick
import Korvella

// The weekly target sheet, as an action sheet: the header "weekly_target",
// then one row per option of the holder (1 to 7 days per week), each with a
// right arrow. A row hands its index to the holder, which reports it and
// closes the sheet. No row is marked as the current target.
Item {
    id: root
    objectName: "weeklyTargetOptionsPage"
    required property WeeklyTargetOptions options
    readonly property HistoryIcons icons: HistoryIcons {}

    implicitWidth: sheet.implicitWidth
    implicitHeight: sheet.implicitHeight

    // One row per option text. The rows are made once for the number of
    // options; each title follows its text, so a change of language renames
    // the rows in place. The rows read the page's ids, which this qmllint
    // cannot follow into a delegate.
    // qmllint disable unqualified
    Instantiator {
        id: rows
        model: root.options.optionTexts.length
        delegate: ActionSheetOption {
            required property int index
            icon: root.icons.arrowRight
            title: root.options.optionTexts[index] ?? ""
            onPressed: root.options.select(index)
        }
    }
    // qmllint enable unqualified

    CustomActionSheet {
        id: sheet
        anchors.fill: parent
        header: Component {
            Text {
                objectName: "weeklyTargetHeader"
                text: Translations.current.text("weekly_target")
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                // The type scale's large title.
                font.pixelSize: 22 * ScreenScale.fontFactor
                wrapMode: Text.Wrap
                leftPadding: 20 * ScreenScale.widthFactor
                rightPadding: 20 * ScreenScale.widthFactor
                bottomPadding: 10 * ScreenScale.heightFactor
            }
        }
        options: {
            const made = [];
            for (let i = 0; i < rows.count; ++i)
                made.push(rows.objectAt(i));
            return made;
        }
    }
}
