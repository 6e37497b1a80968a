import QtQuick
import Korvella

// A window into a shared backdrop blur: shows the part of `blur`'s blurred
// picture that lies under this item, found again each frame as the item
// moves or scales, in one pass over that picture (no picture or blur of its
// own). `blur` is a shared one, with `drawn` off. Where the item reaches
// past the blur it shows nothing. Without a blur, or while the blur has no
// picture, it draws nothing. It never takes a touch. Shader scene graphs
// only, as the blur itself.
ShaderEffect {
    id: root
    objectName: "backdropWindow"

    property BackdropBlur blur: null

    readonly property bool active: root.blur !== null && root.blur.active && root.width > 0 && root.height > 0
    // The sampled texture: the last blur's picture. It is kept when the
    // blur goes (the item is then hidden): a texture input set back to
    // nothing is a warning of the scene graph's.
    property Item source: null
    onBlurChanged: if (root.blur) root.source = root.blur.blurred
    Component.onCompleted: if (root.blur) root.source = root.blur.blurred
    // This item's rectangle in the picture, as fractions of its size.
    property rect window: Qt.rect(0, 0, 1, 1)

    visible: root.active
    enabled: false
    fragmentShader: "qrc:/korvella/shaders/backdrop_window.frag.qsb"

    function place() {
        const picture = root.blur.blurred
        if (picture.width <= 0 || picture.height <= 0) return
        const r = root.mapToItem(picture, 0, 0, root.width, root.height)
        const next = Qt.rect(r.x / picture.width, r.y / picture.height, r.width / picture.width, r.height / picture.height)
        const w = root.window
        if (w.x !== next.x || w.y !== next.y || w.width !== next.width || w.height !== next.height) root.window = next
    }
    onActiveChanged: if (root.active) root.place()
    FrameAnimation {
        running: root.active && root.visible
        onTriggered: root.place()
    }
}
