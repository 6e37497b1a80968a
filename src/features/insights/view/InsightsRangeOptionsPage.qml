import QtQuick
import Korvella

// The range sheet: five options (week, month, six months, year, custom) on
// the kit's action sheet, each with its calendar icon, title and subtitle.
// A row hands its index to the options holder, which closes the sheet.
Item {
    id: root
    objectName: "insightsRangeOptionsPage"
    required property InsightsRangeOptions options
    property QtObject navigator: null

    implicitWidth: sheet.implicitWidth
    implicitHeight: sheet.implicitHeight

    // The rows read the page's ids, which this qmllint cannot follow into a delegate.
    // qmllint disable unqualified
    Instantiator {
        id: rows
        model: root.options.titles.length
        delegate: ActionSheetOption {
            required property int index
            icon: root.options.icons[index]
            title: root.options.titles[index] ?? ""
            subtitle: root.options.subtitles[index] ?? ""
            onPressed: root.options.select(index)
        }
    }
    // qmllint enable unqualified

    CustomActionSheet {
        id: sheet
        anchors.fill: parent
        navigator: root.navigator
        options: {
            const made = [];
            for (let i = 0; i < rows.count; ++i)
                made.push(rows.objectAt(i));
            return made;
        }
    }
}
