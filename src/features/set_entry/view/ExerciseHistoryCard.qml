import QtQuick
import QtQuick.Layouts
import Korvella

// The exercise history in the set entry page's media area: every past
// occurrence of the shown exercise, newest first, with when it was and its
// notes; without a holder or an occurrence, its empty line.
Rectangle {
    id: root
    objectName: "exerciseHistoryCard"
    property ExerciseHistoryCardCubit card: null
    readonly property bool empty: !root.card || root.card.isEmpty

    color: "black"
    radius: 20

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 15 * ScreenScale.widthFactor
        spacing: 8
        Text {
            text: Translations.current.text("exercise_history")
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
            font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
        }
        Text {
            objectName: "noExerciseHistory"
            visible: root.empty
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: Translations.current.text("no_exercise_history")
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.5)
        }
        ListView {
            objectName: "exerciseHistoryRows"
            visible: !root.empty
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 10
            model: root.card ? root.card.rows : null
            delegate: Column {
                id: row
                required property string timeAgo
                required property string notes
                required property bool hasNotes
                width: ListView.view.width
                spacing: 2
                Text {
                    text: row.timeAgo
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                }
                Text {
                    visible: row.hasNotes
                    width: parent.width
                    text: row.notes
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.7)
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
