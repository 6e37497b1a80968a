import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// Two pictures covering the box, clipped to its rounded shape: the current
// one, and over it the next one at the model's fade. A picture that cannot
// load leaves the rounded box empty.
Item {
    id: root
    objectName: "fadingImageLoop"

    required property FadingImageLoopModel loop

    Item {
        id: content
        anchors.fill: parent
        visible: false
        Image {
            objectName: "fadingImageBottom"
            anchors.fill: parent
            source: root.loop.currentSource
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: width * 2
            sourceSize.height: height * 2
            asynchronous: true
        }
        Image {
            objectName: "fadingImageTop"
            anchors.fill: parent
            visible: root.loop.nextSource !== ""
            source: root.loop.nextSource
            opacity: root.loop.fade
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: width * 2
            sourceSize.height: height * 2
            asynchronous: true
        }
    }
    Rectangle {
        id: shape
        anchors.fill: parent
        radius: root.loop.cornerRadius * ScreenScale.radiusFactor
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        source: content
        maskSource: shape
    }
}
