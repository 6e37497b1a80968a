import QtQuick

// Draws a live picture of `child` through the pincushion shader, in the
// child's place. `amount` 0 leaves the picture as it is; so does a disabled
// distortion.
Item {
    id: root
    required property Item child
    property bool distortionEnabled: true
    property real amount: 0

    width: child ? child.width : 0
    height: child ? child.height : 0

    ShaderEffectSource {
        id: picture
        sourceItem: root.child
        hideSource: true
        live: true
        visible: false
        width: root.width
        height: root.height
    }

    ShaderEffect {
        objectName: "distortionEffect"
        anchors.fill: parent
        // Uniform and sampler names of the shader; width and height are the
        // effect's own.
        property variant source: picture
        property real amount: root.distortionEnabled ? root.amount : 0
        fragmentShader: "qrc:/korvella/shaders/pincushion.frag.qsb"
    }
}
