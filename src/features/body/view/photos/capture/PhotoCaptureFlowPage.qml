import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import QtMultimedia
import Korvella

// The guided capture: the camera view (preview or fallback, the ghost, guide,
// grid and countdown overlays, the top rows, the banner and the bottom panel)
// or the review view. Everything shown and every rule is the model's; the
// page lays it out and hands taps on.
Rectangle {
    id: root
    objectName: "photoCaptureFlowPage"
    required property PhotoCaptureFlowModel model
    readonly property var colors: root.model.colors
    readonly property var icons: root.model.icons
    readonly property var look: root.model.style
    color: root.colors.background

    Component.onCompleted: {
        root.model.setPreviewOutput(preview)
        root.model.viewShown()
    }

    component IconText: Text {
        required property var icon
        text: icon.glyph
        font.family: icon.family
        font.pixelSize: icon.size * ScreenScale.fontFactor
        color: root.colors.white
    }

    // A round dark button holding an icon.
    component ControlButton: Rectangle {
        id: control
        required property var icon
        property bool active: true
        signal tapped()
        width: 44 * ScreenScale.widthFactor
        height: width
        radius: width / 2
        color: root.colors.chip
        opacity: control.active ? 1 : 0.4
        IconText { anchors.centerIn: parent; icon: control.icon }
        TapHandler { enabled: control.active; onTapped: control.tapped() }
    }

    // A pill with a label, blue and bold when selected.
    component Chip: Rectangle {
        id: chip
        required property string label
        property bool selected: false
        property var icon: null
        signal tapped()
        height: 30 * ScreenScale.heightFactor
        width: chipRow.implicitWidth + 24 * ScreenScale.widthFactor
        radius: height / 2
        color: chip.selected ? root.colors.accent : root.colors.chip
        Behavior on color { ColorAnimation { duration: root.look.chipMs } }
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 4 * ScreenScale.widthFactor
            IconText { visible: chip.icon !== null; icon: chip.icon ? chip.icon : root.icons.check; anchors.verticalCenter: parent.verticalCenter }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.label
                textFormat: Text.PlainText
                color: root.colors.white
                font.pixelSize: 13 * ScreenScale.fontFactor
                font.bold: chip.selected
            }
        }
        TapHandler { onTapped: chip.tapped() }
    }

    // The four pose chips of both views.
    component PoseChips: Row {
        id: poseRow
        property bool review: false
        spacing: 8 * ScreenScale.widthFactor
        Repeater {
            model: root.model.poseChips
            delegate: Rectangle {
                id: poseChip
                required property var modelData
                required property int index
                objectName: (poseRow.review ? "reviewPoseChip_" : "capturePoseChip_") + index
                height: 34 * ScreenScale.heightFactor
                width: poseLabel.implicitWidth + (poseCheck.visible ? poseCheck.implicitWidth + 4 * ScreenScale.widthFactor : 0)
                       + 28 * ScreenScale.widthFactor
                radius: height / 2
                color: poseChip.modelData.current ? root.colors.accent : root.colors.chip
                border.width: !poseRow.review && poseChip.modelData.outlined ? 1.5 : 0
                border.color: root.colors.green
                Behavior on color { ColorAnimation { duration: root.look.chipMs } }
                Row {
                    anchors.centerIn: parent
                    spacing: 4 * ScreenScale.widthFactor
                    IconText {
                        id: poseCheck
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !poseRow.review && poseChip.modelData.captured
                        icon: root.icons.chipCheck
                        color: root.colors.green
                    }
                    Text {
                        id: poseLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: poseChip.modelData.label
                        textFormat: Text.PlainText
                        color: root.colors.white
                        font.pixelSize: 14 * ScreenScale.fontFactor
                        font.bold: poseChip.modelData.current
                    }
                }
                TapHandler { onTapped: root.model.selectPose(poseChip.modelData.pose) }
            }
        }
    }

    // The ghost's opacity slider.
    component OpacitySlider: Row {
        spacing: 6 * ScreenScale.widthFactor
        IconText { anchors.verticalCenter: parent.verticalCenter; icon: root.icons.opacity }
        Slider {
            id: opacitySlider
            objectName: "ghostOpacitySlider"
            width: 110 * ScreenScale.widthFactor
            from: root.look.opacityMin
            to: root.look.opacityMax
            value: root.model.ghostOpacity
            onMoved: root.model.setGhostOpacity(opacitySlider.value)
        }
    }

    // ---- The camera view ----
    Item {
        id: cameraView
        objectName: "captureCameraView"
        anchors.fill: parent
        visible: !root.model.reviewing

        // 1. The camera area.
        Item {
            anchors.fill: parent
            clip: true
            VideoOutput {
                id: preview
                objectName: "capturePreview"
                anchors.fill: parent
                fillMode: VideoOutput.PreserveAspectCrop
                visible: root.model.cameraArea === "preview"
            }
            Column {
                objectName: "captureFallback"
                anchors.centerIn: parent
                visible: root.model.cameraArea === "fallback"
                spacing: 16 * ScreenScale.heightFactor
                IconText { anchors.horizontalCenter: parent.horizontalCenter; icon: root.icons.noCamera; color: root.colors.white60 }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Translations.current.text("camera_unavailable")
                    color: root.colors.white60
                    font.pixelSize: 16 * ScreenScale.fontFactor
                }
                Row {
                    objectName: "captureFallbackPick"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8 * ScreenScale.widthFactor
                    IconText { anchors.verticalCenter: parent.verticalCenter; icon: root.icons.library; color: root.colors.accent }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Translations.current.text("chooseFromGallery")
                        color: root.colors.accent
                        font.pixelSize: 16 * ScreenScale.fontFactor
                        font.weight: Font.DemiBold
                    }
                    TapHandler { onTapped: root.model.pickFromGallery() }
                }
            }
            BusyIndicator {
                objectName: "captureSpinner"
                anchors.centerIn: parent
                visible: root.model.cameraArea === "spinner"
                running: visible
                palette.dark: root.colors.white
            }
        }

        // 2 to 5: the overlays, which take no touches.
        Image {
            objectName: "captureGhost"
            anchors.fill: parent
            visible: root.model.ghostOverlayVisible
            source: visible ? root.model.ghostSource : ""
            fillMode: Image.PreserveAspectCrop
            opacity: root.model.ghostOpacity
            asynchronous: true
        }
        // The silhouettes are white figures: the white tint at 30 % and the
        // overlay's opacity make one opacity (the model's guideOpacity).
        Image {
            objectName: "captureGuide"
            anchors.centerIn: parent
            height: parent.height * root.look.guideHeight
            width: parent.width
            visible: root.model.guideVisible
            source: root.model.guideSource
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            opacity: root.look.guideOpacity
        }
        Shape {
            objectName: "captureGrid"
            anchors.fill: parent
            visible: root.model.gridVisible
            ShapePath {
                strokeColor: root.colors.white20
                strokeWidth: root.look.gridStroke
                fillColor: "transparent"
                PathMove { x: root.width * root.look.gridLines[0]; y: 0 }
                PathLine { x: root.width * root.look.gridLines[0]; y: root.height }
                PathMove { x: root.width * root.look.gridLines[1]; y: 0 }
                PathLine { x: root.width * root.look.gridLines[1]; y: root.height }
                PathMove { x: 0; y: root.height * root.look.gridLines[0] }
                PathLine { x: root.width; y: root.height * root.look.gridLines[0] }
                PathMove { x: 0; y: root.height * root.look.gridLines[1] }
                PathLine { x: root.width; y: root.height * root.look.gridLines[1] }
            }
        }
        Rectangle {
            objectName: "captureCountdown"
            anchors.fill: parent
            visible: root.model.isCountingDown
            color: root.colors.dim
            Text {
                id: countdownNumber
                anchors.centerIn: parent
                text: root.model.countdownText
                color: root.colors.white
                font.pixelSize: 120 * ScreenScale.fontFactor
                font.weight: Font.Light
                scale: root.look.countdownTo
            }
            NumberAnimation {
                id: countdownScale
                target: countdownNumber
                property: "scale"
                from: root.look.countdownFrom
                to: root.look.countdownTo
                duration: root.look.countdownMs
                easing.type: Easing.OutCubic
            }
            Connections {
                target: root.model
                function onCountdownRunChanged() { countdownScale.restart() }
                function onIsCountingDownChanged() { if (!root.model.isCountingDown) countdownScale.stop() }
            }
        }

        // 7. The top row: flash, then the timer chips.
        Item {
            id: topRow
            anchors.left: parent.left; anchors.right: parent.right
            anchors.top: parent.top; anchors.topMargin: 50 * ScreenScale.heightFactor
            anchors.leftMargin: 16 * ScreenScale.widthFactor; anchors.rightMargin: 16 * ScreenScale.widthFactor
            height: 44 * ScreenScale.widthFactor
            ControlButton {
                objectName: "captureFlash"
                anchors.left: parent.left
                icon: root.model.flashIcon
                onTapped: root.model.cycleFlash()
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6 * ScreenScale.widthFactor
                Repeater {
                    model: root.model.timerChips
                    delegate: Chip {
                        required property var modelData
                        required property int index
                        objectName: "captureTimerChip_" + index
                        label: modelData.label
                        selected: modelData.selected
                        onTapped: root.model.setTimerSeconds(modelData.seconds)
                    }
                }
            }
        }

        // 8. The second row: grid and guide, and the ghost when there is one.
        Item {
            id: secondRow
            anchors.left: topRow.left; anchors.right: topRow.right
            anchors.top: topRow.top; anchors.topMargin: root.look.secondRowGap * ScreenScale.heightFactor
            height: 30 * ScreenScale.heightFactor
            Row {
                anchors.left: parent.left
                spacing: 8 * ScreenScale.widthFactor
                Chip {
                    objectName: "captureToggle_grid"
                    label: root.model.toggleChips.grid.label
                    icon: root.model.toggleChips.grid.icon
                    selected: root.model.toggleChips.grid.on
                    onTapped: root.model.toggleGrid()
                }
                Chip {
                    objectName: "captureToggle_guide"
                    label: root.model.toggleChips.guide.label
                    icon: root.model.toggleChips.guide.icon
                    selected: root.model.toggleChips.guide.on
                    onTapped: root.model.toggleGuide()
                }
            }
            Chip {
                objectName: "captureToggle_ghost"
                anchors.right: parent.right
                visible: root.model.hasGhost
                label: root.model.toggleChips.ghost.label
                icon: root.model.toggleChips.ghost.icon
                selected: root.model.toggleChips.ghost.on
                onTapped: root.model.toggleGhost()
            }
        }

        // 9. The ghost's opacity.
        OpacitySlider {
            anchors.right: secondRow.right
            anchors.top: secondRow.bottom; anchors.topMargin: 8 * ScreenScale.heightFactor
            visible: root.model.opacitySliderVisible
        }

        // 10. The confirmation after a save.
        Rectangle {
            id: banner
            objectName: "captureSavedBanner"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.62 + banner.rise
            property real rise: 0
            visible: root.model.savedMessage !== ""
            width: bannerRow.implicitWidth + 32 * ScreenScale.widthFactor
            height: 40 * ScreenScale.heightFactor
            radius: height / 2
            color: root.colors.green
            onVisibleChanged: if (visible) bannerIn.restart()
            ParallelAnimation {
                id: bannerIn
                NumberAnimation { target: banner; property: "opacity"; from: 0; to: 1; duration: root.look.bannerMs; easing.type: Easing.OutCubic }
                NumberAnimation { target: banner; property: "rise"; from: 20 * ScreenScale.heightFactor; to: 0; duration: root.look.bannerMs; easing.type: Easing.OutCubic }
            }
            Row {
                id: bannerRow
                anchors.centerIn: parent
                spacing: 8 * ScreenScale.widthFactor
                IconText { anchors.verticalCenter: parent.verticalCenter; icon: root.icons.check }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.savedMessage
                    textFormat: Text.PlainText
                    color: root.colors.white
                    font.pixelSize: 15 * ScreenScale.fontFactor
                    font.weight: Font.DemiBold
                }
            }
        }

        // 11. The bottom panel.
        Rectangle {
            anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
            height: 320 * ScreenScale.heightFactor
            gradient: Gradient {
                GradientStop { position: 0; color: root.colors.panelTop }
                GradientStop { position: 1 - root.look.panelMiddleAt; color: root.colors.panelMiddle }
                GradientStop { position: 1; color: root.colors.panelBottom }
            }
            // Above the app's floating back button and coach.
            Column {
                anchors.bottom: parent.bottom; anchors.bottomMargin: root.look.bottomClearance * ScreenScale.heightFactor
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 14 * ScreenScale.heightFactor
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8 * ScreenScale.widthFactor
                    Repeater {
                        model: root.model.poseChips
                        delegate: Rectangle {
                            required property var modelData
                            width: 8 * ScreenScale.widthFactor
                            height: width
                            radius: width / 2
                            color: modelData.captured ? root.colors.green : root.colors.white20
                            border.width: modelData.current && !modelData.captured ? 1.5 : 0
                            border.color: root.colors.accent
                        }
                    }
                }
                PoseChips { anchors.horizontalCenter: parent.horizontalCenter }
                Item {
                    width: root.width - 60 * ScreenScale.widthFactor
                    height: 76 * ScreenScale.widthFactor
                    ControlButton {
                        objectName: "captureLibrary"
                        anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter
                        width: 50 * ScreenScale.widthFactor
                        icon: root.icons.libraryButton
                        onTapped: root.model.pickFromGallery()
                    }
                    Rectangle {
                        objectName: "captureShutter"
                        anchors.centerIn: parent
                        width: 76 * ScreenScale.widthFactor
                        height: width
                        radius: width / 2
                        color: root.colors.clear
                        border.width: 4
                        border.color: root.colors.white
                        opacity: root.model.shutterEnabled ? 1 : 0.5
                        Rectangle {
                            anchors.centerIn: parent
                            width: parent.width - 16 * ScreenScale.widthFactor
                            height: width
                            radius: width / 2
                            color: root.model.shutterCounting ? root.colors.red : root.colors.white
                        }
                        TapHandler { enabled: root.model.shutterEnabled; onTapped: root.model.pressShutter() }
                    }
                    ControlButton {
                        objectName: "captureFlip"
                        anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                        width: 50 * ScreenScale.widthFactor
                        icon: root.icons.flip
                        active: root.model.flipEnabled
                        onTapped: root.model.flipCamera()
                    }
                }
            }
        }
    }

    // ---- The review view ----
    Item {
        objectName: "captureReview"
        anchors.fill: parent
        visible: root.model.reviewing

        Image {
            objectName: "reviewPhoto"
            anchors.fill: parent
            source: root.model.capturedSource
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            sourceSize.width: root.width * Screen.devicePixelRatio
        }
        Image {
            objectName: "reviewGhost"
            anchors.fill: parent
            visible: root.model.reviewGhostVisible && root.model.reviewing
            source: visible ? root.model.ghostSource : ""
            fillMode: Image.PreserveAspectFit
            opacity: root.model.ghostOpacity
            asynchronous: true
        }
        Item {
            id: reviewTop
            anchors.left: parent.left; anchors.right: parent.right
            anchors.top: parent.top; anchors.topMargin: 50 * ScreenScale.heightFactor
            anchors.leftMargin: 16 * ScreenScale.widthFactor; anchors.rightMargin: 16 * ScreenScale.widthFactor
            height: 44 * ScreenScale.widthFactor
            ControlButton {
                objectName: "reviewBack"
                anchors.left: parent.left
                icon: root.model.backIcon(root.LayoutMirroring.enabled)
                onTapped: root.model.retake()
            }
            Chip {
                objectName: "reviewToggle_ghost"
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                visible: root.model.hasGhost
                label: root.model.toggleChips.ghost.label
                icon: root.model.toggleChips.ghost.icon
                selected: root.model.toggleChips.ghost.on
                onTapped: root.model.toggleGhost()
            }
        }
        OpacitySlider {
            anchors.right: reviewTop.right
            anchors.top: reviewTop.bottom; anchors.topMargin: 8 * ScreenScale.heightFactor
            visible: root.model.reviewGhostVisible
        }
        Rectangle {
            anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
            height: 260 * ScreenScale.heightFactor
            gradient: Gradient {
                GradientStop { position: 0; color: root.colors.clear }
                GradientStop { position: 1; color: root.colors.reviewPanel }
            }
            Column {
                anchors.left: parent.left; anchors.right: parent.right
                anchors.bottom: parent.bottom; anchors.bottomMargin: root.look.bottomClearance * ScreenScale.heightFactor
                anchors.leftMargin: 16 * ScreenScale.widthFactor; anchors.rightMargin: 16 * ScreenScale.widthFactor
                spacing: 16 * ScreenScale.heightFactor
                Flickable {
                    width: parent.width
                    height: 34 * ScreenScale.heightFactor
                    contentWidth: reviewChips.width
                    flickableDirection: Flickable.HorizontalFlick
                    clip: true
                    PoseChips { id: reviewChips; review: true }
                }
                Row {
                    width: parent.width
                    spacing: 12 * ScreenScale.widthFactor
                    Rectangle {
                        objectName: "reviewRetake"
                        width: (parent.width - parent.spacing) / 3
                        height: 52 * ScreenScale.heightFactor
                        radius: 20 * ScreenScale.radiusFactor
                        color: root.colors.clear
                        border.width: 1.5
                        border.color: root.colors.white60
                        Text {
                            anchors.centerIn: parent
                            width: parent.width - 16 * ScreenScale.widthFactor
                            horizontalAlignment: Text.AlignHCenter
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 10
                            text: Translations.current.text("retake")
                            color: root.colors.white
                            font.pixelSize: 16 * ScreenScale.fontFactor
                            font.weight: Font.DemiBold
                        }
                        TapHandler { enabled: !root.model.isSaving; onTapped: root.model.retake() }
                    }
                    Rectangle {
                        objectName: "reviewSave"
                        width: (parent.width - parent.spacing) * 2 / 3
                        height: 52 * ScreenScale.heightFactor
                        radius: 20 * ScreenScale.radiusFactor
                        color: root.model.isSaving ? root.colors.green : root.colors.accent
                        Text {
                            anchors.centerIn: parent
                            visible: !root.model.isSaving
                            text: Translations.current.text("save")
                            color: root.colors.white
                            font.pixelSize: 16 * ScreenScale.fontFactor
                            font.weight: Font.DemiBold
                        }
                        IconText { anchors.centerIn: parent; visible: root.model.isSaving; icon: root.icons.saveCheck }
                        TapHandler { enabled: root.model.saveEnabled; onTapped: root.model.save() }
                    }
                }
            }
        }
    }
}
