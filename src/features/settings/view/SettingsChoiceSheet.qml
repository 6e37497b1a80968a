pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvella

// An action sheet of the settings page: the optional title, one button per
// choice (its title, and a smaller line under it where it has one) and the
// cancel button. A choice is handed to the sheet's model, then the sheet
// closes.
Item {
    id: root
    objectName: "settingsChoiceSheet"
    property SettingsChoiceSheetModel sheet: null
    property QtObject navigator: null
    readonly property SheetDragDismissal closer: SheetDragDismissal {
        navigator: root.navigator
    }

    implicitHeight: column.implicitHeight + 40 * ScreenScale.heightFactor

    BottomSheetWrapper {
        anchors.fill: parent
        showHandle: false

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 10 * ScreenScale.heightFactor

            Text {
                objectName: "settingsChoiceTitle"
                visible: root.sheet !== null && root.sheet.title !== ""
                Layout.fillWidth: true
                Layout.topMargin: 16 * ScreenScale.heightFactor
                text: root.sheet ? root.sheet.title : ""
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                font.pixelSize: 17 * ScreenScale.fontFactor
                horizontalAlignment: Text.AlignHCenter
            }
            Item { Layout.preferredHeight: 6 * ScreenScale.heightFactor }

            Repeater {
                model: root.sheet ? root.sheet.options : []
                delegate: Rectangle {
                    id: option
                    required property int index
                    required property var modelData
                    objectName: "settingsChoice_" + index
                    Layout.fillWidth: true
                    Layout.leftMargin: 20 * ScreenScale.widthFactor
                    Layout.rightMargin: 20 * ScreenScale.widthFactor
                    implicitHeight: texts.implicitHeight + 28 * ScreenScale.heightFactor
                    radius: 16
                    color: ColorShades.lighten("#1E213E", 0.3)
                    Column {
                        id: texts
                        anchors.centerIn: parent
                        width: parent.width - 32 * ScreenScale.widthFactor
                        Text {
                            width: parent.width
                            text: option.modelData.title
                            textFormat: Text.PlainText
                            color: "white"
                            font.bold: true
                            font.pixelSize: 16 * ScreenScale.fontFactor
                            horizontalAlignment: Text.AlignHCenter
                        }
                        Text {
                            visible: option.modelData.subtitle !== ""
                            width: parent.width
                            text: option.modelData.subtitle
                            textFormat: Text.PlainText
                            color: Qt.rgba(1, 1, 1, 0.6)
                            font.pixelSize: 13 * ScreenScale.fontFactor
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            root.sheet.choose(option.index)
                            root.closer.close()
                        }
                    }
                }
            }

            Rectangle {
                objectName: "settingsChoiceCancel"
                Layout.fillWidth: true
                Layout.leftMargin: 20 * ScreenScale.widthFactor
                Layout.rightMargin: 20 * ScreenScale.widthFactor
                Layout.topMargin: 6 * ScreenScale.heightFactor
                implicitHeight: 50 * ScreenScale.heightFactor
                radius: 16
                color: Qt.rgba(1, 1, 1, 0.08)
                Text {
                    anchors.centerIn: parent
                    text: root.sheet ? root.sheet.cancelTitle : ""
                    textFormat: Text.PlainText
                    color: "#FF453A"
                    font.bold: true
                    font.pixelSize: 16 * ScreenScale.fontFactor
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.closer.close()
                }
            }
        }
    }
}
