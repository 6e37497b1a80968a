pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtMultimedia
import Qt5Compat.GraphicalEffects
import Korvella

// The food camera: the hint, the camera box in its glowing frame (the live
// preview, the unavailable panel, the demo's sample or the submitted photo
// under the scanning overlay) and the controls below it. Every rule comes
// from the model; the view only lays out and animates.
Item {
    id: root
    objectName: "nutritionCamera"

    required property NutritionCameraModel model
    // The height this view may take; below 0 when unbounded.
    property real availableHeight: -1
    readonly property color blue: "#007AFF"

    implicitWidth: root.Window.width
    implicitHeight: column.implicitHeight

    function reportSpace() {
        root.model.setSpace(root.Window.width, root.Window.height, root.availableHeight)
    }
    readonly property real windowWidth: root.Window.width
    readonly property real windowHeight: root.Window.height
    onAvailableHeightChanged: root.reportSpace()
    onWindowWidthChanged: root.reportSpace()
    onWindowHeightChanged: root.reportSpace()
    Component.onCompleted: {
        root.reportSpace()
        root.model.setPreviewOutput(preview)
        root.model.viewShown()
    }
    Component.onDestruction: root.model.viewClosed()

    Column {
        id: column
        width: root.width

        Item {
            width: 1
            height: root.model.hintGap
            Behavior on height { NumberAnimation { duration: 400 } }
        }
        Text {
            objectName: "cameraHint"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
            font.pixelSize: 16 * ScreenScale.fontFactor
            text: Translations.current.text("take_a_photo_below")
            opacity: root.model.hintVisible ? 1 : 0
            height: root.model.hintVisible ? implicitHeight : 0
            Behavior on opacity { NumberAnimation { duration: 400 } }
        }

        // The glowing frame around a black box, and the box's content above
        // it (the frame draws its child through its own mask under OpenGL,
        // so live pictures stay outside it).
        Item {
            width: parent.width
            height: border.height

            AnimatedGradientBorder {
                id: border
                objectName: "cameraBorder"
                width: parent.width
                height: frameBox.height + 2 * border.padding
                colors: ["#69F0AE", "#2196F3", "#69F0AE", "#2196F3", "#69F0AE", "#2196F3"]
                borderWidth: 2
                glowSigma: 5
                rotationSeconds: 10
                cornerRadius: 50

                Rectangle {
                    id: frameBox
                    width: border.width - 2 * border.padding
                    height: root.model.boxHeight
                    radius: 50 * ScreenScale.radiusFactor
                    color: "black"
                    Behavior on height { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
                }
            }

            Rectangle {
                id: box
                objectName: "cameraBox"
                x: border.padding
                y: border.padding
                width: frameBox.width
                height: frameBox.height
                radius: 50 * ScreenScale.radiusFactor
                color: "transparent"
                clip: true
                // Rounded where shaders run; a plain clip elsewhere.
                layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
                layer.effect: OpacityMask {
                    maskSource: Rectangle {
                        width: box.width
                        height: box.height
                        radius: box.radius
                    }
                }

                VideoOutput {
                    id: preview
                    objectName: "cameraPreview"
                    anchors.fill: parent
                    fillMode: VideoOutput.PreserveAspectCrop
                    visible: root.model.boxContent === "preview"
                }

                Image {
                    objectName: "cameraPhoto"
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    source: root.model.photoUrl
                    visible: root.model.boxContent === "photo" || root.model.boxContent === "demo"
                    ScanningOverlay {
                        visible: root.model.overlayVisible
                    }
                }

                BusyIndicator {
                    objectName: "cameraStarting"
                    anchors.centerIn: parent
                    running: visible
                    visible: root.model.boxContent === "starting"
                    palette.dark: "white"
                }

                Column {
                    objectName: "cameraUnavailablePanel"
                    anchors.centerIn: parent
                    spacing: 12 * ScreenScale.heightFactor
                    visible: root.model.boxContent === "unavailable"
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        font.family: root.model.unavailableIcon.family
                        font.weight: root.model.unavailableIcon.weight
                        font.pixelSize: root.model.unavailableIcon.size
                        text: root.model.unavailableIcon.glyph
                        color: Qt.rgba(1, 1, 1, 0.7)
                    }
                    Text {
                        objectName: "cameraUnavailableText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.7)
                        font.pixelSize: 15 * ScreenScale.fontFactor
                        text: Translations.current.text("camera_unavailable")
                    }
                    AbstractButton {
                        id: galleryLink
                        objectName: "chooseFromGalleryButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        enabled: !root.model.picking
                        padding: 8
                        onClicked: root.model.pickFromLibrary()
                        contentItem: Row {
                            spacing: 6
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                font.family: root.model.galleryIcon.family
                                font.pixelSize: root.model.galleryIcon.size
                                text: root.model.galleryIcon.glyph
                                color: root.blue
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                color: root.blue
                                font.pixelSize: 15 * ScreenScale.fontFactor
                                text: Translations.current.text("choose_from_gallery")
                            }
                        }
                    }
                }
            }
        }

        Item {
            id: controls
            width: parent.width
            height: 100 * ScreenScale.heightFactor

            // No photo yet: the gallery button, the shutter and the torch
            // (the shutter and its arrows in the demo).
            Item {
                objectName: "cameraCaptureControls"
                anchors.fill: parent
                opacity: root.model.controls === "capture" ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 400 } }

                AbstractButton {
                    objectName: "cameraGalleryButton"
                    visible: !root.model.demo
                    enabled: !root.model.picking
                    width: 50 * ScreenScale.widthFactor
                    height: 50 * ScreenScale.widthFactor
                    x: parent.width / 6 - width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: root.model.pickFromLibrary()
                    contentItem: Text {
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.family: root.model.galleryIcon.family
                        font.pixelSize: 28 * ScreenScale.fontFactor
                        text: root.model.galleryIcon.glyph
                        color: "white"
                    }
                }

                AbstractButton {
                    id: shutter
                    objectName: "cameraShutter"
                    width: 80 * ScreenScale.widthFactor
                    height: 80 * ScreenScale.widthFactor
                    anchors.centerIn: parent
                    onClicked: root.model.tapShutter()
                    background: Rectangle {
                        radius: width / 2
                        color: Qt.rgba(1, 1, 1, 0.3)
                        border.width: 4
                        border.color: "white"
                        Rectangle {
                            anchors.centerIn: parent
                            width: 60 * ScreenScale.widthFactor
                            height: 60 * ScreenScale.widthFactor
                            radius: 30 * ScreenScale.radiusFactor
                            color: "white"
                        }
                    }
                }

                // The demo's chevrons, swinging towards the shutter and back.
                Repeater {
                    model: root.model.demo ? root.model.arrowChevrons : []
                    delegate: Item {
                        id: chevronPair
                        required property var modelData
                        required property int index
                        readonly property real offset: 10 + [0, 24, 46][chevronPair.index]
                        anchors.fill: parent
                        Text {
                            objectName: "demoArrowLeft" + chevronPair.index
                            font.family: root.model.chevronIcon.family
                            font.weight: root.model.chevronIcon.weight
                            font.pixelSize: chevronPair.modelData.size
                            text: root.model.chevronIcon.glyph
                            color: "white"
                            opacity: chevronPair.modelData.opacity
                            x: shutter.x - chevronPair.offset - width + swing.value
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            objectName: "demoArrowRight" + chevronPair.index
                            font.family: root.model.chevronIcon.family
                            font.weight: root.model.chevronIcon.weight
                            font.pixelSize: chevronPair.modelData.size
                            text: root.model.chevronIcon.glyph
                            rotation: 180
                            color: "white"
                            opacity: chevronPair.modelData.opacity
                            x: shutter.x + shutter.width + chevronPair.offset - swing.value
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }

                AbstractButton {
                    objectName: "cameraTorchButton"
                    visible: !root.model.demo
                    enabled: root.model.torchEnabled
                    opacity: enabled ? 1 : 0.4
                    width: 50 * ScreenScale.widthFactor
                    height: 50 * ScreenScale.widthFactor
                    x: parent.width * 5 / 6 - width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: root.model.toggleTorch()
                    contentItem: Text {
                        objectName: "cameraTorchIcon"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.family: root.model.torchGlyph.family
                        font.pixelSize: 28 * ScreenScale.fontFactor
                        text: root.model.torchGlyph.glyph
                        color: "white"
                    }
                }
            }

            // Analysing: the blue ring and its words.
            Row {
                objectName: "cameraAnalysing"
                anchors.centerIn: parent
                spacing: 10 * ScreenScale.widthFactor
                opacity: root.model.controls === "analysing" ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 400 } }
                BusyIndicator {
                    width: 20 * ScreenScale.widthFactor
                    height: 20 * ScreenScale.widthFactor
                    running: parent.visible
                    palette.dark: root.blue
                }
                Text {
                    objectName: "cameraAnalysingText"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 15 * ScreenScale.fontFactor
                    text: Translations.current.text("analyzing_photo")
                }
            }
        }
    }

    // The demo arrows' swing: −10 to 10 and back, a second each way.
    QtObject {
        id: swing
        property real value: -10
        property SequentialAnimation animation: SequentialAnimation {
            running: root.model.demo && !root.model.demoSubmitted && root.visible
            loops: Animation.Infinite
            NumberAnimation { target: swing; property: "value"; from: -10; to: 10; duration: 1000; easing.type: Easing.InOutQuad }
            NumberAnimation { target: swing; property: "value"; from: 10; to: -10; duration: 1000; easing.type: Easing.InOutQuad }
        }
    }
}
