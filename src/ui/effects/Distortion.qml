import QtQuick

// Draws a live picture of `child` through a fragment shader (the pincushion
// one unless another is given), in the child's place, while `drawing`;
// otherwise the child shows as it is and no picture is taken. `amount` 0
// leaves the picture as it is; so does a disabled distortion. Until the
// shader program has loaded, the effect draws the picture through Qt's
// default program, undistorted; where the scene graph runs no shaders, or
// the program fails, the child itself shows.
Item {
    id: root
    required property Item child
    property bool distortionEnabled: true
    property real amount: 0
    property bool drawing: true
    // The compiled fragment program, from the library's resources.
    property url fragmentShader: "qrc:/korvella/shaders/pincushion.frag.qsb"
    // Whether the picture is drawn through the effect in the child's place.
    readonly property bool distorting: root.drawing && root.shadersRun && effect.status !== ShaderEffect.Error
    readonly property bool shadersRun: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown

    width: child ? child.width : 0
    height: child ? child.height : 0

    ShaderEffectSource {
        id: picture
        sourceItem: root.drawing ? root.child : null
        hideSource: root.distorting
        live: root.drawing
        visible: false
        width: root.width
        height: root.height
    }

    ShaderEffect {
        id: effect
        objectName: "distortionEffect"
        anchors.fill: parent
        visible: root.distorting
        // Uniform and sampler names of the shader; width and height are the
        // effect's own.
        property variant source: picture
        property real amount: root.distortionEnabled ? root.amount : 0
        fragmentShader: root.fragmentShader
    }
}
