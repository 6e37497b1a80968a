import QtQuick
import QtQuick.Layouts
import Korvella

// One past occurrence in the exercise history card: when it was, its notes
// (when it has some; a tap opens the notes sheet) and its sets as a compact
// table. Given `placeholderLines` instead (three {first, second} bar widths),
// it is a faded loading row. At most 800 high.
Item {
    id: root
    objectName: "exerciseHistoryRow"
    property ExerciseHistoryCardCubit card: null
    property int rowIndex: -1
    property string timeAgoText: ""
    // Set for a placeholder row.
    property var placeholderLines: null
    readonly property bool placeholder: root.placeholderLines !== null

    // Made for this row while it is on screen, and deleted with it.
    property NotesDisplayContent notesContent: null
    property SetSummaryTableModel table: null

    Component.onCompleted: {
        if (root.placeholder || !root.card || root.rowIndex < 0) return
        root.notesContent = root.card.notesFor(root.rowIndex, root)
        root.table = root.card.tableFor(root.rowIndex, root)
    }

    implicitHeight: Math.min(content.implicitHeight + 10 * ScreenScale.heightFactor, 800 * ScreenScale.heightFactor)
    height: implicitHeight
    clip: content.implicitHeight + 10 * ScreenScale.heightFactor > root.implicitHeight

    ColumnLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        y: 5 * ScreenScale.heightFactor
        spacing: 0

        // The placeholder: three lines of two bars, at half opacity.
        Repeater {
            model: root.placeholder ? root.placeholderLines : []
            // qmllint disable unqualified
            delegate: RowLayout {
                required property var modelData
                objectName: "exerciseHistoryPlaceholderLine"
                Layout.fillWidth: true
                Layout.topMargin: 2.5 * ScreenScale.heightFactor
                Layout.bottomMargin: 2.5 * ScreenScale.heightFactor
                opacity: 0.5
                spacing: 0
                Skeleton {
                    objectName: "exerciseHistoryPlaceholderFirst"
                    Layout.preferredWidth: modelData.first * ScreenScale.widthFactor
                    Layout.preferredHeight: 15 * ScreenScale.heightFactor
                    animate: true
                }
                Item { Layout.fillWidth: true }
                Skeleton {
                    objectName: "exerciseHistoryPlaceholderSecond"
                    Layout.preferredWidth: modelData.second * ScreenScale.widthFactor
                    Layout.preferredHeight: 15 * ScreenScale.heightFactor
                    animate: true
                }
            }
            // qmllint enable unqualified
        }

        Text {
            objectName: "exerciseHistoryTimeAgo"
            visible: !root.placeholder
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: root.timeAgoText
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.38)
            font.pixelSize: 11 * ScreenScale.fontFactor
        }
        Item {
            visible: !root.placeholder
            Layout.preferredHeight: 5 * ScreenScale.heightFactor
        }
        Loader {
            objectName: "exerciseHistoryNotes"
            Layout.fillWidth: true
            active: root.notesContent !== null
            visible: active
            // qmllint disable unqualified
            sourceComponent: NotesDisplay { content: root.notesContent }
            // qmllint enable unqualified
        }
        Item {
            visible: root.notesContent !== null
            Layout.preferredHeight: 5 * ScreenScale.heightFactor
        }
        Loader {
            objectName: "exerciseHistoryTable"
            Layout.fillWidth: true
            active: root.table !== null
            visible: active
            // qmllint disable unqualified
            sourceComponent: SetSummaryTable { table: root.table }
            // qmllint enable unqualified
        }
    }
}
