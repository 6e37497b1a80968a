import QtQuick
import Korvella

// The AI text box: a field between a left and a right slot inside a glowing
// ring. Everything it shows comes from its holder: the slots' contents, the
// hint mode, the background, the ring's period and the duration text. The
// view only draws them, animates the typed-out prompts and passes the
// user's input back. The owner may put its own view into `leading`; it is
// shown when the holder's left slot says "leading".
AnimatedGradientBorder {
    id: root
    required property AiTextBoxCubit holder
    property Component leading: null
    // Time per typed character of a prompt, and the pause between prompts.
    property int typingIntervalMs: 50
    property int promptPauseMs: 500

    colors: ["#69F0AE", "#007AFF", "#69F0AE", "#007AFF", "#69F0AE", "#007AFF"]
    cornerRadius: 20
    rotationSeconds: root.holder.borderPeriodMs / 1000

    // The holder's focus is the field's: a request or a change moves it.
    readonly property bool holderFocus: root.holder.hasFocus
    onHolderFocusChanged: {
        if (root.holderFocus && !field.activeFocus) field.forceActiveFocus()
        else if (!root.holderFocus && field.activeFocus) field.focus = false
    }
    Component.onCompleted: root.holder.focusRequested.connect(() => field.forceActiveFocus())
    // The owner may have disposed of the holder already.
    Component.onDestruction: if (root.holder) root.holder.dispose()

    Rectangle {
        id: box
        objectName: "aiTextBoxBackground"
        height: Math.max(56 * ScreenScale.heightFactor, field.height + 24 * ScreenScale.heightFactor)
        radius: 20 * ScreenScale.widthFactor
        color: root.holder.backgroundColor
        Behavior on color { ColorAnimation { duration: 300 } }

        // Left slot: the duration, the cancel button, the owner's view or a
        // keyboard button; a change cross-fades.
        Item {
            id: left
            // Anchored, so that it moves to the right edge in right-to-left
            // layouts with the other slots.
            anchors.left: parent.left
            anchors.leftMargin: 8 * ScreenScale.widthFactor
            width: 64 * ScreenScale.widthFactor
            height: 40 * ScreenScale.heightFactor
            anchors.verticalCenter: parent.verticalCenter

            Text {
                objectName: "aiTextBoxDuration"
                anchors.centerIn: parent
                visible: opacity > 0
                opacity: root.holder.leftSlot === "duration" ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 300 } }
                text: root.holder.durationText
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                font.pixelSize: 14 * ScreenScale.fontFactor
            }
            SlotButton {
                objectName: "aiTextBoxCancel"
                shown: root.holder.leftSlot === "cancel"
                glyph: "\ue5cd"   // close
                onTapped: root.holder.cancelRecording()
            }
            SlotButton {
                objectName: "aiTextBoxKeyboardHide"
                shown: root.holder.leftSlot === "keyboardHide"
                glyph: "\ue31a"   // keyboard_hide
                onTapped: root.holder.onPressedKeyboardHide()
            }
            SlotButton {
                objectName: "aiTextBoxKeyboardShow"
                shown: root.holder.leftSlot === "keyboardShow"
                glyph: "\ue312"   // keyboard
                onTapped: root.holder.onPressedKeyboardShow()
            }
            // The owner's view, made with createObject: Qt 6.4's Loader makes
            // its item in a context of its own, which a component declared in
            // a file with bound components refuses.
            Item {
                id: leadingSlot
                objectName: "aiTextBoxLeading"
                anchors.centerIn: parent
                width: made ? made.width : 0
                height: made ? made.height : 0
                readonly property bool active: root.leading !== null && root.holder.leftSlot === "leading"
                property Component shownComponent: null
                property Item made: null
                visible: active
                function rebuild() {
                    const wanted = leadingSlot.active ? root.leading : null
                    if (wanted === leadingSlot.shownComponent)
                        return
                    if (leadingSlot.made !== null)
                        leadingSlot.made.destroy()
                    leadingSlot.made = wanted !== null ? wanted.createObject(leadingSlot) : null
                    leadingSlot.shownComponent = wanted
                }
                onActiveChanged: rebuild()
                Connections {
                    target: root
                    function onLeadingChanged() { leadingSlot.rebuild() }
                }
                Component.onCompleted: rebuild()
            }
        }

        // The field, with the hints and the level strip over it.
        Item {
            id: middle
            anchors.left: left.right
            anchors.right: right.left
            anchors.leftMargin: 8 * ScreenScale.widthFactor
            anchors.rightMargin: 8 * ScreenScale.widthFactor
            anchors.verticalCenter: parent.verticalCenter
            height: field.height

            TextEdit {
                id: field
                objectName: "aiTextBoxField"
                readonly property real lineHeight: fontMetrics.height
                width: parent.width
                height: Math.min(Math.max(contentHeight, lineHeight), 5 * lineHeight)
                clip: true
                visible: !root.holder.showsWaveForm
                color: "white"
                selectionColor: "#007AFF"
                horizontalAlignment: TextEdit.AlignHCenter
                verticalAlignment: TextEdit.AlignVCenter
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                font.pixelSize: 16 * ScreenScale.fontFactor
                inputMethodHints: Qt.ImhNoPredictiveText
                text: root.holder.text
                onTextChanged: if (text !== root.holder.text) root.holder.setText(text)
                onActiveFocusChanged: root.holder.setFocused(activeFocus)
                onCursorPositionChanged: if (activeFocus) root.holder.touchField()
                // The keyboard's action key sends; shift+return breaks the line.
                Keys.onReturnPressed: (event) => {
                    if (event.modifiers & Qt.ShiftModifier) { event.accepted = false; return }
                    root.holder.sendKey()
                }
                Keys.onEnterPressed: root.holder.sendKey()
                FontMetrics { id: fontMetrics; font: field.font }
            }

            Text {
                id: hint
                objectName: "aiTextBoxHint"
                anchors.fill: field
                visible: root.holder.hintMode !== "none"
                enabled: false
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: "white"
                opacity: 0.54
                font: field.font
                text: root.holder.hintMode === "static" ? root.holder.hintText : typer.shown
            }

            // Types the example prompts out one after another, for ever.
            Timer {
                id: typer
                property int prompt: 0
                property int typed: 0
                readonly property string current: root.holder.exampleHints.length > 0
                    ? root.holder.exampleHints[prompt % root.holder.exampleHints.length] : ""
                readonly property string shown: current.substring(0, typed)
                running: root.holder.hintMode === "prompts"
                repeat: true
                interval: typed >= current.length ? root.promptPauseMs : root.typingIntervalMs
                onTriggered: {
                    if (typed >= current.length) {
                        prompt = (prompt + 1) % Math.max(1, root.holder.exampleHints.length)
                        typed = 0
                    } else {
                        typed += 1
                    }
                }
                onRunningChanged: if (running) { prompt = 0; typed = 0 }
            }

            AnimatedWaveForm {
                objectName: "aiTextBoxWaveForm"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                visible: root.holder.showsWaveForm
                levels: root.holder.levels
            }
        }

        // Right slot: stop, send, the microphone or nothing.
        Item {
            id: right
            anchors.right: parent.right
            anchors.rightMargin: 8 * ScreenScale.widthFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 40 * ScreenScale.widthFactor
            height: 40 * ScreenScale.widthFactor

            SlotButton {
                objectName: "aiTextBoxStop"
                shown: root.holder.rightSlot === "stop"
                glyph: "\ue047"   // stop
                onTapped: root.holder.pressStop()
            }
            SlotButton {
                objectName: "aiTextBoxSend"
                shown: root.holder.rightSlot === "send"
                glyph: "\ue163"   // send
                onTapped: root.holder.submitRecording()
            }
            SlotButton {
                objectName: "aiTextBoxMicrophone"
                shown: root.holder.rightSlot === "microphone"
                glyph: "\ue029"   // mic
                square: "#007AFF"
                onTapped: root.holder.pressMicrophone()
            }
        }
    }

    component SlotButton: Rectangle {
        id: button
        property bool shown: false
        property string glyph: ""
        property color square: "transparent"
        signal tapped()
        anchors.centerIn: parent
        width: 36 * ScreenScale.widthFactor
        height: 36 * ScreenScale.widthFactor
        radius: 8 * ScreenScale.widthFactor
        color: square
        visible: opacity > 0
        opacity: shown ? 1 : 0
        enabled: shown
        Behavior on opacity { NumberAnimation { duration: 300 } }
        Text {
            anchors.centerIn: parent
            text: button.glyph
            textFormat: Text.PlainText
            color: "white"
            font.family: "Material Icons"
            font.pixelSize: 22 * ScreenScale.fontFactor
        }
        TapHandler { onTapped: button.tapped() }
    }
}
