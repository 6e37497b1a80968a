pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Korvella

// The setup questionnaire: the dark gradient, the header (back, progress,
// language chip) inside the top safe area, and the current step's view in
// the transition area, which turns ordinary switches about the vertical
// axis and fades special ones over a blur of what they leave.
Item {
    id: root
    objectName: "setupPage"

    required property SetupPageModel model
    property bool refusesSystemBack: true
    property real topInset: 0

    LayoutMirroring.enabled: root.model.rightToLeft
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0; color: root.model.backgroundTop }
            GradientStop { position: 1; color: root.model.backgroundBottom }
        }
    }

    SetupHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: root.topInset
        model: root.model.header
    }

    Item {
        id: area
        objectName: "setupTransitionArea"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        clip: true

        property StepSlot current: null
        property StepSlot outgoing: null

        function show() {
            if (area.outgoing) area.outgoing.destroy()
            area.outgoing = area.current
            area.current = null
            if (root.model.hasStep) {
                const component = Qt.createComponent(root.model.stepSource)
                if (component.status === Component.Ready) {
                    const view = component.createObject(slot.createObject(area, { pageModel: root.model }),
                                                         { model: root.model.stepModel })
                    if (view) {
                        view.anchors.fill = view.parent
                        view.parent.generation = root.model.stepGeneration
                        view.parent.stepView = view
                        area.current = view.parent
                    }
                } else {
                    console.warn("setup step view:", component.errorString())
                }
            }
            switcher.restart()
        }

        component StepSlot: Item {
            id: slotItem
            required property SetupPageModel pageModel
            property int generation: -1
            property Item stepView: null
            property real t: 1
            objectName: "setupStepSlot"
            width: slotItem.parent ? slotItem.parent.width : 0
            height: slotItem.parent ? slotItem.parent.height : 0
            opacity: slotItem.t
            // The step's model goes once its view has.
            Component.onDestruction: if (slotItem.pageModel) slotItem.pageModel.releaseStep(slotItem.generation)
            transform: Matrix4x4 {
                matrix: slotItem.pageModel.transitionSpecial
                        ? Qt.matrix4x4()
                        : slotItem.pageModel.turnMatrix(slotItem.t, slotItem.width, slotItem.height)
            }
        }
        Component {
            id: slot
            StepSlot {}
        }

        // What the special switch leaves, blurred behind the incoming step.
        ShaderEffectSource {
            id: behind
            anchors.fill: parent
            sourceItem: area.outgoing
            hideSource: visible
            live: true
            visible: GraphicsInfo.api !== GraphicsInfo.Software && root.model.transitionSpecial && !!area.outgoing
                     && blur.radius > 0
        }
        FastBlur {
            id: blur
            objectName: "setupTransitionBlur"
            anchors.fill: parent
            source: behind
            visible: behind.visible
            radius: area.current ? root.model.blurSigma(area.current.t) * 4 : 0
        }

        ParallelAnimation {
            id: switcher
            NumberAnimation {
                target: area.current
                property: "t"
                from: 0
                to: 1
                duration: root.model.transitionMs
                easing.type: root.model.transitionSpecial ? Easing.InOutQuad : Easing.OutCubic
            }
            NumberAnimation {
                target: area.outgoing
                property: "t"
                from: 1
                to: 0
                duration: root.model.transitionMs
                easing.type: root.model.transitionSpecial ? Easing.InOutQuad : Easing.InCubic
            }
            onFinished: {
                if (area.outgoing) {
                    area.outgoing.destroy()
                    area.outgoing = null
                }
            }
        }

        Connections {
            target: root.model
            function onStepChanged() { area.show() }
        }
        Component.onCompleted: area.show()
    }
}
