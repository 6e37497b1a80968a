pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// What the coach can do: the categories with their examples on a draggable
// sheet. A tap on an example closes the sheet with its text; dragged to its
// minimum or tapped outside, it closes with none.
Item {
    id: root
    objectName: "supportedActionsList"

    required property SupportedActionsSheetModel sheet
    // Reaching the minimum extent closes the sheet with no result.
    property SheetExtentListener sheetExtentListener: SheetExtentListener { navigator: root.sheet }

    Rectangle {
        objectName: "supportedActionsBackdrop"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.5)
    }
    MouseArea {
        objectName: "supportedActionsOutside"
        anchors.fill: parent
        onClicked: root.sheet.dismiss()
    }

    DraggableSheet {
        id: draggable
        objectName: "supportedActionsSheet"
        width: root.width
        anchors.bottom: parent.bottom
        availableHeight: root.height
        initialExtent: root.sheet.initialExtent
        minExtent: root.sheet.minExtent
        maxExtent: root.sheet.maxExtent

        Rectangle {
            anchors.fill: parent
            color: "#2D2D68"
            radius: 20 * ScreenScale.radiusFactor
            Rectangle {
                width: parent.width
                height: parent.radius
                anchors.bottom: parent.bottom
                color: parent.color
            }
            MouseArea { anchors.fill: parent }

            Column {
                id: titles
                objectName: "supportedActionsTitles"
                y: 20 * ScreenScale.heightFactor
                x: 20 * ScreenScale.widthFactor
                width: parent.width - 40 * ScreenScale.widthFactor
                spacing: 2 * ScreenScale.heightFactor
                Label {
                    objectName: "supportedActionsTitle"
                    width: parent.width
                    text: Translations.current.text("what_can_i_do")
                    textFormat: Text.PlainText
                    color: "#FFFFFF"
                    font.pixelSize: 22 * ScreenScale.fontFactor
                    font.weight: Font.Bold
                }
                Label {
                    width: parent.width
                    text: Translations.current.text("tap_example_to_try")
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.5)
                    font.pixelSize: 12 * ScreenScale.fontFactor
                }
            }
            ListView {
                id: list
                objectName: "supportedActionsScroll"
                anchors.fill: parent
                anchors.topMargin: titles.y + titles.height + 16 * ScreenScale.heightFactor
                clip: true
                spacing: 12 * ScreenScale.heightFactor
                boundsBehavior: Flickable.StopAtBounds
                model: root.sheet.categories
                delegate: Rectangle {
                    id: category
                    objectName: "actionCategory"
                    required property var modelData
                    x: 16 * ScreenScale.widthFactor
                    width: list.width - 32 * ScreenScale.widthFactor
                    height: categoryColumn.implicitHeight + 28 * ScreenScale.heightFactor
                    radius: 14 * ScreenScale.radiusFactor
                    color: Qt.rgba(1, 1, 1, 0.06)
                    ColumnLayout {
                        id: categoryColumn
                        x: 14 * ScreenScale.widthFactor
                        y: 14 * ScreenScale.heightFactor
                        width: parent.width - 28 * ScreenScale.widthFactor
                        spacing: 10 * ScreenScale.heightFactor
                        RowLayout {
                            spacing: 12 * ScreenScale.widthFactor
                            Rectangle {
                                Layout.preferredWidth: 36 * ScreenScale.widthFactor
                                Layout.preferredHeight: 36 * ScreenScale.widthFactor
                                radius: 10 * ScreenScale.radiusFactor
                                color: category.modelData.iconBackground
                                Text {
                                    anchors.centerIn: parent
                                    text: category.modelData.glyph
                                    font.family: category.modelData.family
                                    font.weight: category.modelData.weight
                                    font.pixelSize: 18 * ScreenScale.fontFactor
                                    color: category.modelData.accent
                                    textFormat: Text.PlainText
                                }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2 * ScreenScale.heightFactor
                                Label {
                                    objectName: "actionCategoryTitle"
                                    Layout.fillWidth: true
                                    text: category.modelData.title
                                    textFormat: Text.PlainText
                                    color: "#FFFFFF"
                                    font.pixelSize: 16 * ScreenScale.fontFactor
                                    font.weight: Font.DemiBold
                                }
                                Label {
                                    Layout.fillWidth: true
                                    text: category.modelData.description
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    color: Qt.rgba(1, 1, 1, 0.5)
                                    font.pixelSize: 12 * ScreenScale.fontFactor
                                }
                            }
                        }
                        Flow {
                            Layout.fillWidth: true
                            spacing: 6 * ScreenScale.widthFactor
                            Repeater {
                                model: category.modelData.examples
                                delegate: AbstractButton {
                                    id: chip
                                    objectName: "exampleChip"
                                    required property var modelData
                                    readonly property string exampleText: modelData.text
                                    leftPadding: 12 * ScreenScale.widthFactor
                                    rightPadding: 10 * ScreenScale.widthFactor
                                    topPadding: 7 * ScreenScale.heightFactor
                                    bottomPadding: 7 * ScreenScale.heightFactor
                                    contentItem: Row {
                                        spacing: 6 * ScreenScale.widthFactor
                                        Text {
                                            objectName: "exampleChipText"
                                            text: chip.modelData.shown
                                            textFormat: Text.PlainText
                                            color: Qt.rgba(1, 1, 1, 0.8)
                                            font.pixelSize: 12 * ScreenScale.fontFactor
                                            font.weight: Font.Medium
                                        }
                                        Text {
                                            // Font Awesome "arrow-right" (mirrored with the layout).
                                            text: chip.mirrored ? "\uf060" : "\uf061"
                                            font.family: "Font Awesome 6 Free"
                                            font.weight: 900
                                            font.pixelSize: 12 * ScreenScale.fontFactor
                                            color: Qt.rgba(1, 1, 1, 0.4)
                                            anchors.verticalCenter: parent.verticalCenter
                                        }
                                    }
                                    background: Rectangle {
                                        radius: height / 2
                                        color: Qt.rgba(1, 1, 1, 0.08)
                                    }
                                    onClicked: root.sheet.chooseExample(chip.exampleText)
                                }
                            }
                        }
                    }
                }
                footer: Column {
                    width: list.width
                    topPadding: 16 * ScreenScale.heightFactor
                    bottomPadding: 40 * ScreenScale.heightFactor
                    spacing: 12 * ScreenScale.heightFactor
                    Rectangle {
                        x: 20 * ScreenScale.widthFactor
                        width: parent.width - 40 * ScreenScale.widthFactor
                        height: 1
                        color: Qt.rgba(1, 1, 1, 0.08)
                    }
                    Label {
                        x: 20 * ScreenScale.widthFactor
                        width: parent.width - 40 * ScreenScale.widthFactor
                        text: Translations.current.text("request_action_description")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        color: Qt.rgba(1, 1, 1, 0.5)
                        font.pixelSize: 12 * ScreenScale.fontFactor
                    }
                    ActionButton {
                        objectName: "requestActionButton"
                        x: 20 * ScreenScale.widthFactor
                        width: parent.width - 40 * ScreenScale.widthFactor
                        title: Translations.current.text("request_action")
                        disabled: !root.sheet.canRequestAction
                        onClicked: root.sheet.requestAction()
                    }
                }
            }
        }
    }
}
