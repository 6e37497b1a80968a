import QtQuick
import Korvella

// Gallery: the AI text box idle with typed-out prompts, typing, recording and
// with a finished recording. Its holders are made by the gallery's runner
// (the context property `galleryAiTextBoxes`: caption and holder per row).
Item {
    id: section
    width: 360
    implicitWidth: 360
    implicitHeight: column.y + column.height + 16

    readonly property var rows: typeof galleryAiTextBoxes !== "undefined" ? galleryAiTextBoxes : []

    SectionTitle {
        id: title
        y: 12
        text: "AITextBox"
    }

    Column {
        id: column
        anchors.top: title.bottom
        anchors.topMargin: 8
        width: parent.width

        Caption {
            x: 16
            visible: section.rows.length === 0
            text: "No holders given: run the gallery through its test runner."
        }

        Repeater {
            model: section.rows
            Column {
                required property var modelData
                width: column.width
                Caption { x: 16; text: parent.modelData.caption }
                AITextBox {
                    width: parent.width
                    holder: parent.modelData.holder
                }
            }
        }
    }
}
