import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvella

// Two progress photos, before and after: side by side in two zoom views kept
// in step, as a slider that wipes from one to the other, or as an overlay
// that fades the after photo over the before photo; the title says how far
// apart they were taken, and the share icon shares a before-and-after card.
// Everything shown is the comparison model's.
Rectangle {
    id: root
    objectName: "photoComparisonPage"
    required property PhotoComparisonModel model
    readonly property var colors: root.model.colors
    color: root.colors.black

    Component.onDestruction: root.model.pageHidden()

    // A photo filling its space (cropped), or a dim area without a file.
    component FullPhoto: Rectangle {
        id: full
        required property var photo
        color: full.photo.hasFile ? root.colors.black : root.colors.missing
        Image {
            anchors.fill: parent
            visible: full.photo.hasFile
            // Decoded to cover the area at twice its size, for the zoom.
            source: full.photo.hasFile ? full.photo.imageSource + "/cover" : ""
            sourceSize.width: Math.ceil(2 * full.width * Screen.devicePixelRatio)
            sourceSize.height: Math.ceil(2 * full.height * Screen.devicePixelRatio)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
    }
    component DateLabel: Rectangle {
        id: dateLabel
        required property var photo
        width: dateColumn.implicitWidth + 16 * ScreenScale.widthFactor
        height: dateColumn.implicitHeight + 10 * ScreenScale.heightFactor
        radius: 8 * ScreenScale.radiusFactor
        color: root.colors.labelBox
        Column {
            id: dateColumn
            anchors.centerIn: parent
            Text { text: dateLabel.photo.label; textFormat: Text.PlainText; color: root.colors.white; font.bold: true; font.pixelSize: 12 * ScreenScale.fontFactor }
            Text { text: dateLabel.photo.date; textFormat: Text.PlainText; color: root.colors.date70; font.pixelSize: 11 * ScreenScale.fontFactor }
        }
    }

    // ---- App bar ----
    Item {
        id: bar
        objectName: "comparisonAppBar"
        anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top
        height: 56 * ScreenScale.heightFactor + 44 * ScreenScale.heightFactor
        BarTitle {
            objectName: "comparisonTitle"
            sideRoom: shareIcon.width + 32 * ScreenScale.widthFactor
            anchors.bottom: parent.bottom; anchors.bottomMargin: 16 * ScreenScale.heightFactor
            text: root.model.title
            color: root.colors.white
            font.pixelSize: 17 * ScreenScale.fontFactor
            font.weight: Font.DemiBold
        }
        Text {
            id: shareIcon
            objectName: "comparisonShare"
            anchors.right: parent.right; anchors.rightMargin: 16 * ScreenScale.widthFactor
            anchors.bottom: parent.bottom; anchors.bottomMargin: 14 * ScreenScale.heightFactor
            text: root.model.icons.share.glyph
            font.family: root.model.icons.share.family
            font.pixelSize: root.model.icons.share.size * ScreenScale.fontFactor
            color: root.colors.white
            TapHandler { onTapped: root.model.share(root) }
        }
    }

    // ---- Mode chips ----
    Row {
        id: chips
        objectName: "comparisonModes"
        anchors.top: bar.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8 * ScreenScale.widthFactor
        Repeater {
            model: root.model.modeChips
            delegate: Rectangle {
                id: chip
                required property var modelData
                required property int index
                objectName: "comparisonMode_" + index
                width: chipRow.implicitWidth + 20 * ScreenScale.widthFactor
                height: 34 * ScreenScale.heightFactor
                radius: 8 * ScreenScale.radiusFactor
                color: chip.modelData.fill
                border.width: chip.modelData.borderWidth
                border.color: chip.modelData.border
                Behavior on color { ColorAnimation { duration: 200 } }
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 6 * ScreenScale.widthFactor
                    Text {
                        text: chip.modelData.icon.glyph
                        font.family: chip.modelData.icon.family
                        font.pixelSize: chip.modelData.icon.size * ScreenScale.fontFactor
                        color: chip.modelData.iconColor
                        Behavior on color { ColorAnimation { duration: 200 } }
                    }
                    Text {
                        text: chip.modelData.label
                        textFormat: Text.PlainText
                        color: chip.modelData.labelColor
                        font.pixelSize: 13 * ScreenScale.fontFactor
                        font.weight: Font.DemiBold
                        Behavior on color { ColorAnimation { duration: 200 } }
                    }
                }
                TapHandler { onTapped: root.model.selectMode(chip.index) }
            }
        }
    }

    // ---- The view of the mode ----
    Item {
        id: stage
        objectName: "comparisonStage"
        anchors.top: chips.bottom; anchors.topMargin: 12 * ScreenScale.heightFactor
        anchors.left: parent.left; anchors.right: parent.right
        anchors.bottom: overlayRow.visible ? overlayRow.top : parent.bottom
        clip: true

        // Side by side: the zoom controllers live in the model, so the zoom stays across modes.
        Row {
            objectName: "comparisonSideBySide"
            anchors.fill: parent
            visible: root.model.mode === 0
            Repeater {
                model: 2
                delegate: ZoomView {
                    id: half
                    required property int index
                    readonly property var photo: half.index === 0 ? root.model.before : root.model.after
                    objectName: "comparisonZoom_" + index
                    width: (stage.width - 2) / 2
                    height: stage.height
                    controller: half.index === 0 ? root.model.beforeZoom : root.model.afterZoom
                    Item {
                        width: half.width
                        height: half.height
                        FullPhoto { anchors.fill: parent; photo: half.photo }
                        Rectangle {
                            anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top
                            height: 64 * ScreenScale.heightFactor
                            gradient: Gradient {
                                GradientStop { position: 0; color: root.colors.topShade }
                                GradientStop { position: 1; color: root.colors.clear }
                            }
                            Column {
                                anchors.left: parent.left; anchors.top: parent.top
                                anchors.margins: 10 * ScreenScale.widthFactor
                                Text { text: half.photo.label; textFormat: Text.PlainText; color: root.colors.white; font.bold: true; font.pixelSize: 13 * ScreenScale.fontFactor }
                                Text { text: half.photo.date; textFormat: Text.PlainText; color: root.colors.date60; font.pixelSize: 11 * ScreenScale.fontFactor }
                            }
                        }
                    }
                }
            }
        }
        Rectangle {
            visible: root.model.mode === 0
            x: (stage.width - 2) / 2
            width: 2; height: stage.height
            color: root.colors.divider
        }

        // Slider.
        Item {
            id: sliderView
            objectName: "comparisonSlider"
            anchors.fill: parent
            visible: root.model.mode === 1
            // The wipe runs in screen space (before on the left, after on the
            // right), so its labels stay beside their photos right to left too.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            readonly property real splitX: root.model.sliderPosition * width
            FullPhoto { objectName: "comparisonSliderBefore"; anchors.fill: parent; photo: root.model.before }
            Item {
                objectName: "comparisonSliderClip"
                x: sliderView.splitX
                width: sliderView.width - sliderView.splitX
                height: sliderView.height
                clip: true
                FullPhoto { x: -sliderView.splitX; width: sliderView.width; height: sliderView.height; photo: root.model.after }
            }
            Rectangle { x: sliderView.splitX - 1; width: 2; height: sliderView.height; color: root.colors.white }
            Rectangle {
                objectName: "comparisonSliderHandle"
                readonly property real side: 36 * ScreenScale.widthFactor
                x: sliderView.splitX - side / 2; y: sliderView.height / 2 - side / 2
                width: side; height: side; radius: side / 2
                color: root.colors.white
                border.color: root.colors.handleShadow
                Text {
                    anchors.centerIn: parent
                    text: root.model.icons.handle.glyph
                    font.family: root.model.icons.handle.family
                    font.pixelSize: 20 * ScreenScale.fontFactor
                    color: root.colors.handleIcon
                }
            }
            DateLabel { x: 12 * ScreenScale.widthFactor; y: 12 * ScreenScale.heightFactor; photo: root.model.before }
            DateLabel { anchors.right: parent.right; anchors.rightMargin: 12 * ScreenScale.widthFactor; y: 12 * ScreenScale.heightFactor; photo: root.model.after }
            DragHandler {
                target: null
                // Takes no touch from the page's back drag.
                grabPermissions: PointerHandler.CanTakeOverFromHandlersOfDifferentType | PointerHandler.ApprovesTakeOverByAnything
                xAxis.enabled: true
                yAxis.enabled: false
                onActiveChanged: if (active) root.model.sliderDragStarted()
                onCentroidChanged: if (active) root.model.sliderDraggedTo(centroid.position.x, sliderView.width)
            }
        }

        // Overlay.
        Item {
            objectName: "comparisonOverlay"
            anchors.fill: parent
            visible: root.model.mode === 2
            // Its labels sit as the slider's do.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            FullPhoto { anchors.fill: parent; photo: root.model.before }
            FullPhoto { objectName: "comparisonOverlayAfter"; anchors.fill: parent; photo: root.model.after; opacity: root.model.overlayOpacity }
            DateLabel { x: 12 * ScreenScale.widthFactor; y: 12 * ScreenScale.heightFactor; photo: root.model.before }
            DateLabel { anchors.right: parent.right; anchors.rightMargin: 12 * ScreenScale.widthFactor; y: 12 * ScreenScale.heightFactor; photo: root.model.after }
        }
    }

    RowLayout {
        id: overlayRow
        objectName: "comparisonOverlayRow"
        visible: root.model.mode === 2
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        anchors.margins: 20 * ScreenScale.widthFactor
        anchors.bottomMargin: 40 * ScreenScale.heightFactor
        height: 40 * ScreenScale.heightFactor
        spacing: 12 * ScreenScale.widthFactor
        Text { text: Translations.current.text("before"); color: root.colors.muted; font.pixelSize: 13 * ScreenScale.fontFactor }
        Slider {
            objectName: "comparisonOpacity"
            Layout.fillWidth: true
            from: 0; to: 1
            value: root.model.overlayOpacity
            onMoved: root.model.overlayOpacity = value
            background: Rectangle {
                x: parent.leftPadding; y: parent.topPadding + parent.availableHeight / 2 - 1
                width: parent.availableWidth; height: 2; radius: 1
                color: root.colors.divider
                Rectangle { width: parent.parent.visualPosition * parent.width; height: 2; radius: 1; color: root.colors.accent }
            }
            handle: Rectangle {
                x: parent.leftPadding + parent.visualPosition * (parent.availableWidth - width)
                y: parent.topPadding + parent.availableHeight / 2 - height / 2
                width: 18; height: 18; radius: 9
                color: root.colors.white
            }
        }
        Text { text: Translations.current.text("after"); color: root.colors.muted; font.pixelSize: 13 * ScreenScale.fontFactor }
    }

    // The share card, laid out and painted 2000 units left of the screen while a share runs.
    Loader {
        objectName: "comparisonShareCardLoader"
        active: root.model.shareCardShown
        x: -2000
        y: 0
        sourceComponent: ComparisonShareCard {
            model: root.model
            Component.onCompleted: root.model.setShareCard(this)
        }
    }
}
