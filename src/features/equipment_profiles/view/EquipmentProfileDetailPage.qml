import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The detail sheet of one equipment profile: it opens at 90 % of the
// window's height, cannot be pulled higher, and a drag down to 80 % closes it
// without saving. The title, the name (a field, or plain text for a profile
// with a place), the count of entries, the equipment sections, and Save kept
// at the bottom over the list.
Item {
    id: root
    objectName: "equipmentProfileDetailPage"

    required property EquipmentProfileDetailCubit cubit
    // The linter does not see the holder's templated base as the QObject it is.
    // qmllint disable
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        navigator: root.cubit
    }
    // qmllint enable

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    Component.onCompleted: {
        if (root.cubit.focusesName && !root.cubit.nameReadOnly)
            nameField.forceActiveFocus()
    }

    DraggableSheet {
        id: sheet
        objectName: "equipmentProfileDetailSheet"
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: 0.9
        maxExtent: 0.9
        minExtent: 0.8

        BottomSheetWrapper {
            id: wrapper
            anchors.fill: parent

            Item {
                anchors.fill: parent

                ColumnLayout {
                    id: header
                    width: parent.width
                    spacing: 12 * ScreenScale.heightFactor

                    Text {
                        objectName: "equipmentProfileDetailTitle"
                        Layout.fillWidth: true
                        Layout.leftMargin: 20 * ScreenScale.widthFactor
                        Layout.rightMargin: 20 * ScreenScale.widthFactor
                        text: Translations.current.text("equipment_profile")
                        textFormat: Text.PlainText
                        color: "white"
                        font.bold: true
                        font.pixelSize: 22 * ScreenScale.fontFactor
                        horizontalAlignment: Text.AlignLeft
                    }

                    RowLayout {
                        objectName: "equipmentProfileNameRow"
                        visible: root.cubit.nameReadOnly
                        Layout.fillWidth: true
                        Layout.leftMargin: 20 * ScreenScale.widthFactor
                        Layout.rightMargin: 20 * ScreenScale.widthFactor
                        spacing: 8 * ScreenScale.widthFactor
                        Text {
                            objectName: "equipmentProfileLocationPin"
                            // Material place.
                            text: "\ue55f"
                            font.family: "Material Icons"
                            font.pixelSize: 22 * ScreenScale.fontFactor
                            color: "white"
                            textFormat: Text.PlainText
                        }
                        Text {
                            objectName: "equipmentProfileNameText"
                            Layout.fillWidth: true
                            text: root.cubit.nameText
                            textFormat: Text.PlainText
                            color: "white"
                            font.bold: true
                            font.pixelSize: 17 * ScreenScale.fontFactor
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                        }
                    }

                    TextField {
                        id: nameField
                        objectName: "equipmentProfileNameField"
                        visible: !root.cubit.nameReadOnly
                        Layout.fillWidth: true
                        Layout.leftMargin: 20 * ScreenScale.widthFactor
                        Layout.rightMargin: 20 * ScreenScale.widthFactor
                        text: root.cubit.nameText
                        onTextEdited: root.cubit.updateName(text)
                        placeholderText: Translations.current.text("enter_profile_name")
                        placeholderTextColor: Qt.rgba(1, 1, 1, 0.5)
                        color: "white"
                        font.pixelSize: 16 * ScreenScale.fontFactor
                        horizontalAlignment: TextInput.AlignLeft
                        EnterKey.type: Qt.EnterKeyDone
                        background: Rectangle {
                            radius: 12 * ScreenScale.radiusFactor
                            color: Qt.rgba(1, 1, 1, 0.08)
                            border.color: Qt.rgba(1, 1, 1, 0.15)
                        }
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        Layout.leftMargin: 20 * ScreenScale.widthFactor
                        Layout.rightMargin: 20 * ScreenScale.widthFactor
                        Text {
                            objectName: "equipmentProfileAvailableLabel"
                            text: Translations.current.text("available_equipment")
                            textFormat: Text.PlainText
                            color: "white"
                            font.bold: true
                            font.pixelSize: 15 * ScreenScale.fontFactor
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        Text {
                            objectName: "equipmentProfileCount"
                            text: root.cubit.countText
                            textFormat: Text.PlainText
                            color: Qt.rgba(1, 1, 1, 0.7)
                            font.pixelSize: 14 * ScreenScale.fontFactor
                        }
                    }
                }

                EquipmentListView {
                    objectName: "equipmentProfileList"
                    anchors.top: header.bottom
                    anchors.topMargin: 10 * ScreenScale.heightFactor
                    anchors.bottom: parent.bottom
                    width: parent.width
                    listModel: root.cubit.equipment
                    sectionColor: wrapper.backgroundColor
                }

                ActionButton {
                    objectName: "equipmentProfileSave"
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 30 * ScreenScale.heightFactor
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 20 * ScreenScale.widthFactor
                    anchors.rightMargin: 20 * ScreenScale.widthFactor
                    title: Translations.current.text("save")
                    disabled: !root.cubit.canSave
                    onClicked: root.cubit.save()
                }
            }
        }
    }
}
