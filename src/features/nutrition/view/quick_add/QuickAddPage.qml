import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The quick-add sheet: it opens at 90 % of the window's height, may be dragged
// between 80 % and 90 %, and closes when dragged down to 80 %. The description
// (focused), the four nutrient rows and Save.
Item {
    id: root
    objectName: "quickAddPage"

    required property QuickAddCubit cubit
    readonly property SheetExtentListener sheetExtentListener: SheetExtentListener {
        navigator: root.cubit
    }

    implicitWidth: 360 * ScreenScale.widthFactor
    implicitHeight: sheet.height

    DraggableSheet {
        id: sheet
        objectName: "quickAddSheet"
        anchors.bottom: parent.bottom
        width: root.width
        initialExtent: 0.9
        minExtent: 0.8
        maxExtent: 0.9

        BottomSheetWrapper {
            anchors.fill: parent

            Flickable {
                anchors.fill: parent
                contentWidth: width
                contentHeight: column.implicitHeight + 40 * ScreenScale.heightFactor
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                ColumnLayout {
                    id: column
                    x: 20 * ScreenScale.widthFactor
                    y: 10 * ScreenScale.heightFactor
                    width: parent.width - 40 * ScreenScale.widthFactor
                    spacing: 16 * ScreenScale.heightFactor

                    TextField {
                        id: description
                        objectName: "quickAddDescription"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 50 * ScreenScale.heightFactor
                        horizontalAlignment: Text.AlignHCenter
                        color: AppTheme.onSurface
                        font.pixelSize: 18 * ScreenScale.fontFactor
                        placeholderText: Translations.current.text("description_optional")
                        inputMethodHints: Qt.ImhNoPredictiveText
                        text: root.cubit.descriptionController.text
                        onTextEdited: root.cubit.descriptionEdited(description.text)
                        background: Rectangle {
                            radius: 20 * ScreenScale.radiusFactor
                            color: Qt.rgba(0, 0, 0, 0.3)
                        }
                        Component.onCompleted: description.forceActiveFocus()
                    }

                    Repeater {
                        model: root.cubit.fields
                        delegate: NutrientInputField {
                            required property var modelData
                            required property int index
                            objectName: "nutrientRow_" + index
                            field: modelData
                            Layout.fillWidth: true
                        }
                    }

                    ActionButton {
                        objectName: "quickAddSave"
                        Layout.fillWidth: true
                        Layout.topMargin: 10 * ScreenScale.heightFactor
                        title: Translations.current.text("save")
                        disabled: root.cubit.saving
                        onClicked: root.cubit.save()
                    }
                }
            }
        }
    }
}
