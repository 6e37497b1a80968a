import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// Its content faded at both ends: fading in over the top `fadeInUntil` of
// its height (no fade when 0), fully visible down to `fadeOutFrom`, gone at
// `goneAt`. Where the scene graph runs no shaders the content is drawn as it
// is. The content keeps its touches either way.
Item {
    id: root
    property real fadeInUntil: 0
    property real fadeOutFrom: 0.75
    property real goneAt: 0.85
    default property alias content: faded.data
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

    Item {
        id: faded
        anchors.fill: parent
        layer.enabled: root.effects && root.width > 0 && root.height > 0
        // qmllint disable unqualified
        layer.effect: OpacityMask { maskSource: fade }
        // qmllint enable unqualified
    }
    LinearGradient {
        id: fade
        anchors.fill: parent
        visible: false
        start: Qt.point(0, 0)
        end: Qt.point(0, root.height)
        gradient: Gradient {
            GradientStop { position: 0; color: root.fadeInUntil > 0 ? "transparent" : "white" }
            GradientStop { position: Math.max(0.0001, root.fadeInUntil); color: "white" }
            GradientStop { position: root.fadeOutFrom; color: "white" }
            GradientStop { position: root.goneAt; color: "transparent" }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
