pragma ComponentBehavior: Bound

import QtQuick
import Korvella

// A text input item shown as the coach's AI text box: the box is made once,
// when the view is first shown, from the configuration given then; the
// leading control follows every rebuild. What the box sends comes back as
// `submitted(text, isAudio)`.
AssistantStreamHolder {
    id: root
    objectName: "textInputView"

    property AiTextBoxMaker maker: null
    property string placeholder: ""
    property var hintTexts: []
    property var autofillHints: []
    property bool allowVoiceInput: true
    property bool isLastIndex: true
    property bool autofocus: false
    property Component leading: null
    readonly property TextInputBox input: input

    signal submitted(string text, bool isAudio)

    TextInputBox {
        id: input
        maker: root.maker
        placeholder: root.placeholder
        hintTexts: root.hintTexts
        autofillHints: root.autofillHints
        allowVoiceInput: root.allowVoiceInput
        isLastIndex: root.isLastIndex
        autofocus: root.autofocus
        hasLeading: root.leading !== null
        onSubmitted: (text, isAudio) => root.submitted(text, isAudio)
    }
    Component.onCompleted: input.open()

    Loader {
        id: boxLoader
        objectName: "textInputBox"
        width: root.width
        function show() {
            if (input.box !== null && boxLoader.status === Loader.Null)
                boxLoader.setSource("qrc:/qt/qml/Korvella/ui/ai_text_box/AITextBox.qml",
                                    { "holder": input.box, "leading": root.leading })
        }
        Connections {
            target: input
            function onBoxChanged() { boxLoader.show() }
        }
        Component.onCompleted: boxLoader.show()
    }
    // The leading control follows every rebuild.
    Binding {
        target: boxLoader.item
        property: "leading"
        value: root.leading
        when: boxLoader.status === Loader.Ready
    }
}
