import QtQuick
import Korvella

// Shows one child and animates a change of child: the new child slides in
// from `startOffset` (in multiples of its own size: (0, 2) is two of its
// heights below its place) over `duration` with the fast-out-slow-in curve,
// while the old child plays the same slide backwards and is then destroyed.
// The children are stacked centred.
//
// API:
//   sourceComponent  the Component the child is made from
//   kind, key        the child's identity: a child is replaced, with the
//                    animation, only when its kind or key changes (keys are
//                    compared as values: strings, numbers, lists). Set
//                    with the same identity again, nothing happens; a new
//                    sourceComponent under the same identity replaces the
//                    child at once, without animation.
//   childProperties  initial properties of every child made (default none),
//                    for a child's required properties
//   duration         ms of one switch (default 300)
//   startOffset      Qt.point, in child sizes (default (0, 2))
//   clip             true for hard-edge clipping (default false)
//   currentItem      the child shown (read-only)
//   animating        whether a switch is running (read-only)
// Changes made together (a new key and a new component in one binding
// update) are taken as one switch, at the next turn of the event loop. The
// switcher is as large as the child it shows.
Item {
    id: root
    property Component sourceComponent
    property var childProperties: ({})
    property string kind
    property var key
    property int duration: 300
    property point startOffset: Qt.point(0, 2)
    // Whether the new child also grows from scale 0 as it slides in.
    property bool scales: false

    readonly property Item currentItem: d.current ? d.current.child : null
    readonly property bool animating: d.moving > 0

    implicitWidth: currentItem ? currentItem.width : 0
    implicitHeight: currentItem ? currentItem.height : 0

    SlideSwitchState {
        id: switchState
        kind: root.kind
        key: root.key
        sourceComponent: root.sourceComponent
        onReplace: animate => d.replace(animate)
    }
    Component.onCompleted: switchState.settle()

    // One child and its slide: progress 0 is in place, 1 at the start
    // offset (and scale 0 when scaling).
    component Slot: Item {
        id: slot
        property real progress: 0
        property Item child: null
        property int duration
        property point startOffset
        property bool scales
        readonly property bool moving: entering.running || leaving.running

        anchors.fill: parent
        z: leaving.running ? 0 : 1

        function enter() {
            slot.progress = 1
            entering.start()
        }
        function leave() {
            entering.stop()
            leaving.from = slot.progress
            leaving.start()
        }

        transform: [
            Scale {
                origin.x: slot.width / 2
                origin.y: slot.height / 2
                xScale: slot.scales ? 1 - slot.progress : 1
                yScale: slot.scales ? 1 - slot.progress : 1
            },
            Translate {
                x: slot.child ? slot.startOffset.x * slot.child.width * slot.progress : 0
                y: slot.child ? slot.startOffset.y * slot.child.height * slot.progress : 0
            }
        ]

        NumberAnimation {
            id: entering
            target: slot
            property: "progress"
            to: 0
            duration: slot.duration
            // Fast out, slow in: cubic (0.4, 0.0, 0.2, 1.0).
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
        }
        NumberAnimation {
            id: leaving
            target: slot
            property: "progress"
            to: 1
            duration: slot.duration
            // The same curve played backwards.
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.8, 0.0, 0.6, 1.0, 1.0, 1.0]
            onFinished: slot.destroy()
        }
    }

    Component {
        id: slotComponent
        Slot {}
    }

    QtObject {
        id: d
        // The slot of the child shown, and every slot alive (typed loosely:
        // slots are made at run time from slotComponent).
        property var current: null
        property var slots: []
        property int moving: 0

        function replace(animate) {
            const old = d.current
            d.current = d.make()
            if (old === null)
                return
            if (!animate) {
                old.destroy()
                return
            }
            old.leave()
            if (d.current !== null)
                d.current.enter()
        }

        function make() {
            if (root.sourceComponent === null)
                return null
            const slot = slotComponent.createObject(root, {
                "duration": root.duration, "startOffset": root.startOffset, "scales": root.scales
            })
            const child = root.sourceComponent.createObject(slot, root.childProperties)
            if (child === null) {
                slot.destroy()
                return null
            }
            child.anchors.centerIn = slot
            slot.child = child
            slot.movingChanged.connect(d.recount)
            slot.Component.destruction.connect(() => d.forget(slot))
            d.slots.push(slot)
            return slot
        }

        function recount() {
            d.moving = d.slots.filter(slot => slot.moving).length
        }

        function forget(slot) {
            d.slots = d.slots.filter(other => other !== slot)
            d.recount()
        }
    }
}
