import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// One photo of a coach card, cropped to fill its frame and decoded at the
// frame's size, off the UI thread. Where shaders run it is cut to the
// frame's rounded corners, elsewhere to its rectangle.
Rectangle {
    id: photo
    property url source
    property real cornerRadius: 10
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software
    radius: photo.cornerRadius * ScreenScale.radiusFactor
    color: Qt.rgba(1, 1, 1, 0.06)
    clip: true
    layer.enabled: photo.effects && photo.visible
    // qmllint disable unqualified
    layer.effect: OpacityMask { maskSource: corners }
    // qmllint enable unqualified

    // The shape the photo is cut to.
    Rectangle {
        id: corners
        width: photo.width
        height: photo.height
        radius: photo.radius
        visible: false
    }
    Image {
        objectName: photo.objectName + "Image"
        anchors.fill: parent
        source: photo.source
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: Math.ceil(photo.width)
        sourceSize.height: Math.ceil(photo.height)
    }
}
