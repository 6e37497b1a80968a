pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// A stack of cards built on demand by index: the top card follows drags, flies
// off past the threshold or springs back; the cards behind wait smaller, lower,
// blurred and faded. CardSwiperStack decides everything; this draws it.
Item {
    id: root

    // Builds a card; it is given `cardIndex` (declare `property int cardIndex`).
    property Component cardDelegate
    property alias numberOfCards: stack.numberOfCards
    property alias startIndex: stack.startIndex
    property alias backgroundDepth: stack.backgroundDepth
    property alias allowUp: stack.allowUp
    property alias allowDown: stack.allowDown
    property alias allowLeft: stack.allowLeft
    property alias allowRight: stack.allowRight
    property alias durationMs: stack.durationMs
    property alias maxAngle: stack.maxAngle
    property alias threshold: stack.threshold
    property alias backgroundScale: stack.backgroundScale
    property alias controller: stack.controller
    readonly property CardSwiperStack stack: stack

    signal activityStarted(int index, int targetIndex, string kind)
    signal activityEnded(int previousIndex, int targetIndex, string kind, point start, point end)
    signal allSwiped()
    signal dragged()

    CardSwiperStack {
        id: stack
        onActivityStarted: (index, target, kind) => root.activityStarted(index, target, kind)
        onActivityEnded: (previous, target, kind, start, end) => root.activityEnded(previous, target, kind, start, end)
        onAllSwiped: root.allSwiped()
        onDragged: root.dragged()
    }

    function updateScreen() {
        const w = root.Window.window ? root.Window.window.width : root.width
        const h = root.Window.window ? root.Window.window.height : root.height
        stack.setScreenSize(w, h)
    }
    Component.onCompleted: updateScreen()
    onWidthChanged: updateScreen()
    onHeightChanged: updateScreen()

    // Farthest first, so the nearest lies directly under the top card.
    Repeater {
        model: stack.backgroundCards
        delegate: Item {
            id: background
            required property int cardIndex
            required property int place
            required property double cardScale
            required property double blur
            required property double yOffset
            required property double cardOpacity
            objectName: "backgroundCard" + place
            width: root.width
            height: root.height
            z: -place - 1
            opacity: cardOpacity
            property double slideIn: -50
            Component.onCompleted: slideIn = 0
            Behavior on slideIn { NumberAnimation { duration: 1000; easing.type: Easing.OutCubic } }
            transform: [
                Scale { origin.x: background.width / 2; origin.y: background.height / 2
                        xScale: background.cardScale; yScale: background.cardScale },
                Translate { y: background.yOffset + background.slideIn }
            ]
            // The blur: the card is drawn into a texture smaller by the
            // blur strength and stretched back smoothly.
            Item {
                anchors.fill: parent
                clip: true
                layer.enabled: background.blur >= 0.5
                layer.smooth: true
                layer.textureSize.width: Math.max(1, Math.round(width / (1 + background.blur / 2)))
                layer.textureSize.height: Math.max(1, Math.round(height / (1 + background.blur / 2)))
                Loader {
                    anchors.fill: parent
                    sourceComponent: root.cardDelegate
                    onLoaded: item.cardIndex = Qt.binding(() => background.cardIndex)
                }
            }
        }
    }

    Item {
        id: topCard
        objectName: "topCard"
        width: root.width
        height: root.height
        visible: stack.hasTopCard
        x: stack.offsetX
        y: stack.offsetY
        transform: Rotation {
            origin.x: topCard.width * stack.pivotX
            origin.y: topCard.height * stack.pivotY
            angle: stack.angle
        }
        Loader {
            anchors.fill: parent
            active: stack.hasTopCard
            sourceComponent: root.cardDelegate
            onLoaded: item.cardIndex = Qt.binding(() => stack.topIndex)
        }
    }

    // Above the cards, so a drag anywhere on the top card takes it. A tap
    // (a press that never moved past the drag distance) is handed on to the
    // mouse areas of the card beneath: its fields and buttons.
    MouseArea {
        id: dragArea
        objectName: "dragArea"
        anchors.fill: parent
        enabled: stack.hasTopCard
        propagateComposedEvents: true
        property point last
        property point pressedAt
        property bool dragged: false
        onPressed: (mouse) => {
            last = Qt.point(mouse.x, mouse.y)
            pressedAt = last
            dragged = false
            const local = topCard.mapFromItem(dragArea, mouse.x, mouse.y)
            stack.dragStart(local.x, local.y)
        }
        onPositionChanged: (mouse) => {
            if (Math.abs(mouse.x - pressedAt.x) > Qt.styleHints.startDragDistance
                    || Math.abs(mouse.y - pressedAt.y) > Qt.styleHints.startDragDistance)
                dragged = true
            stack.dragUpdate(mouse.x - last.x, mouse.y - last.y)
            last = Qt.point(mouse.x, mouse.y)
        }
        onReleased: stack.dragEnd()
        onCanceled: stack.dragEnd()
        onClicked: (mouse) => { mouse.accepted = dragged }
        onPressAndHold: (mouse) => { mouse.accepted = dragged }
    }
}
