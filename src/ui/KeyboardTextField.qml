import QtQuick
import Korvella

// A field whose text and selection belong to a TextFieldController: it shows
// them, caret and selection included, and takes no typing of its own, so the
// system keyboard never opens for it. A tap is reported through `tapped`.
TextInput {
    id: root
    objectName: "keyboardTextField"

    required property TextFieldController controller
    // The field's focus; without one the caret always shows.
    property TextFieldFocus focusState: null

    signal tapped()

    readOnly: true
    activeFocusOnPress: false
    selectByMouse: false
    cursorVisible: root.focusState === null || root.focusState.hasFocus
    text: root.controller.text
    color: AppTheme.onSurface
    selectionColor: AppTheme.primary
    selectedTextColor: AppTheme.onPrimary
    font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor

    function showSelection() {
        root.select(root.controller.selectionStart, root.controller.selectionEnd)
    }
    onTextChanged: root.showSelection()
    Connections {
        target: root.controller
        function onSelectionChanged() { root.showSelection() }
    }
    Component.onCompleted: root.showSelection()

    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
