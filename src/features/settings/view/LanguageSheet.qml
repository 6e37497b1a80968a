pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvella

// The language list: as tall as the window allows, with a drag handle; a
// globe, each language's own name, and on the current one a check mark on
// the accent colour at 10 %. After its first frame the list scrolls to the
// current row. A tap closes the sheet with that language.
Item {
    id: root
    objectName: "languageSheet"
    property SettingsChoiceSheetModel sheet: null
    property QtObject navigator: null
    readonly property SheetDragDismissal closer: SheetDragDismissal {
        navigator: root.navigator
    }

    readonly property color accent: "#0A84FF"
    readonly property real rowHeight: 48 * ScreenScale.heightFactor

    implicitHeight: root.Window.height > 0 ? root.Window.height - 60 * ScreenScale.heightFactor : 700

    // The overlay's sheet frame draws the one drag handle.
    BottomSheetWrapper {
        anchors.fill: parent
        showHandle: false

        ListView {
            id: list
            objectName: "languageList"
            width: parent.width
            height: root.height - 40 * ScreenScale.heightFactor
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.sheet ? root.sheet.options : []

            NumberAnimation {
                id: scroll
                target: list
                property: "contentY"
                duration: 300
                easing.type: Easing.InOutQuad
            }
            Timer {
                // After the first frame.
                interval: 0
                running: root.sheet !== null && root.sheet.scrollTarget >= 0
                onTriggered: {
                    const target = root.sheet.scrollTarget * ScreenScale.heightFactor
                    scroll.to = Math.max(0, Math.min(target, list.contentHeight - list.height))
                    scroll.start()
                }
            }

            delegate: Rectangle {
                id: language
                required property int index
                required property var modelData
                objectName: "languageRow_" + index
                width: list.width
                height: root.rowHeight
                color: language.modelData.marked ? Qt.rgba(0.04, 0.52, 1, 0.1) : "transparent"
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 20 * ScreenScale.widthFactor
                    anchors.rightMargin: 20 * ScreenScale.widthFactor
                    spacing: 12 * ScreenScale.widthFactor
                    Text {
                        text: "🌐"
                        textFormat: Text.PlainText
                        font.pixelSize: 16 * ScreenScale.fontFactor
                    }
                    Text {
                        Layout.fillWidth: true
                        text: language.modelData.title
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 16 * ScreenScale.fontFactor
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                    }
                    Text {
                        objectName: "languageCheck_" + language.index
                        visible: language.modelData.marked
                        text: "✓"
                        textFormat: Text.PlainText
                        color: root.accent
                        font.bold: true
                        font.pixelSize: 18 * ScreenScale.fontFactor
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        root.sheet.choose(language.index)
                        root.closer.close()
                    }
                }
            }
        }
    }
}
