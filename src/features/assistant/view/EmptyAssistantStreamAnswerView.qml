import QtQuick
import Korvella

// The waiting bubble of a running turn: the dots (labelled by the coach's
// mode), or for a food photo the photo under the scan and the dots labelled
// "analyzing photo".
Column {
    id: root
    objectName: "emptyAnswerView"

    // The coach's mode by its stored name and the turn's input photo ("" when none).
    property string mode: ""
    property string inputImage: ""
    property bool running: true

    readonly property WaitingBubbleModel model: WaitingBubbleModel {
        mode: root.mode
        photoPath: root.inputImage
    }
    readonly property real side: (root.Window.window ? root.Window.window.width : root.width)
                                 - root.model.photoInset * ScreenScale.widthFactor

    spacing: 8 * ScreenScale.heightFactor

    Item {
        objectName: "waitingPhoto"
        visible: root.model.hasPhoto
        width: root.width
        height: root.model.hasPhoto ? root.side : 0
        Rectangle {
            id: square
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.side
            height: root.side
            radius: root.model.photoRadius * ScreenScale.radiusFactor
            color: "#2D2D68"
            clip: true
            Image {
                objectName: "waitingPhotoImage"
                anchors.fill: parent
                source: root.model.photoSource
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
            PhotoScanOverlay {
                anchors.fill: parent
                running: root.running
            }
        }
    }
    TypingIndicator {
        width: root.width
        running: root.running
        label: root.model.labelKey === "" ? "" : Translations.current.text(root.model.labelKey)
    }
}
