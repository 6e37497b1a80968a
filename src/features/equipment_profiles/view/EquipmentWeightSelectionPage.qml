import QtQuick
import QtQuick.Layouts
import Korvella

// The weights of one piece: the kind's label and "Available Weights" above
// one row per weight of the unit's map, a checkbox and the weight with its
// unit; a tap on a row or its checkbox ticks or unticks it at once. The sheet
// opens at 90 %, cannot be pulled higher, and closes at 80 %.
Item {
    id: root
    objectName: "equipmentWeightSelectionPage"

    required property EquipmentWeightSelectionModel weights
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        navigator: root.weights
    }

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    DraggableSheet {
        id: sheet
        objectName: "equipmentWeightSelectionSheet"
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: 0.9
        maxExtent: 0.9
        minExtent: 0.8

        BottomSheetWrapper {
            anchors.fill: parent

            Item {
                anchors.fill: parent

                ColumnLayout {
                    id: header
                    width: parent.width
                    spacing: 2 * ScreenScale.heightFactor
                    Text {
                        objectName: "equipmentWeightKind"
                        Layout.fillWidth: true
                        Layout.leftMargin: 20 * ScreenScale.widthFactor
                        Layout.rightMargin: 20 * ScreenScale.widthFactor
                        text: root.weights.equipmentLabel
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.7)
                        font.bold: true
                        font.pixelSize: 14 * ScreenScale.fontFactor
                        horizontalAlignment: Text.AlignLeft
                    }
                    Text {
                        objectName: "equipmentWeightTitle"
                        Layout.fillWidth: true
                        Layout.leftMargin: 20 * ScreenScale.widthFactor
                        Layout.rightMargin: 20 * ScreenScale.widthFactor
                        text: Translations.current.text("available_weights")
                        textFormat: Text.PlainText
                        color: "white"
                        font.bold: true
                        font.pixelSize: 22 * ScreenScale.fontFactor
                        horizontalAlignment: Text.AlignLeft
                    }
                }

                ListView {
                    objectName: "equipmentWeightList"
                    anchors.top: header.bottom
                    anchors.topMargin: 10 * ScreenScale.heightFactor
                    anchors.bottom: parent.bottom
                    width: parent.width
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    cacheBuffer: 100000
                    model: root.weights
                    footer: Item {
                        width: 1
                        height: 100 * ScreenScale.heightFactor
                    }
                    // The delegates read the page's ids, which qmllint cannot follow into them.
                    // qmllint disable unqualified
                    delegate: Rectangle {
                        id: row
                        required property int index
                        required property string weightText
                        required property bool ticked
                        objectName: "equipmentWeightRow_" + row.index
                        width: ListView.view.width
                        height: 52 * ScreenScale.heightFactor
                        color: row.ticked ? Qt.rgba(1, 1, 1, 0.08) : "transparent"

                        MouseArea {
                            objectName: "equipmentWeightRowArea_" + row.index
                            anchors.fill: parent
                            onClicked: root.weights.toggleWeight(row.index)
                        }
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 16 * ScreenScale.widthFactor
                            anchors.rightMargin: 16 * ScreenScale.widthFactor
                            spacing: 12 * ScreenScale.widthFactor
                            Text {
                                objectName: "equipmentWeightCheckbox_" + row.index
                                // Material check_box and check_box_outline_blank.
                                text: row.ticked ? "\ue834" : "\ue835"
                                font.family: "Material Icons"
                                font.pixelSize: 24 * ScreenScale.fontFactor
                                color: row.ticked ? "#007AFF" : Qt.rgba(1, 1, 1, 0.6)
                                textFormat: Text.PlainText
                            }
                            Text {
                                objectName: "equipmentWeightText_" + row.index
                                Layout.fillWidth: true
                                text: row.weightText
                                textFormat: Text.PlainText
                                color: "white"
                                font.pixelSize: 16 * ScreenScale.fontFactor
                                horizontalAlignment: Text.AlignLeft
                            }
                        }
                    }
                    // qmllint enable unqualified
                }
            }
        }
    }
}
