pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The custom food form: the close icon, the title and Save; the name, the
// default serving (weight and unit button), the four nutrient rows, the
// serving sizes with their add button and, when editing, Delete. Fields are
// checked on Save only; the messages come from the holder.
Rectangle {
    id: root
    objectName: "addCustomFoodPage"
    required property AddCustomFoodCubit cubit
    color: AppTheme.background

    Item {
        id: appBar
        width: parent.width
        height: 50 * ScreenScale.heightFactor
        ToolButton {
            id: closeButton
            objectName: "addCustomFoodClose"
            anchors.left: parent.left
            anchors.leftMargin: 8 * ScreenScale.widthFactor
            anchors.verticalCenter: parent.verticalCenter
            contentItem: Text {
                text: "\ue5cd"
                font.family: "Material Icons"
                font.pixelSize: 24 * ScreenScale.fontFactor
                color: AppTheme.onSurface
                textFormat: Text.PlainText
            }
            onClicked: root.cubit.close()
        }
        // Between the two buttons: a long title takes a second line, then
        // elides.
        Text {
            objectName: "addCustomFoodTitle"
            anchors.left: closeButton.right
            anchors.right: saveButton.left
            anchors.leftMargin: 4 * ScreenScale.widthFactor
            anchors.rightMargin: 4 * ScreenScale.widthFactor
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: root.cubit.title
            color: AppTheme.onSurface
            font.bold: true
            font.pixelSize: 18 * ScreenScale.fontFactor
        }
        ToolButton {
            id: saveButton
            objectName: "addCustomFoodSave"
            anchors.right: parent.right
            anchors.rightMargin: 8 * ScreenScale.widthFactor
            anchors.verticalCenter: parent.verticalCenter
            contentItem: Text {
                text: Translations.current.text("save")
                textFormat: Text.PlainText
                color: AppTheme.primary
                font.bold: true
                font.pixelSize: 16 * ScreenScale.fontFactor
            }
            onClicked: root.cubit.save()
        }
    }

    Flickable {
        id: scroller
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: form.implicitHeight + 150 * ScreenScale.heightFactor
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: form
            x: 20 * ScreenScale.widthFactor
            y: 10 * ScreenScale.heightFactor
            width: parent.width - 40 * ScreenScale.widthFactor
            spacing: 14 * ScreenScale.heightFactor

            Text {
                text: Translations.current.text("name")
                textFormat: Text.PlainText
                color: AppTheme.onSurface
                font.bold: true
                font.pixelSize: 16 * ScreenScale.fontFactor
            }
            TextField {
                id: nameField
                objectName: "customFoodName"
                Layout.fillWidth: true
                color: AppTheme.onSurface
                font.pixelSize: 16 * ScreenScale.fontFactor
                horizontalAlignment: Text.AlignLeft
                placeholderText: Translations.current.text("custom_food_name_placeholder")
                text: root.cubit.nameController.text
                onTextEdited: root.cubit.nameEdited(nameField.text)
                background: FormFieldBackground { focused: nameField.activeFocus }
            }
            Text {
                objectName: "customFoodNameError"
                visible: root.cubit.nameError !== ""
                text: root.cubit.nameError
                textFormat: Text.PlainText
                color: AppTheme.error
                font.pixelSize: 12 * ScreenScale.fontFactor
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 10 * ScreenScale.widthFactor
                Text {
                    Layout.fillWidth: true
                    text: Translations.current.text("default_serving")
                    textFormat: Text.PlainText
                    color: AppTheme.onSurface
                    font.bold: true
                    font.pixelSize: 16 * ScreenScale.fontFactor
                }
                TextField {
                    id: weightField
                    objectName: "customFoodWeight"
                    Layout.preferredWidth: 100 * ScreenScale.widthFactor
                    horizontalAlignment: Text.AlignHCenter
                    color: AppTheme.onSurface
                    font.pixelSize: 16 * ScreenScale.fontFactor
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    placeholderText: root.cubit.weightHint
                    text: root.cubit.weightController.text
                    onTextEdited: root.cubit.weightEdited(weightField.text)
                    onActiveFocusChanged: if (weightField.activeFocus) weightField.selectAll()
                    background: FormFieldBackground { focused: weightField.activeFocus }
                }
                ToolButton {
                    objectName: "customFoodUnit"
                    Layout.preferredWidth: 60 * ScreenScale.widthFactor
                    Layout.preferredHeight: 44 * ScreenScale.heightFactor
                    background: FormFieldBackground {}
                    contentItem: Text {
                        text: root.cubit.unitLabel
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: AppTheme.primary
                        font.bold: true
                        font.pixelSize: 16 * ScreenScale.fontFactor
                    }
                    onClicked: root.cubit.openUnitPicker()
                }
            }
            Text {
                objectName: "customFoodWeightError"
                visible: root.cubit.weightError !== ""
                text: root.cubit.weightError
                textFormat: Text.PlainText
                color: AppTheme.error
                font.pixelSize: 12 * ScreenScale.fontFactor
            }

            Repeater {
                model: root.cubit.nutrientRows
                delegate: NutrientInputRow {
                    required property var modelData
                    required property int index
                    objectName: "customNutrient_" + index
                    field: modelData
                    Layout.fillWidth: true
                }
            }

            Rectangle { Layout.fillWidth: true; height: 1; color: AppTheme.onSurface; opacity: 0.2 }
            Text {
                text: Translations.current.text("serving_sizes")
                textFormat: Text.PlainText
                color: AppTheme.onSurface
                font.bold: true
                font.pixelSize: 16 * ScreenScale.fontFactor
            }
            Repeater {
                model: root.cubit.servingRows
                delegate: RowLayout {
                    id: serving
                    required property int index
                    required property int rowId
                    required property string label
                    required property string weightText
                    required property string weightError
                    required property string heading
                    objectName: "servingRow_" + index
                    Layout.fillWidth: true
                    spacing: 10 * ScreenScale.widthFactor
                    ColumnLayout {
                        Layout.fillWidth: true
                        Text {
                            text: Translations.current.text("label")
                            textFormat: Text.PlainText
                            color: AppTheme.onSurface
                            font.pixelSize: 13 * ScreenScale.fontFactor
                        }
                        TextField {
                            id: labelField
                            objectName: "servingLabel"
                            Layout.fillWidth: true
                            color: AppTheme.onSurface
                            font.pixelSize: 15 * ScreenScale.fontFactor
                            inputMethodHints: Qt.ImhNoAutoUppercase
                            placeholderText: Translations.current.text("serving_label_placeholder")
                            text: serving.label
                            onTextEdited: root.cubit.servingLabelEdited(serving.rowId, labelField.text)
                            background: FormFieldBackground { focused: labelField.activeFocus }
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Text {
                            objectName: "servingHeading"
                            text: serving.heading
                            textFormat: Text.PlainText
                            color: AppTheme.onSurface
                            font.pixelSize: 13 * ScreenScale.fontFactor
                        }
                        TextField {
                            id: servingWeight
                            objectName: "servingWeight"
                            Layout.fillWidth: true
                            color: AppTheme.onSurface
                            font.pixelSize: 15 * ScreenScale.fontFactor
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            placeholderText: Translations.current.text("serving_weight_placeholder")
                            text: serving.weightText
                            onTextEdited: root.cubit.servingWeightEdited(serving.rowId, servingWeight.text)
                            background: FormFieldBackground { focused: servingWeight.activeFocus }
                        }
                        Text {
                            visible: serving.weightError !== ""
                            text: serving.weightError
                            textFormat: Text.PlainText
                            color: AppTheme.error
                            font.pixelSize: 12 * ScreenScale.fontFactor
                        }
                    }
                    ToolButton {
                        objectName: "servingRemove"
                        contentItem: Text {
                            text: "\ue872"
                            font.family: "Material Icons"
                            font.pixelSize: 22 * ScreenScale.fontFactor
                            color: AppTheme.error
                            textFormat: Text.PlainText
                        }
                        onClicked: root.cubit.removeServing(serving.rowId)
                    }
                }
            }
            ToolButton {
                objectName: "addServingSize"
                Layout.fillWidth: true
                Layout.preferredHeight: 60 * ScreenScale.heightFactor
                background: FormFieldBackground {}
                contentItem: Row {
                    spacing: 8 * ScreenScale.widthFactor
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\ue145"
                        font.family: "Material Icons"
                        font.pixelSize: 20 * ScreenScale.fontFactor
                        color: AppTheme.primary
                        textFormat: Text.PlainText
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Translations.current.text("add_serving_size")
                        textFormat: Text.PlainText
                        color: AppTheme.primary
                        font.pixelSize: 15 * ScreenScale.fontFactor
                    }
                }
                onClicked: root.cubit.addServing()
            }

            Rectangle { visible: root.cubit.showsDelete; Layout.fillWidth: true; height: 1; color: AppTheme.onSurface; opacity: 0.2 }
            ActionButton {
                objectName: "customFoodDelete"
                visible: root.cubit.showsDelete
                Layout.fillWidth: true
                title: Translations.current.text("delete")
                color: AppTheme.error
                onClicked: root.cubit.deleteTapped()
            }
        }
    }
}
