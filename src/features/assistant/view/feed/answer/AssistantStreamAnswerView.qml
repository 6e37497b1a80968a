pragma ComponentBehavior: Bound

import QtQuick
import Korvella

// One answer of the transcript: the user's bubble (a long press opens the
// edit or the rewind sheet) and below it the coach's side chosen by the
// item's class. It fades in and rises from 8 below when first shown.
Column {
    id: root
    objectName: "answerView"

    required property string itemKey
    required property string view
    required property RichCardPresenter card
    required property var parameters
    property AssistantFeedModel feed: null
    // The other classes' views come by name through these (none: not shown).
    property AssistantCubit coach: null
    property CoachViewRegistry registry: null
    property AnswerSheets sheets: null
    property MarkdownLinkOpener linkOpener: null
    property RetakePhotoActions retake: null
    readonly property AnswerViewPresenter presenter: AnswerViewPresenter {
        feed: root.feed
        itemKey: root.itemKey
    }

    topPadding: 12 * ScreenScale.heightFactor
    opacity: 0
    transform: Translate { id: rise; y: 8 }
    ParallelAnimation {
        running: true
        NumberAnimation { target: root; property: "opacity"; to: 1; duration: 400 }
        NumberAnimation { target: rise; property: "y"; to: 0; duration: 400; easing.type: Easing.OutCubic }
    }

    AnswerBubble {
        id: userBubble
        objectName: "userBubble"
        visible: root.presenter.showsBubble
        height: visible ? implicitHeight : 0
        availableWidth: root.width
        isUser: true
        pressable: root.presenter.showsBubble && root.sheets !== null
        onLongPressed: root.sheets.longPress(root.itemKey)
        Text {
            objectName: "userBubbleText"
            width: Math.min(implicitWidth, userBubble.maxContentWidth)
            text: root.presenter.displayQuestion
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "#FFFFFF"
            font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
            font.weight: Font.Medium
        }
    }

    // The coach's side. The text answer is drawn here, with the feed's
    // helpers; the other classes' views are hosted by name. Only the side
    // the row shows is made (a Repeater of one or none): rows are made on
    // the way to the frame that shows an answer.
    Repeater {
        model: root.presenter.coachView === "AssistantStreamTextAnswerView" ? 1 : 0
        delegate: AssistantStreamTextAnswerView {
            objectName: "coachSide"
            width: root.width
            feed: root.feed
            itemKey: root.itemKey
            card: root.card
            linkOpener: root.linkOpener
            retake: root.retake
        }
    }
    // An onboarding step's controls and cards: drawn here around the step's
    // own view (the row's view name, with the row's parameters), hosted by
    // name inside them.
    Repeater {
        model: root.presenter.coachView === "OnboardingInputView" && root.coach !== null && root.registry !== null ? 1 : 0
        delegate: OnboardingInputView {
            width: root.width
            height: implicitHeight
            coach: root.coach
            registry: root.registry
            itemKey: root.itemKey
            viewName: root.view
            parameters: root.parameters ?? ({})
        }
    }
    Repeater {
        model: root.presenter.coachView === "OnboardingCardView" && root.coach !== null && root.registry !== null ? 1 : 0
        delegate: OnboardingCardView {
            width: root.width
            height: implicitHeight
            coach: root.coach
            registry: root.registry
            itemKey: root.itemKey
            viewName: root.view
            parameters: root.parameters ?? ({})
        }
    }
    CoachViewHost {
        objectName: "coachSideHosted"
        readonly property bool hosted: root.presenter.coachView !== ""
                                       && root.presenter.coachView !== "AssistantStreamTextAnswerView"
                                       && root.presenter.coachView !== "OnboardingInputView"
                                       && root.presenter.coachView !== "OnboardingCardView"
        visible: hosted
        width: root.width
        height: visible ? implicitHeight : 0
        coach: root.coach
        registry: root.registry
        itemKey: root.itemKey
        viewName: hosted && root.coach !== null && root.registry !== null ? root.presenter.coachView : ""
        parameters: root.parameters ?? ({})
    }
}
