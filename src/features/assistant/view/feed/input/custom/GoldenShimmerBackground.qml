import QtQuick
import Korvella

// The lifter's pact's background: dark gold through the repeating shimmer,
// rising quickly and gone after 3 s (its opacity from the model).
Item {
    id: root
    objectName: "goldenShimmerBackground"

    required property GoldenShimmerBackgroundModel model

    opacity: root.model.opacity
    visible: root.opacity > 0
    ShimmerSweep {
        anchors.fill: parent
        repeating: true
        baseColor: root.model.baseColor
        highlightColor: root.model.highlightColor
        period: root.model.shimmerMs
    }
}
