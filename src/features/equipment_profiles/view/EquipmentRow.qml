import QtQuick
import QtQuick.Layouts
import Korvella

// One equipment kind: a checkbox, the kind's label in bold and, for a held
// piece with weights of the unit, the ticked weights on one line and a
// chevron. The checkbox toggles the kind; a tap on the row is the list's to
// route (the weights of such a piece, else the same toggle).
Rectangle {
    id: root

    required property int index
    required property string kind
    required property string label
    required property bool selected
    required property string weightsText
    required property bool hasWeights
    required property EquipmentListModel listModel

    objectName: "equipmentRow_" + root.index
    implicitHeight: Math.max(56 * ScreenScale.heightFactor, texts.implicitHeight + 20 * ScreenScale.heightFactor)
    color: root.selected ? Qt.rgba(1, 1, 1, 0.08) : "transparent"

    MouseArea {
        objectName: "equipmentRowArea_" + root.index
        anchors.fill: parent
        onClicked: root.listModel.tap(root.kind)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16 * ScreenScale.widthFactor
        anchors.rightMargin: 16 * ScreenScale.widthFactor
        spacing: 12 * ScreenScale.widthFactor

        Text {
            objectName: "equipmentRowCheckbox_" + root.index
            // Material check_box and check_box_outline_blank.
            text: root.selected ? "\ue834" : "\ue835"
            font.family: "Material Icons"
            font.pixelSize: 24 * ScreenScale.fontFactor
            color: root.selected ? "#007AFF" : Qt.rgba(1, 1, 1, 0.6)
            textFormat: Text.PlainText
            MouseArea {
                objectName: "equipmentRowCheckboxArea_" + root.index
                anchors.fill: parent
                anchors.margins: -8
                onClicked: root.listModel.toggle(root.kind)
            }
        }
        ColumnLayout {
            id: texts
            Layout.fillWidth: true
            spacing: 2 * ScreenScale.heightFactor
            Text {
                objectName: "equipmentRowLabel_" + root.index
                Layout.fillWidth: true
                text: root.label
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                font.pixelSize: 16 * ScreenScale.fontFactor
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
            Text {
                objectName: "equipmentRowWeights_" + root.index
                visible: root.hasWeights
                Layout.fillWidth: true
                text: root.weightsText
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.6)
                font.pixelSize: 13 * ScreenScale.fontFactor
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
            }
        }
        Text {
            objectName: "equipmentRowChevron_" + root.index
            visible: root.hasWeights
            // Material chevron_right, chevron_left when mirrored.
            text: root.LayoutMirroring.enabled ? "\ue5cb" : "\ue5cc"
            font.family: "Material Icons"
            font.pixelSize: 24 * ScreenScale.fontFactor
            color: Qt.rgba(1, 1, 1, 0.6)
            textFormat: Text.PlainText
        }
    }
}
