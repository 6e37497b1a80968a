import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// The kit's backdrop blur: a Gaussian of a live picture of `sourceItem`, the
// whole of it or, with `behind` set, only the part that lies under this item
// (taken again each frame, so the blur follows a card that moves or scrolls).
// With a `downsample` above 1 the picture is taken that many times smaller,
// blurred by sigma / downsample and drawn scaled back up: the same look for
// a large sigma at a fraction of the cost. The blur is worked out again only
// when the picture changes. A source with transparent parts (a page drawn
// straight on the window) blurs to a partly transparent picture, through
// which whatever lies under this item shows sharp: `baseColor` (what shows
// through those parts, the window's colour) is laid under the blurred
// picture, the same as blurring the source over that colour, and makes it
// opaque. Without a source, at a sigma of 0 or without a size it draws
// nothing. It never takes a touch.
//
// Many cards moving over one still backdrop (a carousel's) share one blur:
// laid under all of them with `drawn` off, it makes the blurred picture
// without drawing it, and each card shows its own part of it through a
// BackdropWindow. The backdrop is then blurred once (and again only when it
// changes), not once per card and frame.
Item {
    id: root
    objectName: "backdropBlur"

    property Item sourceItem: null
    property real sigma: 0
    property bool behind: false
    property int downsample: 1
    property color baseColor: "transparent"
    // Off: the blurred picture is made for BackdropWindows only.
    property bool drawn: true
    // The item that holds the blurred picture, `factor` times smaller than
    // this item and scaled back up: a texture provider while active, and
    // always with `drawn` off (a window keeps reading it).
    readonly property Item blurred: small

    readonly property bool active: root.sourceItem !== null && root.sigma > 0 && root.width > 0 && root.height > 0
    readonly property int factor: Math.max(1, root.downsample)
    enabled: false

    ShaderEffectSource {
        id: picture
        objectName: "backdropPicture"
        width: small.width
        height: small.height
        visible: false
        sourceItem: root.active ? root.sourceItem : null
        live: true
        hideSource: false
        textureSize: Qt.size(Math.max(1, Math.ceil(small.width)), Math.max(1, Math.ceil(small.height)))
        sourceRect: Qt.rect(0, 0, 0, 0)
    }
    // What lies under this item moves with it: its rectangle in the source
    // (scaled with it when an item between the two scales) is taken each
    // frame.
    FrameAnimation {
        running: root.active && root.behind && root.visible
        onTriggered: {
            const p = root.mapToItem(root.sourceItem, 0, 0, root.width, root.height)
            const r = picture.sourceRect
            if (r.x !== p.x || r.y !== p.y || r.width !== p.width || r.height !== p.height)
                picture.sourceRect = Qt.rect(p.x, p.y, p.width, p.height)
        }
    }
    // The blurred picture is kept in a layer of its own: it is blurred again
    // only when the picture under it changes, and each frame in between
    // draws it as one texture.
    Item {
        id: small
        objectName: "backdropBlurred"
        width: root.width / root.factor
        height: root.height / root.factor
        scale: root.factor
        transformOrigin: Item.TopLeft
        visible: root.active && root.drawn
        layer.enabled: root.active || !root.drawn
        layer.smooth: true
        Rectangle {
            objectName: "backdropBase"
            anchors.fill: parent
            visible: root.baseColor.a > 0
            color: root.baseColor
        }
        GaussianBlur {
            objectName: "backdropGaussian"
            anchors.fill: parent
            source: picture
            deviation: BackdropBlurMetrics.deviation(root.sigma, root.factor)
            radius: BackdropBlurMetrics.radius(root.sigma, root.factor)
            samples: BackdropBlurMetrics.samples(root.sigma, root.factor)
            transparentBorder: false
        }
    }
}
