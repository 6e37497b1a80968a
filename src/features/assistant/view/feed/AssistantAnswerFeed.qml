pragma ComponentBehavior: Bound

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
    // The views of the answers the text answer view does not draw, by name.
    property CoachViewRegistry registry: null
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
        // The bands above and below the answers; short content stands at the
        // bottom (taken after the layout settles).
        bottomMargin: root.presenter.bottomBand
        Binding on topMargin {
            value: Math.max(root.presenter.topBand,
                            transcript.height - transcript.contentHeight - root.presenter.bottomBand)
            delayed: true
        }
        delegate: AssistantStreamAnswerView {
            id: answer
            width: transcript.width
            feed: root.coach.answerFeed
            coach: root.coach
            registry: root.registry
            sheets: root.sheets
            linkOpener: root.linkOpener
            retake: root.retake
            onHeightChanged: if (answer.height > 0) root.presenter.reportItemHeight(answer.itemKey, answer.height)
            Component.onDestruction: root.presenter.reportItemHeight(answer.itemKey, 0)
        }

        // Offset from the newest end, as the coach measures it.
        readonly property real newestY: originY + contentHeight + bottomMargin - height
        readonly property real maxScrollExtent: Math.max(0, contentHeight - height + topMargin + bottomMargin)
        // The offset asked for: the newest end (0) is taken again once the
        // animation ends, as the rows measured on the way move it.
        property real pendingOffset: -1
        // An offset asked for while the transcript was hidden (the coach
        // away) or empty: taken as soon as it is shown with its rows.
        property real deferredOffset: -1
        function scrollTo(offset, durationMs, curve) {
            if (!visible || contentHeight <= 0) {
                deferredOffset = offset
                return
            }
            deferredOffset = -1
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
                if (transcript.pendingOffset === 0) {
                    // Lays the last rows out where they really end, then
                    // adds the bottom band that positionViewAtEnd leaves out.
                    transcript.positionViewAtEnd()
                    transcript.contentY = transcript.newestY
                }
                transcript.pendingOffset = -1
            }
        }
        function takeDeferredOffset() {
            if (deferredOffset < 0 || !visible || contentHeight <= 0)
                return
            const offset = deferredOffset
            deferredOffset = -1
            if (offset === 0)
                positionViewAtEnd()
            contentY = Math.max(originY - topMargin, newestY - offset)
        }
        function report() {
            root.presenter.reportGeometry(visible && root.presenter.transcriptVisible, height, maxScrollExtent)
        }
        onHeightChanged: report()
        onVisibleChanged: {
            report()
            takeDeferredOffset()
        }
        onContentHeightChanged: takeDeferredOffset()
        onMaxScrollExtentChanged: report()
        Component.onCompleted: report()
    }
    Connections {
        target: root.presenter as QtObject
        function onScrollRequested(offset, durationMs, curve) {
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
                height: root.presenter.fieldShown ? field.fieldHeight : 0
                clip: true
                Behavior on height { NumberAnimation { duration: 400 } }
                Repeater {
                    id: field
                    objectName: "answerField"
                    // A new identity: a fresh, empty box.
                    model: root.presenter.fieldIdentity === "" ? [] : [root.presenter.fieldIdentity]
                    readonly property real fieldHeight: count > 0 && itemAt(0) ? itemAt(0).implicitHeight : 0
                    delegate: AssistantStreamTextInputView {
                        required property string modelData
                        width: fieldBox.width
                        enabled: root.presenter.fieldEnabled
                        opacity: enabled ? 1 : 0.5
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
}
