import QtQuick
import Korvella

// The weekday chooser: "choose_day" over one row per weekday, from the
// user's first day of the week; a row closes the sheet with its day.
Item {
    id: root
    objectName: "chooseWorkoutDayOptionsPage"
    required property ChooseWorkoutDayOptions chooser
    readonly property WorkoutListIcons icons: WorkoutListIcons {}

    implicitWidth: sheet.implicitWidth
    implicitHeight: sheet.implicitHeight

    // The rows read the page's ids, which this qmllint cannot follow into a delegate.
    // qmllint disable unqualified
    Instantiator {
        id: rows
        model: root.chooser.dayNames.length
        delegate: ActionSheetOption {
            required property int index
            objectName: "weekday_" + index
            icon: root.icons.arrowRight
            title: root.chooser.dayNames[index] ?? ""
            onPressed: root.chooser.choose(index)
        }
    }
    // qmllint enable unqualified

    CustomActionSheet {
        id: sheet
        anchors.fill: parent
        header: Component {
            Text {
                objectName: "chooseDayHeader"
                width: parent ? parent.width : implicitWidth
                horizontalAlignment: Text.AlignHCenter
                text: Translations.current.text("choose_day")
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                font.pixelSize: 22 * ScreenScale.fontFactor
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
