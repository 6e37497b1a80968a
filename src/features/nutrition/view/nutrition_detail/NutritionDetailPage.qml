pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// The food detail: the food's name, the quantity field and the serving box
// (its picker in a 280-high popup with rows of 30), the total and the four
// nutrients, Save in the app bar and, when editing, Delete. Every text
// comes from the holder.
Rectangle {
    id: root
    objectName: "nutritionDetailPage"
    required property NutritionDetailCubit cubit
    color: AppTheme.background

    Item {
        id: appBar
        width: parent.width
        height: 50 * ScreenScale.heightFactor
        Text {
            objectName: "nutritionDetailTitle"
            anchors.centerIn: parent
            text: root.cubit.title
            textFormat: Text.PlainText
            color: AppTheme.onSurface
            font.bold: true
            font.pixelSize: 18 * ScreenScale.fontFactor
        }
        Button {
            objectName: "nutritionDetailSave"
            anchors.right: parent.right
            anchors.rightMargin: 8 * ScreenScale.widthFactor
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            text: Translations.current.text("save")
            onClicked: root.cubit.save()
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 0.5
            color: Qt.rgba(1, 1, 1, 0.24)
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: appBar.height
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight + 40 * ScreenScale.heightFactor
        ColumnLayout {
            id: column
            x: 20 * ScreenScale.widthFactor
            y: 20 * ScreenScale.heightFactor
            width: parent.width - 40 * ScreenScale.widthFactor
            spacing: 0

            Text {
                objectName: "nutritionDetailCustomFood"
                visible: root.cubit.isCustomFood
                text: Translations.current.text("custom_food")
                textFormat: Text.PlainText
                color: AppTheme.primary
                font.bold: true
                Layout.bottomMargin: 10 * ScreenScale.heightFactor
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8 * ScreenScale.widthFactor
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: name.implicitHeight + 24 * ScreenScale.heightFactor
                    radius: 20 * ScreenScale.radiusFactor
                    color: Qt.rgba(0, 0, 0, 0.45)
                    Text {
                        id: name
                        objectName: "nutritionDetailName"
                        anchors.verticalCenter: parent.verticalCenter
                        x: 16 * ScreenScale.widthFactor
                        width: parent.width - 32 * ScreenScale.widthFactor
                        text: root.cubit.foodName
                        textFormat: Text.PlainText
                        color: AppTheme.onSurface
                        font.bold: true
                        font.pixelSize: 16 * ScreenScale.fontFactor
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                    }
                }
                ToolButton {
                    objectName: "nutritionDetailEditFood"
                    visible: root.cubit.showsEditFoodIcon
                    enabled: root.cubit.canEditFood
                    opacity: enabled ? 1 : 0.4
                    contentItem: Text {
                        text: root.cubit.editIcon.glyph
                        font.family: root.cubit.editIcon.family
                        font.pixelSize: 22 * ScreenScale.fontFactor
                        color: AppTheme.onSurface
                        textFormat: Text.PlainText
                    }
                    onClicked: root.cubit.editFoodTapped()
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 20 * ScreenScale.heightFactor
                spacing: 16 * ScreenScale.widthFactor
                ColumnLayout {
                    spacing: 6 * ScreenScale.heightFactor
                    Text {
                        text: Translations.current.text("quantity")
                        textFormat: Text.PlainText
                        color: AppTheme.onSurface
                        font.bold: true
                    }
                    TextField {
                        id: quantity
                        objectName: "nutritionDetailQuantity"
                        Layout.preferredWidth: 100 * ScreenScale.widthFactor
                        Layout.preferredHeight: 50 * ScreenScale.heightFactor
                        horizontalAlignment: Text.AlignHCenter
                        color: AppTheme.onSurface
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        placeholderText: root.cubit.quantityHint
                        text: root.cubit.servingQuantityController.text
                        onTextEdited: root.cubit.onQuantityChanged(quantity.text)
                        onActiveFocusChanged: if (quantity.activeFocus) quantity.selectAll()
                        background: Rectangle {
                            radius: 12 * ScreenScale.radiusFactor
                            color: Qt.rgba(0, 0, 0, 0.3)
                            border.width: 1
                            border.color: Qt.rgba(AppTheme.primary.r, AppTheme.primary.g, AppTheme.primary.b, 0.2)
                        }
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6 * ScreenScale.heightFactor
                    Text {
                        text: Translations.current.text("serving_size")
                        textFormat: Text.PlainText
                        color: AppTheme.onSurface
                        font.bold: true
                    }
                    Rectangle {
                        objectName: "nutritionDetailServingBox"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 50 * ScreenScale.heightFactor
                        radius: 12 * ScreenScale.radiusFactor
                        color: "transparent"
                        border.width: root.cubit.servingSizeFieldActive ? 2 : 1
                        border.color: root.cubit.servingSizeFieldActive
                                      ? AppTheme.primary
                                      : Qt.rgba(AppTheme.primary.r, AppTheme.primary.g, AppTheme.primary.b, 0.2)
                        Text {
                            objectName: "nutritionDetailServingText"
                            anchors.verticalCenter: parent.verticalCenter
                            x: 12 * ScreenScale.widthFactor
                            width: parent.width - 24 * ScreenScale.widthFactor
                            text: root.cubit.servingBoxText
                            textFormat: Text.PlainText
                            color: AppTheme.onSurface
                            font.bold: true
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                quantity.focus = false
                                root.cubit.setServingSizeFieldActive(true)
                                picker.open()
                            }
                        }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 30 * ScreenScale.heightFactor
                Text {
                    text: Translations.current.text("nutritional_information")
                    textFormat: Text.PlainText
                    color: AppTheme.onSurface
                    font.bold: true
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                }
                Text {
                    objectName: "nutritionDetailTotal"
                    text: root.cubit.totalText
                    textFormat: Text.PlainText
                    color: AppTheme.onSurface
                    font.bold: true
                }
            }
            Item { Layout.preferredHeight: 10 * ScreenScale.heightFactor }
            Repeater {
                model: root.cubit.nutrientRows
                delegate: Rectangle {
                    id: tile
                    required property var modelData
                    objectName: "nutrientTile_" + modelData.key
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48 * ScreenScale.heightFactor
                    Layout.bottomMargin: 6 * ScreenScale.heightFactor
                    radius: 14 * ScreenScale.radiusFactor
                    color: Qt.rgba(1, 1, 1, 0.06)
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: parent.left
                        anchors.leftMargin: 14 * ScreenScale.widthFactor
                        text: tile.modelData.title
                        textFormat: Text.PlainText
                        color: AppTheme.onSurface
                        font.bold: true
                    }
                    Text {
                        objectName: "nutrientAmount"
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.right: parent.right
                        anchors.rightMargin: 14 * ScreenScale.widthFactor
                        text: tile.modelData.amount
                        textFormat: Text.PlainText
                        color: AppTheme.onSurface
                        font.bold: true
                    }
                }
            }
            Button {
                objectName: "nutritionDetailDelete"
                visible: root.cubit.showsDelete
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 20 * ScreenScale.heightFactor
                flat: true
                palette.buttonText: AppTheme.error
                text: Translations.current.text("delete")
                onClicked: root.cubit.deleteTapped()
            }
        }
    }

    Popup {
        id: picker
        objectName: "servingPicker"
        parent: root
        y: root.height - height
        width: root.width
        height: 280 * ScreenScale.heightFactor
        padding: 0
        modal: true
        onClosed: root.cubit.setServingSizeFieldActive(false)
        background: null
        contentItem: PickerHolder {
            implicitHeight: 280 * ScreenScale.heightFactor
            title: Translations.current.text("serving_size")
            PickerWheel {
                objectName: "servingPickerWheel"
                anchors.fill: parent
                items: root.cubit.pickerRows
                startIndex: root.cubit.currentServingIndex
                itemHeight: 30 * ScreenScale.heightFactor
                onTurned: index => root.cubit.setCurrentServingIndex(index)
            }
        }
    }
}
