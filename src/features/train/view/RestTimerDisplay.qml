import QtQuick
import QtQuick.Controls
import Korvella

// The rest card, for the train hub to lay over its pages: shown while a rest
// runs, slid in from the start edge (200 ms) and out again, dragged between
// its two resting places as its holder's drag model says. Its background
// pulses; its bar eases to each new value over a second.
Item {
    id: root
    objectName: "restTimerDisplay"

    required property RestTimerDisplayCubit cubit
    // The bottom safe-area inset of the screen.
    property real bottomInset: 0

    readonly property RestTimerDragModel drag: root.cubit.drag

    function layOut() { root.drag.layOut(root.height, root.bottomInset) }
    onHeightChanged: root.layOut()
    onBottomInsetChanged: root.layOut()
    Component.onCompleted: root.layOut()

    Rectangle {
        id: card
        objectName: "restCard"
        readonly property bool shown: root.cubit.isRestTimerActive
        width: root.width - 20 * ScreenScale.widthFactor
        height: 75 * ScreenScale.heightFactor
        radius: 16 * ScreenScale.radiusFactor
        clip: true
        // 0 in place, 1 fully off the start edge.
        property real away: card.shown ? 0 : 1
        Behavior on away { NumberAnimation { id: slide; duration: 200; easing.type: Easing.OutCubic } }
        visible: card.shown || slide.running
        x: 10 * ScreenScale.widthFactor - card.away * root.width
        y: root.drag.dragPosition
        // Animated only on a release: laying out places the card at once.
        Behavior on y {
            enabled: !root.drag.dragging && card.shown
            NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
        }

        // The pulse, one second each way while shown.
        color: "#3F3FA0"
        SequentialAnimation {
            running: card.shown
            loops: Animation.Infinite
            ColorAnimation { target: card; property: "color"; to: "#5B3FB8"; duration: 1000 }
            ColorAnimation { target: card; property: "color"; to: "#3F3FA0"; duration: 1000 }
        }

        DragHandler {
            id: dragHandler
            target: null
            xAxis.enabled: false
            property real lastY: 0
            onActiveChanged: {
                if (dragHandler.active) {
                    dragHandler.lastY = dragHandler.centroid.scenePosition.y
                } else {
                    root.drag.dragEnd(dragHandler.centroid.velocity.y)
                }
            }
            onCentroidChanged: {
                if (!dragHandler.active) return
                const y = dragHandler.centroid.scenePosition.y
                root.drag.dragUpdate(y - dragHandler.lastY)
                dragHandler.lastY = y
            }
        }

        Column {
            anchors.left: parent.left
            anchors.leftMargin: 14 * ScreenScale.widthFactor
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -4 * ScreenScale.heightFactor
            Text {
                objectName: "restTimeLabel"
                text: Translations.current.text("rest_time")
                color: "white"
                font.bold: true
                font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                textFormat: Text.PlainText
            }
            Text {
                objectName: "restTimeLeft"
                text: root.cubit.restTimerDurationString
                color: "white"
                font.bold: true
                font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
                textFormat: Text.PlainText
            }
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 10 * ScreenScale.widthFactor
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -4 * ScreenScale.heightFactor
            spacing: 6 * ScreenScale.widthFactor
            SmallActionButton {
                objectName: "restMinusButton"
                title: root.cubit.minusLabel
                minimumWidth: 56 * ScreenScale.widthFactor
                backgroundColor: Qt.rgba(1, 1, 1, 0.2)
                contentColor: "white"
                onClicked: root.cubit.minusTapped()
            }
            SmallActionButton {
                objectName: "restPlusButton"
                title: root.cubit.plusLabel
                minimumWidth: 56 * ScreenScale.widthFactor
                backgroundColor: Qt.rgba(1, 1, 1, 0.2)
                contentColor: "white"
                onClicked: root.cubit.plusTapped()
            }
            SmallActionButton {
                objectName: "restSkipButton"
                minimumWidth: 35 * ScreenScale.widthFactor
                backgroundColor: "red"
                contentColor: "white"
                buttonIcon: root.cubit.skipIcon
                iconSize: 20 * ScreenScale.fontFactor
                onClicked: root.cubit.endRestTimer()
            }
        }

        // What remains of the rest.
        Rectangle {
            objectName: "restBarTrack"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 8 * ScreenScale.heightFactor
            color: "indigo"
            Rectangle {
                objectName: "restBar"
                property real shownFraction: root.cubit.remainingFraction
                Behavior on shownFraction { NumberAnimation { duration: 1000; easing.type: Easing.InOutQuad } }
                height: parent.height
                width: parent.width * Math.max(0, Math.min(1, shownFraction))
                color: "cyan"
            }
        }
    }
}
