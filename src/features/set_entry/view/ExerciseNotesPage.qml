import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The notes sheet of one exercise: it opens at 90 % of the window's height
// with the keyboard up in its text field, and every edit goes straight into
// the exercise. Done, or a drag down to the sheet's smallest size, closes it;
// the text stays written either way.
Item {
    id: root
    objectName: "exerciseNotesPage"

    required property ExerciseNotesEditor editor
    // Pops the route when the sheet is dragged to its minimum.
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        navigator: root.editor
    }

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    DraggableSheet {
        id: sheet
        objectName: "exerciseNotesSheet"
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: 0.9
        minExtent: 0.25

        BottomSheetWrapper {
            anchors.fill: parent

            ColumnLayout {
                width: parent.width
                spacing: 0

                RowLayout {
                    objectName: "exerciseNotesHeader"
                    Layout.fillWidth: true
                    Layout.leftMargin: 20 * ScreenScale.widthFactor
                    Layout.rightMargin: 20 * ScreenScale.widthFactor
                    spacing: 0
                    Text {
                        // Material "edit_note".
                        text: "\ue745"
                        font.family: "Material Icons"
                        font.pixelSize: 20 * ScreenScale.fontFactor
                        color: "white"
                    }
                    Item { Layout.preferredWidth: 5 * ScreenScale.widthFactor }
                    Text {
                        objectName: "exerciseNotesTitle"
                        text: Translations.current.text("notes")
                        textFormat: Text.PlainText
                        color: "white"
                        font.bold: true
                        font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                    }
                    Item { Layout.fillWidth: true }
                    SmallActionButton {
                        objectName: "exerciseNotesDone"
                        title: Translations.current.text("done")
                        contentColor: "white"
                        backgroundColor: "#1E213E"
                        cornerRadius: 10 * ScreenScale.radiusFactor
                        onClicked: root.editor.done()
                    }
                }
                Item { Layout.preferredHeight: 5 * ScreenScale.heightFactor }
                ScrollView {
                    id: fieldScroll
                    Layout.fillWidth: true
                    Layout.leftMargin: 20 * ScreenScale.widthFactor
                    Layout.rightMargin: 20 * ScreenScale.widthFactor
                    // Three lines at least, five at most; longer notes scroll.
                    readonly property real lineHeight: field.font.pixelSize * 1.25
                    Layout.preferredHeight: Math.min(Math.max(field.implicitHeight, 3 * lineHeight + 32),
                                                     5 * lineHeight + 32)
                    TextArea {
                        id: field
                        objectName: "exerciseNotesField"
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.Wrap
                        placeholderText: Translations.current.text("enter_notes_here")
                        placeholderTextColor: Qt.rgba(1, 1, 1, 0.5)
                        color: "white"
                        font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                        padding: 16 * ScreenScale.widthFactor
                        background: Rectangle {
                            radius: 10 * ScreenScale.radiusFactor
                            color: Qt.rgba(0, 0, 0, 0.26)
                        }
                        onTextChanged: if (root.editor) root.editor.setNotes(field.text)
                        Component.onCompleted: {
                            field.text = root.editor.initialNotes
                            field.cursorPosition = field.length
                            field.forceActiveFocus()
                        }
                    }
                }
                Item { Layout.preferredHeight: 120 * ScreenScale.heightFactor }
            }
        }
    }
}
