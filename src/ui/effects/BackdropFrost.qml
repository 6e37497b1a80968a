import QtQuick
import Qt5Compat.GraphicalEffects

// Frosted glass: what lies behind this item (`backdrop`, an item under it in
// the scene) blurred with a Gaussian of `sigma` inside a rounded shape of
// `radius`. Where shaders do not run, or without a backdrop, it draws nothing
// and the card keeps its tinted ground alone. Fill a card's ground with it
// and lay the tint over it.
Item {
    id: root
    property Item backdrop: null
    property real sigma: 10
    property real radius: 0

    readonly property bool active: root.backdrop !== null && GraphicsInfo.api !== GraphicsInfo.Software
                                   && root.width > 0 && root.height > 0
    visible: root.active

    ShaderEffectSource {
        id: behind
        anchors.fill: parent
        visible: false
        sourceItem: root.active ? root.backdrop : null
        live: true
        sourceRect: {
            if (!root.active) return Qt.rect(0, 0, 0, 0)
            const p = root.mapToItem(root.backdrop, 0, 0)
            return Qt.rect(p.x, p.y, root.width, root.height)
        }
    }
    GaussianBlur {
        id: blurred
        objectName: "frostBlur"
        anchors.fill: parent
        visible: false
        source: behind
        deviation: root.sigma
        radius: 2 * root.sigma
        samples: 4 * root.sigma + 1
    }
    Rectangle {
        id: shape
        anchors.fill: parent
        radius: root.radius
        visible: false
    }
    OpacityMask {
        objectName: "frost"
        anchors.fill: parent
        source: blurred
        maskSource: shape
    }
}
