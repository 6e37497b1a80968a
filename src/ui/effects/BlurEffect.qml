import QtQuick
import Qt5Compat.GraphicalEffects

// The Gaussian blur of a live picture of `sourceItem` (the blur layer loads
// it only while it blurs).
Item {
    id: root
    property Item sourceItem: null
    property real sigma: 0

    GaussianBlur {
        id: blur
        anchors.fill: parent
        source: ShaderEffectSource {
            sourceItem: root.sourceItem
            live: true
            hideSource: false
        }
        deviation: root.sigma
        radius: Math.ceil(root.sigma * 2.5)
        samples: blur.radius * 2 + 1
        transparentBorder: false
    }
}
