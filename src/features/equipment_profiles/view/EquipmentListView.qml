import QtQuick
import Korvella

// The equipment kinds in their four sections, one EquipmentRow each, the
// section titles pinned while their rows scroll, then 200 of blank space so
// the last rows scroll clear of a button kept over the list.
ListView {
    id: root
    objectName: "equipmentListView"

    required property EquipmentListModel listModel
    property color sectionColor: ColorShades.lighten("#1E213E", 0.2)

    model: root.listModel
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // Every row is made at once: the list is short.
    cacheBuffer: 100000
    section.property: "section"
    section.criteria: ViewSection.FullString
    section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart
    // The delegates read the view's ids, which qmllint cannot follow into them.
    // qmllint disable unqualified
    section.delegate: EquipmentSection {
        backgroundColor: root.sectionColor
    }
    delegate: EquipmentRow {
        width: ListView.view.width
        listModel: root.listModel
    }
    footer: Item {
        width: root.width
        height: 200 * ScreenScale.heightFactor
    }
    // qmllint enable unqualified
}
