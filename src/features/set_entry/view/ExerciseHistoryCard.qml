import QtQuick
import QtQuick.Layouts
import Korvella

// The exercise history in the set entry page's media area: a rounded card
// with its header (the history mark, the title and the close button) over a
// scrolling list of every past occurrence of the shown exercise, newest
// first, each with when it was, its notes and its sets. Without an
// occurrence it shows five faded placeholder rows under the empty text. The
// rows fade out under a gradient at the list's bottom edge.
Item {
    id: root
    objectName: "exerciseHistoryCard"
    property ExerciseHistoryCardCubit card: null
    readonly property bool empty: !root.card || root.card.isEmpty
    readonly property color cardColor: "#1E213E"

    Rectangle {
        id: frame
        objectName: "exerciseHistoryFrame"
        anchors.fill: parent
        anchors.leftMargin: 10 * ScreenScale.widthFactor
        anchors.rightMargin: 10 * ScreenScale.widthFactor
        anchors.topMargin: 10 * ScreenScale.heightFactor
        anchors.bottomMargin: 5 * ScreenScale.heightFactor
        radius: 20 * ScreenScale.radiusFactor
        color: root.cardColor

        ColumnLayout {
            anchors.fill: parent
            // 15 at the start side, 10 on the other three (anchors follow the
            // layout's direction).
            anchors.leftMargin: 15 * ScreenScale.widthFactor
            anchors.rightMargin: 10 * ScreenScale.widthFactor
            anchors.topMargin: 10 * ScreenScale.heightFactor
            anchors.bottomMargin: 10 * ScreenScale.heightFactor
            spacing: 0

            RowLayout {
                objectName: "exerciseHistoryHeader"
                Layout.fillWidth: true
                spacing: 0
                Text {
                    objectName: "exerciseHistoryIcon"
                    visible: root.card !== null
                    text: root.card ? root.card.historyIcon.glyph : ""
                    font.family: root.card ? root.card.historyIcon.family : ""
                    font.pixelSize: (root.card ? root.card.historyIcon.size : 15) * ScreenScale.fontFactor
                    color: "white"
                }
                Item { Layout.preferredWidth: 5 * ScreenScale.widthFactor }
                Text {
                    objectName: "exerciseHistoryTitle"
                    text: Translations.current.text("exercise_history")
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                    font.pixelSize: 11 * ScreenScale.fontFactor
                }
                Item { Layout.fillWidth: true }
                Text {
                    objectName: "exerciseHistoryClose"
                    visible: root.card !== null
                    text: root.card ? root.card.closeIcon.glyph : ""
                    font.family: root.card ? root.card.closeIcon.family : ""
                    font.pixelSize: (root.card ? root.card.closeIcon.size : 20) * ScreenScale.fontFactor
                    color: "white"
                    TapHandler {
                        onTapped: if (root.card) root.card.toggleHistoryView()
                    }
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true

                ListView {
                    id: list
                    objectName: "exerciseHistoryRows"
                    anchors.fill: parent
                    visible: !root.empty
                    boundsBehavior: Flickable.StopAtBounds
                    // Rows are made only as they scroll into view.
                    model: root.empty ? null : root.card.rows
                    // qmllint disable unqualified
                    delegate: ExerciseHistoryRow {
                        required property int index
                        required property string timeAgo
                        width: ListView.view.width
                        card: root.card
                        rowIndex: index
                        timeAgoText: timeAgo
                    }
                    // qmllint enable unqualified
                }
                Column {
                    objectName: "exerciseHistoryPlaceholders"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    visible: root.empty
                    // The widths are drawn anew each time the placeholders are built.
                    // qmllint disable unqualified
                    Repeater {
                        model: root.empty && root.card ? root.card.placeholderWidths() : []
                        delegate: ExerciseHistoryRow {
                            required property var modelData
                            objectName: "exerciseHistoryPlaceholder"
                            width: parent ? parent.width : 0
                            card: root.card
                            placeholderLines: modelData
                        }
                    }
                    // qmllint enable unqualified
                }
                Rectangle {
                    objectName: "exerciseHistoryFade"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 40 * ScreenScale.heightFactor
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.rgba(root.cardColor.r, root.cardColor.g, root.cardColor.b, 0) }
                        GradientStop { position: 1; color: root.cardColor }
                    }
                }
            }
        }

        Text {
            objectName: "noExerciseHistory"
            anchors.centerIn: parent
            width: parent.width - 40 * ScreenScale.widthFactor
            visible: root.empty
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Translations.current.text("no_exercise_history")
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
        }
    }
}
