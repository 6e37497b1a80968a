pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The photo editor: the fitted photo drawn mirrored and then turned about
// its centre, four tool buttons along the bottom and Done in the bar; a
// photo without a checked file shows only "Photo not found". Everything
// shown is the edit model's.
Rectangle {
    id: root
    objectName: "photoEditPage"
    required property PhotoEditModel model
    readonly property var colors: root.model.colors
    color: root.colors.background

    Component.onCompleted: root.model.attachView(root)
    Component.onDestruction: root.model.pageHidden()

    // ---- Bar ----
    Item {
        id: bar
        objectName: "photoEditBar"
        anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top
        height: 44 * ScreenScale.heightFactor + 56 * ScreenScale.heightFactor
        BarTitle {
            objectName: "photoEditTitle"
            sideRoom: doneLabel.width + 32 * ScreenScale.widthFactor
            visible: root.model.fileFound
            anchors.bottom: parent.bottom; anchors.bottomMargin: 16 * ScreenScale.heightFactor
            text: root.model.title
            color: root.colors.white
            font.pixelSize: 17 * ScreenScale.fontFactor
            font.weight: Font.DemiBold
        }
        Text {
            id: doneLabel
            objectName: "photoEditDone"
            visible: root.model.fileFound
            enabled: root.model.doneEnabled
            anchors.right: parent.right; anchors.rightMargin: 16 * ScreenScale.widthFactor
            anchors.bottom: parent.bottom; anchors.bottomMargin: 16 * ScreenScale.heightFactor
            text: root.model.doneText
            textFormat: Text.PlainText
            color: root.model.doneColor
            font.pixelSize: 17 * ScreenScale.fontFactor
            font.weight: Font.DemiBold
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8 * ScreenScale.widthFactor
                enabled: root.model.doneEnabled
                onClicked: root.model.save()
            }
        }
    }

    Text {
        objectName: "photoEditNotFound"
        anchors.centerIn: parent
        visible: !root.model.fileFound
        text: root.model.notFoundText
        textFormat: Text.PlainText
        color: root.colors.notFound
        font.pixelSize: 16 * ScreenScale.fontFactor
    }

    // ---- Preview ----
    Item {
        id: preview
        objectName: "photoEditPreview"
        visible: root.model.fileFound
        anchors.top: bar.bottom; anchors.bottom: tools.top
        anchors.left: parent.left; anchors.right: parent.right
        anchors.margins: 16 * ScreenScale.widthFactor
        Image {
            id: image
            objectName: "photoEditImage"
            anchors.fill: parent
            source: root.model.fileFound ? root.model.imageSource : ""
            sourceSize.width: Math.ceil(preview.width * Screen.devicePixelRatio * 2)
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            cache: false
            // Mirrored first, then turned: the box stays the unturned one.
            transform: [
                Scale {
                    origin.x: image.width / 2; origin.y: image.height / 2
                    xScale: root.model.mirrored ? -1 : 1
                },
                Rotation {
                    origin.x: image.width / 2; origin.y: image.height / 2
                    angle: root.model.previewRotation
                    Behavior on angle { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
                }
            ]
        }
    }

    // ---- Tools ----
    Row {
        id: tools
        objectName: "photoEditTools"
        visible: root.model.fileFound
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        // Above the app's floating back and coach buttons.
        anchors.bottomMargin: 96 * ScreenScale.heightFactor
        height: 80 * ScreenScale.heightFactor
        Repeater {
            model: root.model.tools
            delegate: Item {
                id: tool
                required property var modelData
                required property int index
                objectName: "photoEditTool_" + index
                width: tools.width / 4
                height: tools.height
                Column {
                    anchors.centerIn: parent
                    spacing: 6 * ScreenScale.heightFactor
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 52 * ScreenScale.widthFactor
                        height: 52 * ScreenScale.widthFactor
                        radius: 14 * ScreenScale.radiusFactor
                        color: tool.modelData.tile
                        border.width: tool.modelData.borderWidth
                        border.color: tool.modelData.border
                        Text {
                            anchors.centerIn: parent
                            text: tool.modelData.icon.glyph
                            font.family: tool.modelData.icon.family
                            font.pixelSize: tool.modelData.icon.size * ScreenScale.fontFactor
                            color: tool.modelData.iconColor
                        }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tool.modelData.label
                        textFormat: Text.PlainText
                        color: tool.modelData.labelColor
                        font.pixelSize: 11 * ScreenScale.fontFactor
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.model.tapTool(tool.index)
                }
            }
        }
    }
}
