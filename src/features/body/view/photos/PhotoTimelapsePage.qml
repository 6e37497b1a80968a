import QtQuick
import QtQuick.Controls
import Korvella

// The timelapse: the photos one frame each on black, cross-fading when the
// photo changes, with the date and position pills, the slider, the three
// speed chips and the play button. Everything shown is the controller's.
Rectangle {
    id: root
    objectName: "photoTimelapsePage"
    required property TimelapseController controller
    readonly property var colors: root.controller.colors
    color: root.colors.black

    Item {
        id: bar
        anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top
        height: 100 * ScreenScale.heightFactor
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom; anchors.bottomMargin: 16 * ScreenScale.heightFactor
            text: Translations.current.text("timelapse")
            color: root.colors.white
            font.pixelSize: 17 * ScreenScale.fontFactor
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "timelapseShare"
            anchors.right: parent.right; anchors.rightMargin: 16 * ScreenScale.widthFactor
            anchors.bottom: parent.bottom; anchors.bottomMargin: 14 * ScreenScale.heightFactor
            text: root.controller.icons.share.glyph
            font.family: root.controller.icons.share.family
            font.pixelSize: root.controller.icons.share.size * ScreenScale.fontFactor
            color: root.colors.white
            TapHandler { onTapped: root.controller.shareCurrentFrame(root) }
        }
    }

    Item {
        id: frameArea
        objectName: "timelapseFrame"
        anchors.top: bar.bottom
        anchors.left: parent.left; anchors.right: parent.right
        anchors.bottom: slider.top; anchors.bottomMargin: 12 * ScreenScale.heightFactor
        visible: root.controller.showFrame

        // Two images take turns, so a new photo fades in over the previous one.
        property int shown: 0
        property string shownId: ""
        function showPhoto() {
            if (root.controller.photoId === frameArea.shownId) return
            frameArea.shownId = root.controller.photoId
            const next = frameArea.shown === 0 ? imageB : imageA
            next.source = root.controller.hasFile ? root.controller.imageSource : ""
            frameArea.shown = frameArea.shown === 0 ? 1 : 0
        }
        Component.onCompleted: frameArea.showPhoto()
        Connections {
            target: root.controller
            function onFrameChanged() { frameArea.showPhoto() }
        }
        Image {
            id: imageA
            objectName: "timelapseImageA"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            sourceSize.width: Math.ceil(width * Screen.devicePixelRatio)
            asynchronous: true
            cache: false
            opacity: frameArea.shown === 0 ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: root.controller.fadeMs } }
        }
        Image {
            id: imageB
            objectName: "timelapseImageB"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            sourceSize.width: Math.ceil(width * Screen.devicePixelRatio)
            asynchronous: true
            cache: false
            opacity: frameArea.shown === 1 ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: root.controller.fadeMs } }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom; anchors.bottomMargin: 20 * ScreenScale.heightFactor
            width: dateText.implicitWidth + 28 * ScreenScale.widthFactor
            height: dateText.implicitHeight + 12 * ScreenScale.heightFactor
            radius: 20 * ScreenScale.radiusFactor
            color: root.colors.datePill
            Text {
                id: dateText
                objectName: "timelapseDate"
                anchors.centerIn: parent
                text: root.controller.dateText
                textFormat: Text.PlainText
                color: root.colors.white
                font.pixelSize: 15 * ScreenScale.fontFactor
                font.weight: Font.DemiBold
            }
        }
        Rectangle {
            anchors.right: parent.right; anchors.top: parent.top
            anchors.margins: 16 * ScreenScale.widthFactor
            width: positionText.implicitWidth + 16 * ScreenScale.widthFactor
            height: positionText.implicitHeight + 8 * ScreenScale.heightFactor
            radius: 12 * ScreenScale.radiusFactor
            color: root.colors.countPill
            Text {
                id: positionText
                objectName: "timelapsePosition"
                anchors.centerIn: parent
                text: root.controller.positionText
                textFormat: Text.PlainText
                color: root.colors.white
                font.pixelSize: 12 * ScreenScale.fontFactor
            }
        }
    }

    Slider {
        id: slider
        objectName: "timelapseSlider"
        visible: root.controller.showControls
        anchors.left: parent.left; anchors.right: parent.right
        anchors.leftMargin: 20 * ScreenScale.widthFactor; anchors.rightMargin: 20 * ScreenScale.widthFactor
        anchors.bottom: controls.top; anchors.bottomMargin: 16 * ScreenScale.heightFactor
        from: 0
        to: root.controller.sliderMaximum
        value: root.controller.currentIndex
        onMoved: root.controller.sliderMoved(value)
        background: Rectangle {
            x: slider.leftPadding; y: slider.topPadding + slider.availableHeight / 2 - 1.5
            width: slider.availableWidth; height: 3; radius: 1.5
            color: root.colors.track
            Rectangle { width: slider.visualPosition * parent.width; height: 3; radius: 1.5; color: root.colors.accent }
        }
        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: 12; height: 12; radius: 6
            color: root.colors.accent
        }
    }

    Row {
        id: controls
        objectName: "timelapseControls"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom; anchors.bottomMargin: 100 * ScreenScale.heightFactor
        spacing: 8 * ScreenScale.widthFactor
        Repeater {
            model: root.controller.speedChips
            delegate: Rectangle {
                id: chip
                required property var modelData
                required property int index
                objectName: "timelapseSpeed_" + index
                anchors.verticalCenter: parent.verticalCenter
                width: chipText.implicitWidth + 20 * ScreenScale.widthFactor
                height: 32 * ScreenScale.heightFactor
                radius: 16 * ScreenScale.radiusFactor
                color: chip.modelData.fill
                border.width: 1
                border.color: chip.modelData.border
                Text {
                    id: chipText
                    anchors.centerIn: parent
                    text: chip.modelData.label
                    textFormat: Text.PlainText
                    color: chip.modelData.text
                    font.pixelSize: 13 * ScreenScale.fontFactor
                    font.weight: Font.DemiBold
                }
                TapHandler { onTapped: root.controller.setSpeed(chip.modelData.seconds) }
            }
        }
        Item { width: 12 * ScreenScale.widthFactor; height: 1 }
        Rectangle {
            objectName: "timelapsePlay"
            visible: root.controller.showControls
            width: 48 * ScreenScale.widthFactor
            height: width
            radius: width / 2
            color: root.colors.accent
            Text {
                anchors.centerIn: parent
                text: root.controller.playIcon.glyph
                font.family: root.controller.playIcon.family
                font.pixelSize: root.controller.playIcon.size * ScreenScale.fontFactor
                color: root.colors.white
            }
            TapHandler { onTapped: root.controller.togglePlay() }
        }
    }
}
