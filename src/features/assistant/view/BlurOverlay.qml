pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// The blur under the coach: a Gaussian blur of the frame's routed content,
// live, with no tint of its own. It never takes a touch. With a sigma of 0
// nothing is drawn (and no shader is made).
Item {
    id: root
    objectName: "blurOverlay"

    // The item blurred: the frame's routed content (null: nothing to blur).
    property Item source: null
    property real sigma: 0

    enabled: false

    Loader {
        objectName: "blurEffect"
        anchors.fill: parent
        active: root.sigma > 0 && root.source !== null
        sourceComponent: GaussianBlur {
            id: blur
            source: ShaderEffectSource {
                sourceItem: root.source
                live: true
                hideSource: false
            }
            deviation: root.sigma
            radius: Math.ceil(root.sigma * 2.5)
            samples: blur.radius * 2 + 1
            transparentBorder: false
        }
    }
}
