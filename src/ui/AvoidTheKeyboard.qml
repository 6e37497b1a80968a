import QtQuick
import QtQuick.Window
import Korvella

// Keeps a view clear of the on-screen keyboard. While the keyboard would
// cover the bottom edge of `measured` (the wrapped view, or a part of it),
// the area of the content is shortened from below by the lift that
// KeyboardAvoidance computes; the padding eases over 200 ms. While the
// keyboard is hidden the content keeps its natural place, and only then is
// that place measured again.
Item {
    id: root
    property bool avoidEnabled: true
    property real extraOffset: 0
    // The item whose bottom edge must stay clear; unset, the content area.
    property Item measured: null
    default property alias content: holder.data
    readonly property real lift: avoider.lift
    // The padding shown now (it eases towards `lift`).
    readonly property real padding: holder.anchors.bottomMargin

    KeyboardAvoidance {
        id: avoider
        enabled: root.avoidEnabled
        extraOffset: root.extraOffset
        screenHeight: root.Window.height
        onLiftChanged: root.remeasure()
    }

    // The bottom edge as laid out, in window coordinates: taken through the
    // parent, so the target's own scale (a card scaling in) does not count.
    function remeasure() {
        const target = root.measured ? root.measured : holder
        if (!target.visible || !target.parent || !root.Window.window)
            return
        const bottom = target.parent.mapToItem(null, 0, target.y + target.height).y
        avoider.measure(bottom, holder.anchors.bottomMargin)
    }

    Connections {
        target: root.measured
        function onHeightChanged() { root.remeasure() }
        function onYChanged() { root.remeasure() }
        function onVisibleChanged() { root.remeasure() }
    }
    onHeightChanged: remeasure()
    onYChanged: remeasure()
    Window.onWindowChanged: remeasure()
    Component.onCompleted: remeasure()

    Item {
        id: holder
        objectName: "avoidTheKeyboardContent"
        anchors.fill: parent
        anchors.bottomMargin: avoider.lifted ? avoider.lift : 0
        // Ease out: cubic (0.0, 0.0, 0.58, 1.0).
        Behavior on anchors.bottomMargin {
            NumberAnimation { duration: 200; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.0, 0.0, 0.58, 1.0, 1.0, 1.0] }
        }
        // Back in place after a lift: the natural position may be taken again.
        anchors.onBottomMarginChanged: if (holder.anchors.bottomMargin === 0) root.remeasure()
    }
}
