import QtQuick
import QtQuick.Window
import Korvella

// Shortens its area from below by the lift while the on-screen keyboard
// would cover `measured`; the content keeps its place while it is hidden.
Item {
    id: root
    property bool avoidEnabled: true
    property real extraOffset: 0
    property Item measured: null
    default property alias content: holder.data
    readonly property real lift: avoider.lift
    // The QML tools know Qt.inputMethod only as a QObject: read it untyped.
    readonly property var inputMethod: Qt.inputMethod

    KeyboardAvoidance {
        id: avoider
        enabled: root.avoidEnabled
        extraOffset: root.extraOffset
        screenHeight: root.Window.height
        keyboardInset: root.inputMethod.visible ? root.inputMethod.keyboardRectangle.height : 0
    }

    function remeasure() {
        if (root.measured && root.measured.visible)
            avoider.measure(root.measured.mapToItem(null, 0, root.measured.height).y)
    }
    Connections {
        target: root.measured
        function onHeightChanged() { root.remeasure() }
        function onYChanged() { root.remeasure() }
        function onVisibleChanged() { root.remeasure() }
    }
    onHeightChanged: remeasure()
    Component.onCompleted: remeasure()

    Item {
        id: holder
        objectName: "avoidTheKeyboardContent"
        anchors.fill: parent
        anchors.bottomMargin: root.lift
        Behavior on anchors.bottomMargin { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    }
}
