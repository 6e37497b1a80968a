pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Korvella

// Progress photos full screen, one zoomable page each: the top bar (close,
// the counter, annotate, edit, delete) and the bottom panel (date, pose,
// notes, the nearby measurements) show while the controls are on; a tap on
// the photo toggles them. Everything shown is the viewer model's.
Rectangle {
    id: root
    objectName: "photoViewerPage"
    required property PhotoViewerModel model
    readonly property var colors: root.model.colors
    readonly property var icons: root.model.icons
    // Above the app's floating back and coach buttons.
    readonly property real chromeClearance: 96 * ScreenScale.heightFactor
    color: root.colors.background

    Component.onDestruction: root.model.pageHidden()

    component IconButton: Text {
        id: button
        required property var icon
        signal clicked()
        text: button.icon.glyph
        font.family: button.icon.family
        font.pixelSize: button.icon.size * ScreenScale.fontFactor
        color: root.colors.white
        MouseArea {
            anchors.fill: parent
            anchors.margins: -8 * ScreenScale.widthFactor
            onClicked: button.clicked()
        }
    }

    ListView {
        id: pager
        objectName: "photoViewerPager"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.StopAtBounds
        highlightMoveDuration: 250
        // The page on screen and its neighbours only.
        cacheBuffer: Math.max(0, width)
        model: root.model.pages
        currentIndex: root.model.currentIndex
        onCurrentIndexChanged: root.model.setCurrentIndex(pager.currentIndex)
        Connections {
            target: root.model
            function onCurrentIndexChanged() {
                if (pager.currentIndex !== root.model.currentIndex) pager.currentIndex = root.model.currentIndex
            }
        }
        delegate: Item {
            id: page
            required property string photoId
            required property string imageSource
            required property bool hasFile
            required property int index
            objectName: "photoViewerPage_" + index
            width: pager.width
            height: pager.height

            ZoomView {
                anchors.fill: parent
                controller: root.model.zoomFor(page.photoId)
                Item {
                    width: page.width
                    height: page.height
                    Image {
                        id: photo
                        objectName: "photoViewerImage"
                        anchors.fill: parent
                        visible: page.hasFile && photo.status !== Image.Error
                        source: page.hasFile ? page.imageSource : ""
                        // At most the screen size times the zoom limit.
                        sourceSize.width: Math.ceil(page.width * Screen.devicePixelRatio * root.model.decodeScale)
                        sourceSize.height: Math.ceil(page.height * Screen.devicePixelRatio * root.model.decodeScale)
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                        cache: false
                    }
                    Text {
                        objectName: "photoViewerBrokenImage"
                        anchors.centerIn: parent
                        visible: !photo.visible
                        text: root.icons.brokenImage.glyph
                        font.family: root.icons.brokenImage.family
                        font.pixelSize: root.icons.brokenImage.size * ScreenScale.fontFactor
                        color: root.colors.brokenImage
                    }
                }
            }
            TapHandler {
                onTapped: root.model.toggleControls()
            }
        }
    }

    // ---- Top bar ----
    Rectangle {
        id: bar
        objectName: "photoViewerBar"
        visible: root.model.controlsVisible
        anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top
        height: 44 * ScreenScale.heightFactor + 56 * ScreenScale.heightFactor
        gradient: Gradient {
            GradientStop { position: 0; color: root.colors.shade }
            GradientStop { position: 1; color: root.colors.clear }
        }
        // Taps on the bar never reach the photo.
        MouseArea { anchors.fill: parent }

        IconButton {
            objectName: "photoViewerClose"
            anchors.left: parent.left; anchors.leftMargin: 16 * ScreenScale.widthFactor
            anchors.verticalCenter: actions.verticalCenter
            icon: root.icons.close
            onClicked: root.model.close()
        }
        Row {
            id: actions
            anchors.right: parent.right; anchors.rightMargin: 16 * ScreenScale.widthFactor
            anchors.bottom: parent.bottom; anchors.bottomMargin: 14 * ScreenScale.heightFactor
            spacing: 18 * ScreenScale.widthFactor
            Text {
                objectName: "photoViewerCounter"
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.counterText
                textFormat: Text.PlainText
                color: root.colors.white
                font.pixelSize: 15 * ScreenScale.fontFactor
                font.weight: Font.DemiBold
            }
            IconButton {
                objectName: "photoViewerAnnotate"
                icon: root.icons.annotate
                onClicked: root.model.annotate()
            }
            IconButton {
                objectName: "photoViewerEdit"
                icon: root.icons.edit
                onClicked: root.model.editPhoto()
            }
            IconButton {
                objectName: "photoViewerDelete"
                icon: root.icons.trash
                color: root.colors.trash
                onClicked: root.model.deletePhoto()
            }
        }
    }

    // ---- Bottom panel ----
    Rectangle {
        id: panel
        objectName: "photoViewerPanel"
        visible: root.model.showPanel
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        height: details.implicitHeight + 40 * ScreenScale.heightFactor + root.chromeClearance
        gradient: Gradient {
            GradientStop { position: 0; color: root.colors.clear }
            GradientStop { position: 1; color: root.colors.shade }
        }
        MouseArea { anchors.fill: parent }

        Column {
            id: details
            anchors.left: parent.left; anchors.right: parent.right
            anchors.bottom: parent.bottom; anchors.bottomMargin: root.chromeClearance
            anchors.leftMargin: 20 * ScreenScale.widthFactor; anchors.rightMargin: 20 * ScreenScale.widthFactor
            spacing: 4 * ScreenScale.heightFactor
            Text {
                objectName: "photoViewerDate"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: root.model.dateText
                textFormat: Text.PlainText
                color: root.colors.white
                font.pixelSize: 18 * ScreenScale.fontFactor
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "photoViewerPose"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: root.model.poseText
                textFormat: Text.PlainText
                color: root.colors.pose
                font.pixelSize: 14 * ScreenScale.fontFactor
            }
            Text {
                objectName: "photoViewerNotes"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                visible: root.model.showNotes
                text: root.model.notesText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.colors.notes
                font.pixelSize: 13 * ScreenScale.fontFactor
            }
            Flow {
                objectName: "photoViewerChips"
                width: parent.width
                visible: root.model.showChips
                topPadding: 8 * ScreenScale.heightFactor
                spacing: 6 * ScreenScale.widthFactor
                Repeater {
                    model: root.model.chips
                    delegate: Rectangle {
                        id: chip
                        required property string modelData
                        width: chipText.implicitWidth + 16 * ScreenScale.widthFactor
                        height: chipText.implicitHeight + 8 * ScreenScale.heightFactor
                        radius: 10 * ScreenScale.radiusFactor
                        color: root.colors.chip
                        Text {
                            id: chipText
                            anchors.centerIn: parent
                            text: chip.modelData
                            textFormat: Text.PlainText
                            color: root.colors.chipText
                            font.pixelSize: 12 * ScreenScale.fontFactor
                        }
                    }
                }
            }
        }
    }
}
