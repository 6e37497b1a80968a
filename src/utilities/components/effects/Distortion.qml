import QtQuick

// Draws a live picture of `child` through the pincushion shader, in the
// child's place, while `drawing`; otherwise the child shows as it is and no
// picture is taken. `amount` 0 leaves the picture as it is; so does a
// disabled distortion.
Item {
    id: root
    required property Item child
    property bool distortionEnabled: true
    property real amount: 0
    property bool drawing: true

    width: child ? child.width : 0
    height: child ? child.height : 0

    ShaderEffectSource {
        id: picture
        sourceItem: root.drawing ? root.child : null
        hideSource: root.drawing
        live: root.drawing
        visible: false
        width: root.width
        height: root.height
    }

    ShaderEffect {
        objectName: "distortionEffect"
        anchors.fill: parent
        visible: root.drawing
        // Uniform and sampler names of the shader; width and height are the
        // effect's own.
        property variant source: picture
        property real amount: root.distortionEnabled ? root.amount : 0
        fragmentShader: "qrc:/korvella/shaders/pincushion.frag.qsb"
    }
}
