import QtQuick
import QtQuick.Shapes
import Korvella

// What the coach asks right now, bottom to top: the current input's
// background, the column of inputs (faded at its ends and folded through the
// genie effect while inputs change), the Next button, the back button and the
// loading ring of a guided flow. Every rule comes from the presenter; the
// feed takes touches only while it shows an input, so the answer feed below
// stays usable otherwise.
Item {
    id: root
    objectName: "inputFeed"

    required property InputFeedPresenter presenter
    required property AssistantCubit coach
    property CoachViewRegistry registry: null
    property AiTextBoxMaker textBoxMaker: null
    property AnswerSheets sheets: null
    property real topInset: 0

    enabled: root.presenter.touchesEnabled
    // A finger (or the mouse button) down anywhere on the feed, watched
    // without taking it from the inputs: the watcher lies above them, and a
    // point handler's passive grab leaves the press to the items below.
    Item {
        anchors.fill: parent
        z: 100
        PointHandler {
            id: touch
            acceptedButtons: Qt.AllButtons
        }
    }
    readonly property var standardCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
    readonly property real heightFactor: ScreenScale.heightFactor
    // The gap kept between the inputs' last drawn row and the Next button.
    readonly property real nextClearance: 12 * ScreenScale.heightFactor

    // A loader places the feed in its mirrored parent before it hands the
    // presenter over: the inputs go to it once it is there.
    function syncInputs() {
        if (!root.presenter) return
        root.presenter.setTopInset(root.topInset)
        root.presenter.setHeightFactor(root.heightFactor)
        root.presenter.setRightToLeft(root.LayoutMirroring.enabled)
    }
    Component.onCompleted: root.syncInputs()
    onTopInsetChanged: root.syncInputs()
    onHeightFactorChanged: root.syncInputs()
    LayoutMirroring.onEnabledChanged: root.syncInputs()
    onPresenterChanged: root.syncInputs()

    // 1. The current input's background: no touches, faded out while inputs change.
    CoachViewHost {
        objectName: "inputFeedBackground"
        anchors.fill: parent
        enabled: false
        coach: root.coach
        registry: root.registry
        viewName: root.registry !== null ? root.presenter.backgroundView : ""
        opacity: root.presenter.backgroundOpacity
        Behavior on opacity { NumberAnimation { duration: 600 } }
    }

    // 2. The column of inputs, always scrollable, drawn through the fade and the genie effect.
    InputColumnFade {
        id: columnArea
        anchors.fill: parent
        fadeInUntil: root.presenter.maskTop
        fadeOutFrom: root.presenter.maskFadeStart
        goneAt: root.presenter.maskFadeEnd
        Flickable {
            id: column
            objectName: "inputColumn"
            anchors.fill: parent
            contentWidth: width
            // One more than the height: the column scrolls even when its content fits.
            contentHeight: Math.max(height + 1, entries.height)
            boundsBehavior: Flickable.DragAndOvershootBounds
            Column {
                id: entries
                width: column.width
                Item { width: 1; height: root.presenter.topSpace }
                // The entries read the feed's ids, which qmllint cannot follow into a delegate.
                // qmllint disable unqualified
                Repeater {
                    model: root.coach.inputFeed
                    delegate: Loader {
                        id: entry
                        required property string itemKey
                        required property string kind
                        required property string view
                        required property string text
                        required property var parameters
                        width: entries.width
                        sourceComponent: entry.kind === "buttons" ? buttonsInput
                                         : entry.kind === "custom" ? customInput
                                         : entry.kind === "display" ? displayInput
                                         : entry.kind === "chat" && !root.presenter.hidesChat ? chatInput
                                         : null
                        Component {
                            id: buttonsInput
                            AssistantStreamButtonsView {
                                width: entry.width
                                coach: root.coach
                                itemKey: entry.itemKey
                            }
                        }
                        Component {
                            id: customInput
                            AssistantStreamCustomInputView {
                                width: entry.width
                                text: entry.text
                                coach: root.coach
                                registry: root.registry
                                itemKey: entry.itemKey
                                viewName: entry.view
                                parameters: entry.parameters ?? ({})
                            }
                        }
                        Component {
                            id: chatInput
                            AssistantStreamChatInputView {
                                width: entry.width
                                coach: root.coach
                                itemKey: entry.itemKey
                                textBoxMaker: root.textBoxMaker
                                sheets: root.sheets
                            }
                        }
                        Component {
                            id: displayInput
                            AssistantStreamDisplayInputView {
                                width: entry.width
                                text: entry.text
                                coach: root.coach
                                registry: root.registry
                                itemKey: entry.itemKey
                                viewName: entry.view
                                parameters: entry.parameters ?? ({})
                            }
                        }
                    }
                }
                // qmllint enable unqualified
                // Room to lift the inputs above Next while it shows.
                Item {
                    width: 1
                    height: root.presenter.nextShown && root.presenter.liftsAboveNext
                            ? Math.max(root.presenter.bottomSpace, root.height - nextArea.y + root.nextClearance)
                            : root.presenter.bottomSpace
                }
            }
            NumberAnimation {
                id: scroll
                target: column
                property: "contentY"
                easing.type: Easing.OutCubic
            }
            function scrollTo(offset, durationMs) {
                scroll.stop()
                scroll.to = Math.max(0, Math.min(offset, column.contentHeight - column.height))
                scroll.duration = durationMs
                scroll.start()
            }
        }
        Connections {
            target: root.presenter as QtObject
            function onScrollRequested(offset, durationMs) { column.scrollTo(offset, durationMs) }
            function onNextShownChanged() { if (root.presenter.nextShown) keepClear.restart() }
        }
        // When Next comes on the tour, what its screen draws is lifted above it: the
        // column scrolls by as much as its last drawn row lies below the
        // button's top (less a small gap), and no further. Not under a
        // finger: a screen the user is drawing on or dragging stays put
        // until the finger lifts.
        DrawnExtent { id: drawn }
        Timer {
            id: keepClear
            interval: 50
            property bool waiting: false
            onTriggered: {
                if (!root.presenter.nextShown || !root.presenter.liftsAboveNext) return
                keepClear.waiting = touch.active
                if (keepClear.waiting) return
                const bottom = drawn.lowestDrawn(entries, root)
                const limit = nextArea.y - root.nextClearance
                if (bottom > limit) column.scrollTo(column.contentY + bottom - limit, 400)
            }
        }
        Connections {
            target: touch
            function onActiveChanged() { if (!touch.active && keepClear.waiting) keepClear.restart() }
        }
    }
    AnimatedGenieDistortion {
        objectName: "inputGenie"
        child: columnArea
        target: root.presenter.genieAmount
    }

    // 3. The Next button: 20 from each side, 150 of space below it.
    Item {
        id: nextArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 150 * ScreenScale.heightFactor
        height: nextButton.height
        ActionButton {
            id: nextButton
            objectName: "inputNextButton"
            x: 20 * ScreenScale.widthFactor
            width: parent.width - 40 * ScreenScale.widthFactor
            title: root.presenter.nextText
            color: "#007AFF"
            visible: opacity > 0
            enabled: root.presenter.nextShown
            opacity: root.presenter.nextShown ? 1 : 0
            scale: root.presenter.nextShown ? 1 : 0.6
            transform: Translate {
                y: root.presenter.nextShown ? 0 : 2 * nextButton.height
                Behavior on y { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
            }
            Behavior on opacity { NumberAnimation { duration: 400 } }
            Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
            onClicked: root.presenter.pressNext()
        }
    }

    // 4. The back button: the bottom leading corner, sliding in from beyond the edge.
    Item {
        anchors.left: parent.left
        anchors.leftMargin: 20 * ScreenScale.widthFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 50 * ScreenScale.heightFactor
        width: backButton.width
        height: backButton.height
        clip: true
        CustomNavigationButton {
            id: backButton
            objectName: "inputBackButton"
            icon: root.presenter.backIcon
            backgroundColor: Qt.rgba(0x2D / 255, 0x2D / 255, 0x68 / 255, 0.8)
            borderColor: Qt.rgba(1, 1, 1, 0.15)
            enabled: root.presenter.backShown
            x: root.presenter.backShown ? 0 : -(backButton.width + 20 * ScreenScale.widthFactor)
            Behavior on x { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
            onClicked: root.presenter.pressBack()
        }
    }

    // 5. The loading ring, filling towards the coach's progress.
    Item {
        id: ring
        objectName: "inputLoadingRing"
        readonly property real radius: 120 * ScreenScale.widthFactor
        readonly property real lineWidth: 12.5 * ScreenScale.widthFactor
        property real shown: root.presenter.ringProgress
        Behavior on shown { NumberAnimation { duration: 7000 } }
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -15 * ScreenScale.heightFactor
        width: 2 * ring.radius + ring.lineWidth
        height: width
        visible: ring.scale > 0
        scale: root.presenter.ringShown ? 1 : 0
        Behavior on scale {
            NumberAnimation { duration: 600; easing.type: Easing.InOutCubic }
        }
        Shape {
            anchors.fill: parent
            layer.enabled: true
            layer.samples: 4
            ShapePath {
                strokeColor: "#1E213E"
                strokeWidth: ring.lineWidth
                fillColor: "transparent"
                PathAngleArc {
                    centerX: ring.width / 2
                    centerY: ring.height / 2
                    radiusX: ring.radius
                    radiusY: ring.radius
                    startAngle: 0
                    sweepAngle: 360
                }
            }
            ShapePath {
                strokeColor: "#007AFF"
                strokeWidth: ring.lineWidth
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: ring.width / 2
                    centerY: ring.height / 2
                    radiusX: ring.radius
                    radiusY: ring.radius
                    startAngle: -90
                    sweepAngle: 360 * ring.shown
                }
            }
        }
    }
}
