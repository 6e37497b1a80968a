pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Korvella

// The chat input bar of a chat input item: the coach's bubble, the attached
// photo's thumbnail, the text box (with the paper clip in chat mode) and,
// in chat mode, the suggestion chips ending in the supported-actions
// button. Every rule comes from the model, which finds the item by its key.
AssistantStreamHolder {
    id: root
    objectName: "chatInputView"

    required property AssistantCubit coach
    required property string itemKey
    property AiTextBoxMaker textBoxMaker: null
    property AnswerSheets sheets: null

    readonly property ChatInputModel model: ChatInputModel {
        coach: root.coach
        itemKey: root.itemKey
        sheets: root.sheets
    }
    Component.onDestruction: root.model.viewClosed()

    function openAttachSheet() {
        if (textView.input.box !== null)
            textView.input.box.setFocused(false)
        attachSheet.open()
    }

    Column {
        width: root.width
        spacing: 10 * ScreenScale.heightFactor

        AssistantTextBubbleView {
            objectName: "chatInputBubble"
            width: parent.width
            text: root.model.message
            visible: root.model.message !== ""
        }

        // The attached photo: cropped to fill, rounded, with its remove control.
        Item {
            id: thumbnail
            objectName: "chatPhotoThumbnail"
            visible: root.model.hasPhoto
            x: LayoutMirroring.enabled ? parent.width - width - 20 * ScreenScale.widthFactor : 20 * ScreenScale.widthFactor
            width: 120 * ScreenScale.widthFactor
            height: visible ? width : 0
            Image {
                id: photo
                objectName: "chatPhotoImage"
                anchors.fill: parent
                source: root.model.photoUrl
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                sourceSize.width: 240
                sourceSize.height: 240
                // Rounded where shaders run; square elsewhere.
                layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
                layer.effect: OpacityMask {
                    maskSource: Rectangle {
                        width: photo.width
                        height: photo.height
                        radius: 12 * ScreenScale.radiusFactor
                    }
                }
            }
            AbstractButton {
                objectName: "chatPhotoRemove"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.topMargin: 4 * ScreenScale.heightFactor
                anchors.rightMargin: 4 * ScreenScale.widthFactor
                width: 24 * ScreenScale.widthFactor
                height: width
                onClicked: root.model.removePhoto()
                background: Rectangle {
                    radius: 6 * ScreenScale.radiusFactor
                    color: Qt.rgba(0, 0, 0, 0.55)
                }
                contentItem: Text {
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: root.model.removeIcon.glyph
                    font.family: root.model.removeIcon.family
                    font.pixelSize: root.model.removeIcon.size * ScreenScale.fontFactor
                    color: "white"
                }
            }
        }

        AssistantStreamTextInputView {
            id: textView
            width: parent.width
            maker: root.textBoxMaker
            placeholder: root.model.placeholder
            hintTexts: root.model.hintTexts
            autofillHints: root.model.autofillHints
            allowVoiceInput: root.model.allowVoiceInput
            isLastIndex: root.model.isLastIndex
            autofocus: true
            leading: root.model.showAttach ? attachControl : null
            onSubmitted: (text, isAudio) => root.model.submit(text, isAudio)
        }

        SuggestionChips {
            id: chips
            objectName: "chatChips"
            visible: root.model.showChips
            width: parent.width
            height: visible ? 36 * ScreenScale.heightFactor : 0
            chipRadius: 18 * ScreenScale.radiusFactor
            model: root.model.chips
            onTapped: text => root.model.tapChip(text)
            onSupportedActionsTapped: root.model.showSupportedActions()
        }
    }

    Component {
        id: attachControl
        AbstractButton {
            objectName: "chatAttachButton"
            width: 32 * ScreenScale.widthFactor
            height: width
            enabled: !root.model.busy
            onClicked: root.openAttachSheet()
            contentItem: Text {
                objectName: "chatAttachIcon"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: root.model.attachIcon.glyph
                font.family: root.model.attachIcon.family
                font.pixelSize: root.model.attachIcon.size * ScreenScale.fontFactor
                color: root.model.attachColor
            }
        }
    }

    // The photo's source: the library or the camera.
    Popup {
        id: attachSheet
        objectName: "chatAttachSheet"
        parent: Overlay.overlay
        width: parent ? parent.width : root.width
        y: parent ? parent.height - height : 0
        height: attachSheet.contentItem ? attachSheet.contentItem.implicitHeight : 0
        padding: 0
        modal: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: Rectangle { color: "#2D2D68"; radius: 20 }
        contentItem: CustomActionSheet {
            interactive: false
            navigator: QtObject {
                function pop() { attachSheet.close() }
            }
            options: [
                ActionSheetOption {
                    icon: root.model.photoLibraryIcon
                    title: Translations.current.text("photo_library")
                    onPressed: {
                        attachSheet.close()
                        root.model.pickFromLibrary()
                    }
                },
                ActionSheetOption {
                    icon: root.model.takePhotoIcon
                    title: Translations.current.text("take_photo")
                    disabled: !root.model.cameraOffered
                    onPressed: {
                        attachSheet.close()
                        root.model.takePhoto()
                    }
                }
            ]
        }
    }
}
