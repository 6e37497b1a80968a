pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Korvella

// Freehand strokes over a progress photo: the drawing area (the fitted photo
// and the drawing layer over all of it), undo and share in the bar, the
// colour swatches and the width slider below. Everything shown is the
// annotation model's.
Rectangle {
    id: root
    objectName: "photoAnnotationPage"
    required property AnnotationModel model
    readonly property var colors: root.model.colors
    color: root.colors.background

    Component.onDestruction: root.model.pageHidden()

    // ---- Bar ----
    Item {
        id: bar
        objectName: "annotationBar"
        anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top
        height: 44 * ScreenScale.heightFactor + 56 * ScreenScale.heightFactor
        BarTitle {
            objectName: "annotationTitle"
            sideRoom: actions.width + 32 * ScreenScale.widthFactor
            anchors.bottom: parent.bottom; anchors.bottomMargin: 16 * ScreenScale.heightFactor
            text: root.model.title
            color: root.colors.white
            font.pixelSize: 17 * ScreenScale.fontFactor
            font.weight: Font.DemiBold
        }
        Row {
            id: actions
            anchors.right: parent.right; anchors.rightMargin: 16 * ScreenScale.widthFactor
            anchors.bottom: parent.bottom; anchors.bottomMargin: 14 * ScreenScale.heightFactor
            spacing: 20 * ScreenScale.widthFactor
            Text {
                objectName: "annotationUndo"
                visible: root.model.showUndo
                text: root.model.icons.undo.glyph
                font.family: root.model.icons.undo.family
                font.pixelSize: root.model.icons.undo.size * ScreenScale.fontFactor
                color: root.colors.white
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -8 * ScreenScale.widthFactor
                    onClicked: root.model.undo()
                }
            }
            Item {
                objectName: "annotationShare"
                enabled: root.model.shareEnabled
                width: shareIcon.implicitWidth
                height: shareIcon.implicitHeight
                Text {
                    id: shareIcon
                    visible: !root.model.sharing
                    text: root.model.icons.share.glyph
                    font.family: root.model.icons.share.family
                    font.pixelSize: root.model.icons.share.size * ScreenScale.fontFactor
                    color: root.model.shareEnabled ? root.colors.white : root.colors.disabled
                }
                BusyIndicator {
                    objectName: "annotationSpinner"
                    anchors.centerIn: parent
                    visible: root.model.sharing
                    running: root.model.sharing
                    width: 20 * ScreenScale.widthFactor
                    height: 20 * ScreenScale.widthFactor
                    palette.dark: root.colors.white
                }
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -8 * ScreenScale.widthFactor
                    enabled: root.model.shareEnabled
                    onClicked: root.model.share(area, root)
                }
            }
        }
    }

    // ---- Drawing area: nothing painted under the photo, so the margins stay clear ----
    Item {
        id: area
        objectName: "annotationArea"
        anchors.top: bar.bottom; anchors.bottom: toolBar.top
        anchors.left: parent.left; anchors.right: parent.right
        Image {
            objectName: "annotationImage"
            anchors.fill: parent
            source: root.model.imageSource
            sourceSize.width: Math.ceil(area.width * 3)
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            cache: false
        }
        AnnotationPainter {
            objectName: "annotationPainter"
            anchors.fill: parent
            model: root.model
        }
        MouseArea {
            objectName: "annotationDrawing"
            anchors.fill: parent
            preventStealing: true
            onPressed: mouse => root.model.dragStarted(mouse.x, mouse.y)
            onPositionChanged: mouse => root.model.dragMoved(mouse.x, mouse.y)
            onReleased: root.model.dragEnded()
            onCanceled: root.model.dragEnded()
        }
    }

    // ---- Tool bar ----
    Rectangle {
        id: toolBar
        objectName: "annotationToolBar"
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        // The tools sit above the app's floating back and coach buttons.
        height: 64 * ScreenScale.heightFactor + 96 * ScreenScale.heightFactor
        color: root.colors.toolBar
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: (64 * ScreenScale.heightFactor - height) / 2
            spacing: 12 * ScreenScale.widthFactor
            Repeater {
                model: root.model.swatches
                delegate: Rectangle {
                    id: swatch
                    required property var modelData
                    required property int index
                    objectName: "annotationSwatch_" + index
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28 * ScreenScale.widthFactor
                    height: width
                    radius: width / 2
                    color: swatch.modelData.color
                    border.width: swatch.modelData.selected ? 2 : 0
                    border.color: root.colors.ring
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.model.selectColor(swatch.index)
                    }
                }
            }
            Slider {
                id: widthSlider
                objectName: "annotationWidth"
                anchors.verticalCenter: parent.verticalCenter
                width: 100 * ScreenScale.widthFactor
                from: root.model.minWidth
                to: root.model.maxWidth
                stepSize: 0
                value: root.model.currentWidth
                onMoved: root.model.setCurrentWidth(widthSlider.value)
                background: Rectangle {
                    x: widthSlider.leftPadding
                    y: widthSlider.topPadding + widthSlider.availableHeight / 2 - height / 2
                    width: widthSlider.availableWidth
                    height: 4
                    radius: 2
                    color: root.colors.trackInactive
                    Rectangle {
                        x: widthSlider.mirrored ? parent.width - width : 0
                        width: widthSlider.position * parent.width
                        height: parent.height
                        radius: 2
                        color: root.colors.track
                    }
                }
            }
        }
    }
}
