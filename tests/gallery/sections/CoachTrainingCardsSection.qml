pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// Gallery: the coach's training cards (a full and a rest-day briefing, the
// exercise suggestions, muscle balance, plateau alert, progressive overload,
// recovery, the progress chart and a flat one, the mood check-in), and two of
// them mirrored as in a right-to-left language. The presenters are made by
// the gallery's runner (the context property `galleryCoachTrainingCards`:
// caption, presenter and the mirroring flag per row).
Item {
    id: section
    width: 360
    implicitWidth: 360
    implicitHeight: column.y + column.height + 16

    readonly property var rows: typeof galleryCoachTrainingCards !== "undefined" ? galleryCoachTrainingCards : []

    SectionTitle {
        id: title
        y: 12
        text: "Coach training cards"
    }

    Column {
        id: column
        anchors.top: title.bottom
        anchors.topMargin: 8
        width: parent.width
        spacing: 6

        Caption {
            x: 16
            visible: section.rows.length === 0
            text: "No presenters given: run the gallery through its test runner."
        }

        Repeater {
            model: section.rows
            Column {
                id: row
                required property var modelData
                width: column.width
                LayoutMirroring.enabled: row.modelData.rtl
                LayoutMirroring.childrenInherit: true
                Caption { x: 16; text: row.modelData.caption }
                RichCardWidget {
                    width: row.width
                    presenter: row.modelData.presenter
                }
            }
        }
    }
}
