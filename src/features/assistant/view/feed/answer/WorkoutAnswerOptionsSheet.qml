import QtQuick
import Korvella

// The destinations of a workout answer: one row per destination its holder
// offers, in its order. A row runs the holder's choice; the holder asks the
// sheet to close once the workout has gone where the row says.
CustomActionSheet {
    id: root
    objectName: "workoutAnswerOptionsSheet"
    required property WorkoutAnswerModel answer

    component DestinationRow: ActionSheetOption {
        required property string rowId
        required property WorkoutAnswerModel holder
        onPressed: holder.choose(rowId)
    }
    Component {
        id: rowComponent
        DestinationRow {}
    }

    function makeOptions(rows: var): list<ActionSheetOption> {
        const out = []
        for (let i = 0; i < rows.length; ++i) {
            const row = rows[i]
            out.push(rowComponent.createObject(root, {
                rowId: row.rowId,
                holder: root.answer,
                icon: row.icon,
                title: row.title,
                subtitle: row.subtitle
            }))
        }
        return out
    }
    options: root.makeOptions(root.answer.sheetRows)

    Connections {
        target: root.answer
        function onSheetCloseRequested() {
            root.answer.popSheet(root.navigator)
        }
    }
}
