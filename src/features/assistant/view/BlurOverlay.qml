import QtQuick

// The blur under the coach: the kit's backdrop blur of the frame's routed
// content, whole and live, with no tint of its own. It never takes a touch.
// With a sigma of 0 nothing is drawn (and no shader is made). Where the
// content leaves the window unpainted the blur would let the sharp page show
// through: `baseColor` (the window's colour) is laid under it.
Item {
    id: root
    objectName: "blurOverlay"

    // The item blurred: the frame's routed content (null: nothing to blur).
    property Item source: null
    property real sigma: 0
    property color baseColor: "transparent"

    enabled: false

    Loader {
        id: effect
        objectName: "blurEffect"
        anchors.fill: parent
        source: root.sigma > 0 && root.source !== null ? "qrc:/qt/qml/Korvella/ui/effects/BackdropBlur.qml" : ""
    }
    Binding {
        target: effect.item
        property: "sourceItem"
        value: root.source
        when: effect.item !== null
    }
    Binding {
        target: effect.item
        property: "sigma"
        value: root.sigma
        when: effect.item !== null
    }
    Binding {
        target: effect.item
        property: "baseColor"
        value: root.baseColor
        when: effect.item !== null
    }
}
