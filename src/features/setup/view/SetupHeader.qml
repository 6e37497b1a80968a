pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Korvella

// The questionnaire's header: the back button, the progress bar and the
// language chip, whose sheet lists the app's languages with the current one
// marked. An empty box where the step hides it.
Item {
    id: root
    objectName: "setupHeader"

    required property SetupHeaderModel model

    implicitHeight: root.model.visible ? row.implicitHeight + 24 : 0
    height: implicitHeight
    visible: root.model.visible

    Row {
        id: row
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 0

        ToolButton {
            id: back
            objectName: "setupBackButton"
            width: 40
            height: 40
            anchors.verticalCenter: parent.verticalCenter
            onClicked: root.model.back()
            contentItem: Text {
                text: root.model.backIcon.glyph
                font.family: root.model.backIcon.family
                font.pixelSize: root.model.backIcon.size
                color: root.model.backColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                rotation: root.LayoutMirroring.enabled ? 180 : 0
            }
            background: Item {}
        }
        Item { width: 8; height: 1 }
        Rectangle {
            objectName: "setupProgressTrack"
            width: row.width - back.width - 8 - 12 - chip.width
            height: 8
            radius: 8
            anchors.verticalCenter: parent.verticalCenter
            color: root.model.trackColor
            Rectangle {
                objectName: "setupProgressFill"
                x: root.LayoutMirroring.enabled ? parent.width - width : 0
                width: parent.width * root.model.progress
                height: parent.height
                radius: 8
                color: root.model.fillColor
                Behavior on width { NumberAnimation { duration: 250 } }
            }
        }
        Item { width: 12; height: 1 }
        Rectangle {
            id: chip
            objectName: "setupLanguageChip"
            width: chipRow.implicitWidth + 20
            height: chipRow.implicitHeight + 12
            radius: 18
            anchors.verticalCenter: parent.verticalCenter
            color: root.model.chipColor
            border.color: root.model.chipBorder
            Row {
                id: chipRow
                anchors.centerIn: parent
                spacing: 6
                Text {
                    text: root.model.languageIcon.glyph
                    font.family: root.model.languageIcon.family
                    font.pixelSize: root.model.languageIcon.size
                    color: root.model.textColor
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    objectName: "setupLanguageCode"
                    text: root.model.languageCode
                    textFormat: Text.PlainText
                    font.pixelSize: 14 * ScreenScale.fontFactor
                    font.bold: true
                    color: root.model.textColor
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    root.model.openLanguageSheet()
                    sheet.open()
                }
            }
        }
    }

    Popup {
        id: sheet
        objectName: "setupLanguageSheet"
        parent: Overlay.overlay
        x: 0
        y: parent ? parent.height - height : 0
        width: parent ? parent.width : 0
        height: parent ? parent.height * 0.75 : 0
        modal: true
        padding: 0
        background: Rectangle {
            color: root.model.sheetColor
            radius: 24
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 24; color: parent.color }
        }
        onOpened: list.positionViewAtOffset()
        Column {
            anchors.fill: parent
            spacing: 0
            Item {
                width: parent.width
                height: 24
                Rectangle {
                    anchors.centerIn: parent
                    width: 40
                    height: 5
                    radius: 2.5
                    color: root.model.trackColor
                }
            }
            ListView {
                id: list
                objectName: "setupLanguageList"
                width: parent.width
                height: sheet.height - 24
                clip: true
                model: root.model.languageRows
                function positionViewAtOffset() {
                    scroll.stop()
                    scroll.to = Math.min(root.model.scrollOffset, Math.max(0, list.contentHeight - list.height))
                    if (root.model.currentRow >= 0) scroll.start()
                }
                NumberAnimation {
                    id: scroll
                    target: list
                    property: "contentY"
                    duration: 300
                    easing.type: Easing.InOutQuad
                }
                delegate: Rectangle {
                    id: languageRow
                    required property var modelData
                    required property int index
                    objectName: "setupLanguageRow_" + languageRow.modelData.tag
                    width: ListView.view.width
                    height: root.model.rowHeight
                    color: languageRow.modelData.background
                    Row {
                        x: 20
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 14
                        Text {
                            text: root.model.globeIcon.glyph
                            font.family: root.model.globeIcon.family
                            font.pixelSize: root.model.globeIcon.size
                            color: root.model.textColor
                        }
                        Text {
                            text: languageRow.modelData.name
                            textFormat: Text.PlainText
                            color: root.model.textColor
                            font.pixelSize: 16 * ScreenScale.fontFactor
                        }
                    }
                    Text {
                        objectName: "setupLanguageCheck"
                        visible: languageRow.modelData.selected
                        anchors.right: parent.right
                        anchors.rightMargin: 20
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.checkIcon.glyph
                        font.family: root.model.checkIcon.family
                        font.pixelSize: root.model.checkIcon.size
                        color: languageRow.modelData.checkColor
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            sheet.close()
                            root.model.chooseLanguage(languageRow.modelData.tag)
                        }
                    }
                }
            }
        }
    }
}
