pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects

// A vertically scrolling area whose content fades out over its top and
// bottom 6 %. Where the scene graph runs no shaders the content is drawn as
// it is.
Item {
    id: root
    // The list's content, laid out from the top at the list's width.
    default property alias content: holder.data
    property real fade: 0.06
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

    Rectangle {
        id: mask
        width: flick.width
        height: flick.height
        visible: false
        layer.enabled: true
        gradient: Gradient {
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: root.fade; color: "black" }
            GradientStop { position: 1 - root.fade; color: "black" }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }

    Flickable {
        id: flick
        objectName: "setupFadingFlickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: holder.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        layer.enabled: root.effects
        layer.effect: OpacityMask {
            maskSource: mask
        }
        Item {
            id: holder
            width: flick.width
            height: holder.childrenRect.height
        }
    }
}
