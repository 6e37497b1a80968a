import QtQuick
import Korvella

// One progress photo: the picture at tile size through the image provider
// (or the broken-image placeholder), the pose letter, the day on a gradient,
// and the selected border, with the veil and check in compare mode.
Item {
    id: root
    required property string photoId
    required property string imageSource
    required property string poseLetter
    required property string dayLabel
    required property bool hasFile
    required property bool selected
    required property PhotosTabModel tab
    signal tapped()

    readonly property var colors: root.tab.colors
    readonly property real radius: 12 * ScreenScale.radiusFactor

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: root.radius
        color: root.colors.faint
        clip: true
        Image {
            objectName: "photoTileImage"
            anchors.fill: parent
            visible: root.hasFile && status !== Image.Error
            // Decoded to cover the tile (the provider's "cover" form), then cropped.
            source: root.hasFile ? root.imageSource + "/cover" : ""
            sourceSize.width: Math.ceil(root.width * Screen.devicePixelRatio)
            sourceSize.height: Math.ceil(root.height * Screen.devicePixelRatio)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            cache: false
        }
        Text {
            objectName: "photoTilePlaceholder"
            anchors.centerIn: parent
            visible: !root.hasFile
            text: root.tab.icons.brokenImage.glyph
            font.family: root.tab.icons.brokenImage.family
            font.pixelSize: root.tab.icons.brokenImage.size * ScreenScale.fontFactor
            color: root.colors.secondaryText
        }
        Rectangle {
            anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
            height: 28 * ScreenScale.heightFactor
            gradient: Gradient {
                GradientStop { position: 0; color: root.colors.clear }
                GradientStop { position: 1; color: root.colors.shade }
            }
            Text {
                objectName: "photoTileDate"
                anchors.left: parent.left; anchors.bottom: parent.bottom
                anchors.leftMargin: 6 * ScreenScale.widthFactor; anchors.bottomMargin: 4 * ScreenScale.heightFactor
                text: root.dayLabel
                textFormat: Text.PlainText
                color: root.colors.white
                font.pixelSize: 10 * ScreenScale.fontFactor
                font.weight: Font.DemiBold
            }
        }
        Rectangle {
            anchors.top: parent.top; anchors.right: parent.right
            anchors.margins: 6 * ScreenScale.widthFactor
            width: poseText.implicitWidth + 10 * ScreenScale.widthFactor
            height: poseText.implicitHeight + 4 * ScreenScale.heightFactor
            radius: 6 * ScreenScale.radiusFactor
            color: root.colors.badge
            Text {
                id: poseText
                objectName: "photoTilePose"
                anchors.centerIn: parent
                text: root.poseLetter
                textFormat: Text.PlainText
                color: root.colors.white
                font.pixelSize: 10 * ScreenScale.fontFactor
                font.bold: true
            }
        }
        Rectangle {
            objectName: "photoTileVeil"
            anchors.fill: parent
            opacity: root.selected && root.tab.compareActive ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 200 } }
            color: root.colors.accentVeil
            Text {
                anchors.centerIn: parent
                text: root.tab.icons.check.glyph
                font.family: root.tab.icons.check.family
                font.pixelSize: root.tab.icons.check.size * ScreenScale.fontFactor
                color: root.colors.white
            }
        }
    }
    Rectangle {
        objectName: "photoTileBorder"
        anchors.fill: parent
        radius: root.radius
        color: root.colors.clear
        border.width: root.selected ? 2 : 0
        border.color: root.selected ? root.colors.accent : root.colors.clear
        Behavior on border.width { NumberAnimation { duration: 200 } }
    }
    TapHandler {
        enabled: root.tab.tilesTappable
        onTapped: root.tapped()
    }
}
