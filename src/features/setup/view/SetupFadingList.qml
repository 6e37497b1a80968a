import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// A vertically scrolling area whose content fades out over its top and
// bottom 6 %.
Item {
    id: root
    property Component content
    property real fade: 0.06

    Flickable {
        id: flick
        objectName: "setupFadingFlickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: loader.item ? loader.item.height : 0
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: flick.width
                height: flick.height
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "transparent" }
                    GradientStop { position: root.fade; color: "black" }
                    GradientStop { position: 1 - root.fade; color: "black" }
                    GradientStop { position: 1.0; color: "transparent" }
                }
            }
        }
        Loader {
            id: loader
            width: flick.width
            sourceComponent: root.content
        }
    }
}
