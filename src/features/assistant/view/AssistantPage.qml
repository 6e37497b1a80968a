pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The coach's layer of the app frame: seven layers, bottom to top, each
// following the coach's newest state through the page presenter: the blur,
// the answer feed, the plan-building animation, the input feed, the top bar,
// the character and the history button. The feeds and the plan-building
// animation are slots their own views fill; the page gives each its rule.
Item {
    id: root
    objectName: "assistantPage"

    required property AssistantCubit coach
    required property AssistantPagePresenter presenter
    required property CoachViewRegistry registry
    required property AssistantCharacterPresenter character
    // Opens the conversation history (null: the button is shown disabled).
    property CoachHistoryLauncher history: null
    // The answer feed's presenter and its helpers (no presenter: no feed).
    property AnswerFeedPresenter feed: null
    property AnswerSheets sheets: null
    property MarkdownLinkOpener linkOpener: null
    property RetakePhotoActions retake: null
    property AiTextBoxMaker textBoxMaker: null
    // The input feed's presenter (none: no input feed).
    property InputFeedPresenter inputs: null
    // What the plan-building slot shows while the plans are built (none: the slot stays empty).
    property PlanBuildingHost planBuilding: null
    // The item the blur shows blurred: the frame's routed content.
    property Item blurSource: null
    // The safe-area insets (the desktop has none).
    property real topInset: 0
    property real bottomInset: 0

    readonly property var standardCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]

    // The private history button: the way into past conversations on a fresh, empty chat.
    component HistoryButton: Item {
        id: button
        required property AssistantPagePresenter presenter
        signal tapped()
        width: 44 * ScreenScale.widthFactor
        height: width
        opacity: button.presenter.historyVisible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 400 } }
        transform: Translate {
            x: button.presenter.historyOffsetX * button.width
            Behavior on x { NumberAnimation { duration: 600; easing.type: Easing.BezierSpline; easing.bezierCurve: root.standardCurve } }
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.rgba(0x2D / 255, 0x2D / 255, 0x68 / 255, 0.8)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.15)
        }
        Text {
            anchors.centerIn: parent
            text: button.presenter.historyIcon.glyph
            font.family: button.presenter.historyIcon.family
            font.weight: button.presenter.historyIcon.weight
            font.pixelSize: 24 * ScreenScale.fontFactor
            color: Qt.rgba(1, 1, 1, 0.7)
            textFormat: Text.PlainText
        }
        TapHandler {
            enabled: button.enabled
            onTapped: button.tapped()
        }
    }

    Component.onCompleted: {
        root.presenter.setRightToLeft(root.LayoutMirroring.enabled)
        root.syncFeedInset()
        feedLoader.reload()
        inputsLoader.reload()
        planLoader.reload()
    }
    onInputsChanged: inputsLoader.reload()
    onPlanBuildingChanged: planLoader.reload()
    function syncFeedInset() {
        if (root.feed !== null)
            root.feed.setTopInset(root.topInset)
    }
    onTopInsetChanged: root.syncFeedInset()
    onFeedChanged: {
        root.syncFeedInset()
        feedLoader.reload()
    }
    // A loader places the page in its mirrored parent before it hands the
    // presenter over: the direction goes to whichever comes last.
    function syncDirection() {
        if (root.presenter) root.presenter.setRightToLeft(root.LayoutMirroring.enabled)
    }
    LayoutMirroring.onEnabledChanged: root.syncDirection()
    onPresenterChanged: root.syncDirection()

    // 1. The blur over the app under the coach.
    BlurOverlay {
        anchors.fill: parent
        source: root.blurSource
        sigma: root.presenter.blurSigma
        baseColor: root.Window.window ? root.Window.window.color : "transparent"
    }
    // 2. The answer feed's slot.
    Item {
        objectName: "answerFeedSlot"
        anchors.fill: parent
        // Made with its inputs once they are all there (the feed's
        // presenter and helpers are made once, with the coach).
        Loader {
            id: feedLoader
            objectName: "answerFeedLoader"
            anchors.fill: parent
            function reload() {
                if (root.feed === null) {
                    feedLoader.source = ""
                    return
                }
                feedLoader.setSource(Qt.resolvedUrl("feed/AssistantAnswerFeed.qml"), {
                    presenter: root.feed,
                    coach: root.coach,
                    registry: root.registry,
                    sheets: root.sheets,
                    linkOpener: root.linkOpener,
                    retake: root.retake,
                    textBoxMaker: root.textBoxMaker
                })
            }
        }
    }
    // 3. The plan-building animation's slot: one animation for each
    // building, made with its model and gone with it.
    Item {
        objectName: "planBuildingSlot"
        anchors.fill: parent
        visible: root.presenter.showsPlanBuilding
        Loader {
            id: planLoader
            objectName: "planBuildingLoader"
            anchors.fill: parent
            function reload() {
                const model = root.planBuilding !== null ? root.planBuilding.model : null
                if (model === null) {
                    planLoader.source = ""
                    return
                }
                planLoader.setSource(Qt.resolvedUrl("feed/answer/onboarding_input_widgets/OnboardingLoadingAnimation.qml"),
                                     { model: model })
            }
        }
        Connections {
            target: root.planBuilding
            function onModelChanged() { planLoader.reload() }
        }
    }
    // 4. The input feed's slot (empty in the conversational onboarding).
    Item {
        objectName: "inputFeedSlot"
        anchors.fill: parent
        visible: root.presenter.showsInputFeed
        // Made with its inputs once they are all there, as the answer feed.
        Loader {
            id: inputsLoader
            objectName: "inputFeedLoader"
            anchors.fill: parent
            function reload() {
                if (root.inputs === null) {
                    inputsLoader.source = ""
                    return
                }
                inputsLoader.setSource(Qt.resolvedUrl("feed/AssistantInputFeed.qml"), {
                    presenter: root.inputs,
                    coach: root.coach,
                    registry: root.registry,
                    textBoxMaker: root.textBoxMaker,
                    sheets: root.sheets,
                    topInset: root.topInset
                })
            }
        }
        Binding {
            target: inputsLoader.item
            property: "topInset"
            value: root.topInset
            when: inputsLoader.status === Loader.Ready
        }
    }
    // 5. The top bar.
    AssistantTopBar {
        anchors.left: parent.left
        anchors.right: parent.right
        presenter: root.presenter
        topInset: root.topInset
        onCloseTapped: root.coach.deactivate()
        onSupportTapped: root.presenter.askSupport()
    }
    // 6. The character.
    AssistantCharacter {
        anchors.fill: parent
        presenter: root.character
    }
    // 7. The history button: 20 from the left edge (left in every text direction).
    HistoryButton {
        objectName: "historyButton"
        presenter: root.presenter
        LayoutMirroring.enabled: false
        anchors.left: parent.left
        anchors.leftMargin: 20 * ScreenScale.widthFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.bottomInset + 20 * ScreenScale.heightFactor
        enabled: root.presenter.historyVisible && root.history !== null
        onTapped: root.history.open()
    }
}
