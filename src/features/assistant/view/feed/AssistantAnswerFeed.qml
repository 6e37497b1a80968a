import QtQuick
import QtQuick.Controls
import Korvella

// The coach's transcript layer: the backdrop, the answers (laid out from the
// bottom: offset 0 is the newest end), and the bottom area with the
// suggestion chips and the text field, lifted by the keyboard. Every rule
// comes from the presenter; the coach drives the scrolling.
Item {
    id: root
    objectName: "answerFeed"

    required property AnswerFeedPresenter presenter
    required property AssistantCubit coach
    property AnswerSheets sheets: null
    property MarkdownLinkOpener linkOpener: null
    property RetakePhotoActions retake: null
    property AiTextBoxMaker textBoxMaker: null
    readonly property ListView transcript: transcript

    KeyboardAvoidance {
        id: keyboard
        screenHeight: root.height
    }
    Component.onCompleted: root.syncInputs()
    function syncInputs() {
        root.presenter.setKeyboardInset(keyboard.keyboardInset)
        root.presenter.setHeightFactor(root.heightFactor)
    }
    Connections {
        target: keyboard
        function onLiftChanged() { root.syncInputs() }
    }
    readonly property real heightFactor: ScreenScale.heightFactor
    onHeightFactorChanged: root.syncInputs()

    // 1. The backdrop: swallows touches only while the coach is open.
    Rectangle {
        objectName: "answerFeedBackdrop"
        anchors.fill: parent
        color: "#1E213E"
        opacity: root.presenter.backdropOpacity
        Behavior on opacity { NumberAnimation { duration: 400 } }
        MouseArea {
            anchors.fill: parent
            enabled: root.presenter.backdropBlocksTouches
        }
    }

    // 2. The transcript.
    ListView {
        id: transcript
        objectName: "answerTranscript"
        anchors.fill: parent
        visible: opacity > 0
        opacity: root.presenter.transcriptVisible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 400 } }
        model: root.coach.answerFeed
        cacheBuffer: 400
        boundsBehavior: Flickable.DragAndOvershootBounds
        // Short content stands at the bottom (taken after the layout settles).
        Binding on topMargin {
            value: Math.max(0, transcript.height - transcript.contentHeight)
            delayed: true
        }
        header: Item {
            width: transcript.width
            height: root.presenter.topBand
        }
        footer: Item {
            width: transcript.width
            height: root.presenter.bottomBand
        }
        delegate: AssistantStreamAnswerView {
            id: answer
            width: ListView.view.width
            feed: root.coach.answerFeed
            sheets: root.sheets
            linkOpener: root.linkOpener
            retake: root.retake
            onHeightChanged: if (height > 0) root.coach.reportItemHeight(itemKey, height)
            Component.onDestruction: root.coach.reportItemHeight(itemKey, 0)
        }

        // Offset from the newest end, as the coach measures it.
        readonly property real newestY: originY + contentHeight + bottomMargin - height
        readonly property real maxScrollExtent: Math.max(0, contentHeight - height + topMargin)
        // The offset asked for: the newest end (0) is taken again once the
        // animation ends, as the rows measured on the way move it.
        property real pendingOffset: -1
        function scrollTo(offset, durationMs, curve) {
            if (!visible || contentHeight <= 0)
                return
            scroll.stop()
            pendingOffset = offset
            scroll.to = Math.max(originY - topMargin, newestY - offset)
            scroll.duration = durationMs
            scroll.easing.type = curve === "easeOutCubic" ? Easing.OutCubic : Easing.OutQuad
            scroll.start()
        }
        NumberAnimation {
            id: scroll
            target: transcript
            property: "contentY"
            onFinished: {
                if (transcript.pendingOffset === 0)
                    transcript.positionViewAtEnd()
                transcript.pendingOffset = -1
            }
        }
        function report() {
            root.coach.reportAnswerFeedGeometry(visible && root.presenter.transcriptVisible, height, maxScrollExtent)
        }
        onHeightChanged: report()
        onVisibleChanged: report()
        onMaxScrollExtentChanged: report()
        Component.onCompleted: report()
    }
    Connections {
        target: root.coach
        function onAnswerFeedScrollRequested(offset, durationMs, curve) {
            transcript.scrollTo(offset, durationMs, curve)
        }
    }

    // 3. The bottom area.
    Item {
        id: bottomArea
        objectName: "answerFeedBottom"
        width: root.width
        height: column.height + 16 * ScreenScale.heightFactor
        y: root.height - height - root.presenter.keyboardHeight
        clip: true

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.rgba(0x1E / 255, 0x21 / 255, 0x3E / 255, 0) }
                GradientStop { position: 0.25; color: Qt.rgba(0x1E / 255, 0x21 / 255, 0x3E / 255, 0.85) }
                GradientStop { position: 1.0; color: "#1E213E" }
            }
            visible: root.presenter.active
        }

        Column {
            id: column
            width: parent.width
            y: 8 * ScreenScale.heightFactor
            spacing: 8 * ScreenScale.heightFactor

            Item {
                id: chipsBox
                objectName: "suggestionChipsBox"
                width: parent.width
                height: chips.count > 0 && root.presenter.showChips ? 38 * ScreenScale.heightFactor : 0
                clip: true
                Behavior on height { NumberAnimation { duration: 300 } }
                SuggestionChips {
                    id: chips
                    width: parent.width
                    y: root.presenter.showChips ? 0 : height / 2
                    opacity: root.presenter.showChips ? 1 : 0
                    Behavior on y { NumberAnimation { duration: 300 } }
                    Behavior on opacity { NumberAnimation { duration: 300 } }
                    model: root.presenter.chips
                    onTapped: text => root.presenter.tapChip(text)
                }
            }

            Item {
                id: fieldBox
                objectName: "answerFieldBox"
                width: parent.width
                height: root.presenter.fieldShown ? field.implicitHeight : 0
                clip: true
                Behavior on height { NumberAnimation { duration: 400 } }
                Loader {
                    id: field
                    objectName: "answerField"
                    width: parent.width
                    // A new identity: a fresh, empty box.
                    property string identity: root.presenter.fieldIdentity
                    onIdentityChanged: { field.active = false; field.active = identity !== "" }
                    active: identity !== ""
                    enabled: root.presenter.fieldEnabled
                    opacity: enabled ? 1 : 0.5
                    sourceComponent: AssistantStreamTextInputView {
                        width: field.width
                        maker: root.textBoxMaker
                        placeholder: root.presenter.fieldPlaceholder
                        autofillHints: root.presenter.fieldAutofill
                        allowVoiceInput: root.presenter.fieldVoice
                        autofocus: root.presenter.fieldAutofocus
                        isLastIndex: true
                        onSubmitted: (text, isAudio) => root.presenter.send(text, isAudio)
                    }
                }
            }
        }
    }

    // The chips: one scrolling row of pills, nothing for an empty list.
    component SuggestionChips: ListView {
        id: list
        objectName: "suggestionChips"
        signal tapped(string text)
        height: 38 * ScreenScale.heightFactor
        orientation: ListView.Horizontal
        spacing: 8 * ScreenScale.widthFactor
        leftMargin: 16 * ScreenScale.widthFactor
        rightMargin: 16 * ScreenScale.widthFactor
        boundsBehavior: Flickable.StopAtBounds
        delegate: Component {
            AbstractButton {
                id: chip
                objectName: "suggestionChip"
                required property var modelData
                readonly property string chipText: modelData.text
                enabled: modelData.enabled
                opacity: enabled ? 1 : 0.5
                height: list.height
                leftPadding: 14 * ScreenScale.widthFactor
                rightPadding: 14 * ScreenScale.widthFactor
                topPadding: 8 * ScreenScale.heightFactor
                bottomPadding: 8 * ScreenScale.heightFactor
                contentItem: Text {
                    text: chip.chipText
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.9)
                    font.pixelSize: 12 * ScreenScale.fontFactor
                    font.weight: Font.Medium
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 19 * ScreenScale.radiusFactor
                    color: Qt.rgba(0x2D / 255, 0x2D / 255, 0x68 / 255, 0.8)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.12)
                }
                onClicked: list.tapped(chip.chipText)
            }
        }
    }
}
