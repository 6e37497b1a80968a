pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects

// The body page's background blurred once (Gaussian, sigma 12), for the
// glass cards to sample: the page names it as `BodyBackdrop.blurred`. Drawn
// only where the OpenGL scene graph runs; elsewhere it draws nothing and the
// cards keep their plain fill.
Item {
    id: root
    objectName: "bodyBackdropBlur"
    // The background to blur (not drawn by this item).
    property Item source: null
    readonly property real sigma: 12
    readonly property bool active: source !== null && GraphicsInfo.api === GraphicsInfo.OpenGL

    GaussianBlur {
        anchors.fill: parent
        visible: root.active
        source: ShaderEffectSource {
            sourceItem: root.active ? root.source : null
            live: root.active
            hideSource: false
        }
        deviation: root.sigma
        radius: Math.ceil(root.sigma * 2.5)
        samples: radius * 2 + 1
        transparentBorder: false
    }
}
