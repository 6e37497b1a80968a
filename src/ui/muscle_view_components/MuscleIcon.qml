import QtQuick
import Korvella

// A small tile showing the figure zoomed onto its first primary group, with
// rounded, anti-aliased corners. Its width is `tileWidth`, else `size`; its
// height `tileHeight`, else `size`; a dimension given by neither takes the
// parent's space.
Item {
    id: root
    objectName: "muscleIcon"

    required property var primaryMuscles
    property var secondaryMuscles: []
    // A colour, or undefined for the figure's orange.
    property var highlightColor: undefined
    property var size: undefined
    property var tileWidth: undefined
    property var tileHeight: undefined
    property real cornerRadius: 20

    readonly property size tile: canvas.tileSize(root.size, root.tileWidth, root.tileHeight,
                                                 root.parent ? root.parent.width : 0,
                                                 root.parent ? root.parent.height : 0)
    implicitWidth: root.tile.width
    implicitHeight: root.tile.height
    width: root.tile.width
    height: root.tile.height

    MuscleIconCanvas {
        id: canvas
        objectName: "muscleIconCanvas"
        anchors.fill: parent
        primaryMuscles: root.primaryMuscles
        secondaryMuscles: root.secondaryMuscles
        highlightColor: root.highlightColor
        cornerRadius: root.cornerRadius
    }
}
