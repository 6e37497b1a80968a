import QtQuick
import Korvella

// One card of a workout list: an exercise or a superset, the options button
// at the top end and the drag handle at the bottom end where the mode has
// them. A tap elsewhere on the card runs the row's tap. The handle lifts the
// card at once; with `longPressLifts` a long press anywhere lifts it. A lifted
// card follows the finger, drawn raised, and reports where it was let go.
Item {
    id: root
    objectName: "workoutItemRow"
    required property WorkoutItemRowContent row
    property bool longPressLifts: false
    readonly property bool lifted: card.lifted
    // The one highlight of a just-added or just-swapped card is playing.
    readonly property bool shimmering: shimmer.running
    readonly property bool shaking: shake.running
    // The card's centre, in the row's coordinates, where it was let go.
    signal dropped(real centerY)

    readonly property WorkoutListIcons icons: WorkoutListIcons {}
    implicitHeight: content.implicitHeight + 20 * ScreenScale.heightFactor
        + (root.row.showsBottomGap ? 30 * ScreenScale.heightFactor : 0)

    component Glyph: Text {
        property iconGlyph icon
        text: icon.glyph
        font.family: icon.family
        font.weight: icon.weight
        font.pixelSize: icon.size * ScreenScale.fontFactor
    }

    function release() {
        if (!card.lifted) return;
        card.lifted = false;
        root.dropped(card.y + card.height / 2);
        card.y = 0;
    }

    Rectangle {
        id: shadow
        x: card.x + 2 * ScreenScale.widthFactor
        y: card.y + 5 * ScreenScale.heightFactor
        width: card.width
        height: card.height
        radius: 20 * ScreenScale.radiusFactor
        color: "black"
        opacity: card.lifted ? 0.3 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }

    Rectangle {
        id: card
        objectName: "workoutItemCard"
        property bool lifted: false
        width: root.width
        height: root.height
        radius: 20 * ScreenScale.radiusFactor
        color: "#1E213E"
        z: card.lifted ? 10 : 0
        scale: card.lifted ? 1.02 : 1
        Behavior on scale { NumberAnimation { duration: 200 } }
        // A swapped-in card shakes: 5 each way for half a second.
        transform: ShakeAnimation {
            id: shake
            distance: 5
            duration: 500
        }

        MouseArea {
            id: cardArea
            objectName: "workoutItemTapArea"
            anchors.fill: parent
            drag.target: card.lifted ? card : null
            drag.axis: Drag.YAxis
            preventStealing: card.lifted
            onClicked: root.row.tap()
            onPressAndHold: if (root.longPressLifts) card.lifted = true
            onReleased: root.release()
            onCanceled: root.release()
        }

        Column {
            id: content
            // The start margin, and room for the icons at the end.
            x: content.LayoutMirroring.enabled ? card.width - content.width - 15 * ScreenScale.widthFactor
                                               : 15 * ScreenScale.widthFactor
            y: 10 * ScreenScale.heightFactor
            width: card.width - 30 * ScreenScale.widthFactor - 24 * ScreenScale.widthFactor
            Loader {
                width: content.width
                sourceComponent: root.row.isSuperSet ? superSetRow : exerciseRow
            }
        }
        // The inline components read the row's ids, which this qmllint cannot follow into them.
        // qmllint disable unqualified
        Component {
            id: exerciseRow
            WorkoutExerciseRow {
                exercise: root.row.exercises.length > 0 ? root.row.exercises[0] as WorkoutExerciseRowContent : null
            }
        }
        Component {
            id: superSetRow
            WorkoutSuperSetRow { row: root.row }
        }
        // qmllint enable unqualified

        Glyph {
            objectName: "workoutItemOptions"
            visible: root.row.showsOptions
            icon: root.icons.options
            color: "white"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 12 * ScreenScale.heightFactor
            anchors.rightMargin: 12 * ScreenScale.widthFactor
            MouseArea {
                anchors.fill: parent
                anchors.margins: -10
                onClicked: root.row.openOptions()
            }
        }
        Glyph {
            objectName: "workoutItemDragHandle"
            visible: root.row.showsDragHandle
            icon: root.icons.dragHandle
            color: Qt.rgba(0, 0, 0, 0.45)
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.bottomMargin: 12 * ScreenScale.heightFactor
            anchors.rightMargin: 12 * ScreenScale.widthFactor
            MouseArea {
                objectName: "workoutItemDragArea"
                anchors.fill: parent
                anchors.margins: -10
                drag.target: card
                drag.axis: Drag.YAxis
                preventStealing: true
                onPressed: card.lifted = true
                onReleased: root.release()
                onCanceled: root.release()
            }
        }

        ShimmerSweep {
            id: shimmer
            objectName: "workoutItemShimmer"
            anchors.fill: parent
            cornerRadius: 20 * ScreenScale.radiusFactor
            duration: 1000
            onFinished: root.row.finishHighlight()
        }
    }

    // A just-added or just-swapped card plays its highlight once, when it
    // is made or when its item is marked later.
    function playHighlight() {
        if ((root.row.highlightAsNew || root.row.highlightAsSwapped) && !shimmer.running)
            shimmer.start()
        if (root.row.highlightAsSwapped && !shake.running)
            shake.start()
    }
    Component.onCompleted: root.playHighlight()
    Connections {
        target: root.row
        function onHighlightChanged() { root.playHighlight() }
    }
}
