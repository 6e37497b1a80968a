pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The coach character's layer: the figure, where its presenter places it,
// switched in and out with a slide from one height below. The on-screen
// keyboard does not move it.
Item {
    id: root
    objectName: "assistantCharacter"

    required property AssistantCharacterPresenter presenter

    readonly property var standardCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
    readonly property real side: root.presenter.size * ScreenScale.widthFactor

    // The direction reaches the presenter whichever of the two comes last.
    function syncDirection() {
        if (root.presenter) root.presenter.setRightToLeft(root.LayoutMirroring.enabled)
    }
    Component.onCompleted: root.syncDirection()
    LayoutMirroring.onEnabledChanged: root.syncDirection()
    onPresenterChanged: root.syncDirection()

    // The figure's box: the page's width less 20 at each side, its top and
    // bottom margins from the state.
    Item {
        id: box
        objectName: "characterBox"
        x: root.presenter.marginSide * ScreenScale.widthFactor
        width: root.width - 2 * root.presenter.marginSide * ScreenScale.widthFactor
        y: root.presenter.marginTop * ScreenScale.heightFactor
        height: root.height - y - root.presenter.marginBottom * ScreenScale.heightFactor
        Behavior on y { NumberAnimation { duration: root.presenter.moveDurationMs; easing.type: Easing.BezierSpline; easing.bezierCurve: root.standardCurve } }
        Behavior on height { NumberAnimation { duration: root.presenter.moveDurationMs; easing.type: Easing.BezierSpline; easing.bezierCurve: root.standardCurve } }

        AnimatedSlideSwitcher {
            id: switcher
            objectName: "characterSwitcher"
            width: root.side
            height: root.side
            x: (root.presenter.alignX + 1) / 2 * (box.width - width)
            y: root.presenter.alignY === 0 ? (box.height - height) / 2 : box.height - height
            Behavior on x { NumberAnimation { duration: root.presenter.moveDurationMs; easing.type: Easing.BezierSpline; easing.bezierCurve: root.standardCurve } }
            Behavior on y { NumberAnimation { duration: root.presenter.moveDurationMs; easing.type: Easing.BezierSpline; easing.bezierCurve: root.standardCurve } }
            Behavior on width { NumberAnimation { duration: root.presenter.moveDurationMs; easing.type: Easing.BezierSpline; easing.bezierCurve: root.standardCurve } }
            Behavior on height { NumberAnimation { duration: root.presenter.moveDurationMs; easing.type: Easing.BezierSpline; easing.bezierCurve: root.standardCurve } }
            duration: root.presenter.switchDurationMs
            startOffset: Qt.point(0, 1)
            kind: root.presenter.shown ? "figure" : "empty"
            sourceComponent: root.presenter.shown ? figure : empty
        }
    }

    Component {
        id: empty
        Item {}
    }
    Component {
        id: figure
        AssistantCharacterCanvas {
            width: root.side
            height: root.side
            canvas: root.presenter.canvas
            slideY: root.presenter.slideY
            slideDurationMs: root.presenter.hideDurationMs
            onTapped: root.presenter.tap()
        }
    }
}
