import QtQuick
import QtQuick.Layouts
import Korvella

// The equipment profile list: it opens at 90 % of the window's height and
// cannot be pulled higher; dragged down to its minimum it closes. The title,
// "Default" with the two built-in profiles, "Custom" with the user's own,
// then the add button; the list scrolls inside the sheet.
Item {
    id: root
    objectName: "equipmentProfilesPage"

    required property EquipmentProfilesCubit cubit
    // The linter does not see the holder's templated base as the QObject it is.
    // qmllint disable
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        navigator: root.cubit
    }
    // qmllint enable

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    component SectionLabel: RowLayout {
        id: label
        property string title
        property string glyph
        spacing: 8
        Text {
            text: label.glyph
            font.family: "Material Icons"
            font.pixelSize: 20 * ScreenScale.fontFactor
            color: Qt.rgba(1, 1, 1, 0.7)
            textFormat: Text.PlainText
        }
        Text {
            text: label.title
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.7)
            font.bold: true
            font.pixelSize: 15 * ScreenScale.fontFactor
        }
    }

    DraggableSheet {
        id: sheet
        objectName: "equipmentProfilesSheet"
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: 0.9
        maxExtent: 0.9

        BottomSheetWrapper {
            anchors.fill: parent

            Flickable {
                objectName: "equipmentProfilesList"
                anchors.fill: parent
                contentWidth: width
                contentHeight: column.implicitHeight + 40
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                // The delegates read the page's ids, which qmllint cannot follow into them.
                // qmllint disable unqualified
                ColumnLayout {
                    id: column
                    x: 20 * ScreenScale.widthFactor
                    width: parent.width - 40 * ScreenScale.widthFactor
                    spacing: 10 * ScreenScale.heightFactor

                    Text {
                        objectName: "equipmentProfilesTitle"
                        Layout.fillWidth: true
                        text: Translations.current.text("equipment_profiles")
                        textFormat: Text.PlainText
                        color: "white"
                        font.bold: true
                        font.pixelSize: 22 * ScreenScale.fontFactor
                        horizontalAlignment: Text.AlignLeft
                    }
                    SectionLabel {
                        objectName: "equipmentProfilesDefaultLabel"
                        Layout.topMargin: 6 * ScreenScale.heightFactor
                        // Material star.
                        glyph: "\ue838"
                        title: Translations.current.text("default_string")
                    }
                    Repeater {
                        model: root.cubit.defaultProfiles
                        delegate: EquipmentProfileCell {
                            Layout.fillWidth: true
                            cubit: root.cubit
                        }
                    }
                    SectionLabel {
                        objectName: "equipmentProfilesCustomLabel"
                        Layout.topMargin: 6 * ScreenScale.heightFactor
                        // Material person.
                        glyph: "\ue7fd"
                        title: Translations.current.text("custom")
                    }
                    Repeater {
                        model: root.cubit.customProfiles
                        delegate: EquipmentProfileCell {
                            Layout.fillWidth: true
                            cubit: root.cubit
                        }
                    }
                    ActionButton {
                        objectName: "equipmentProfilesAdd"
                        Layout.fillWidth: true
                        Layout.topMargin: 6 * ScreenScale.heightFactor
                        color: ColorShades.lighten("#1E213E", 0.3)
                        leading: Component {
                            Text {
                                // Material add.
                                text: "\ue145"
                                font.family: "Material Icons"
                                font.pixelSize: 24 * ScreenScale.fontFactor
                                color: "white"
                                textFormat: Text.PlainText
                            }
                        }
                        onClicked: root.cubit.addProfile()
                    }
                }
                // qmllint enable unqualified
            }
        }
    }
}
