import QtQuick
import Korvella

// A display step: the view it names over its model, filling the free
// height, and the continue button when the step shows one.
Item {
    id: root
    objectName: "setupDisplayStepView"

    required property SetupDisplayStepModel model

    Loader {
        id: content
        objectName: "setupDisplayContent"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: root.model.showContinue ? continueButton.top : parent.bottom
        anchors.leftMargin: root.model.sidePadding
        anchors.rightMargin: root.model.sidePadding
        anchors.bottomMargin: root.model.showContinue ? 16 : 0
        Component.onCompleted: {
            if (root.model.hasContent)
                content.setSource(root.model.contentSource, { model: root.model.contentModel })
        }
    }

    SetupContinueButton {
        id: continueButton
        objectName: "continueButton"
        visible: root.model.showContinue
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: root.model.sidePadding + root.model.buttonPadding
        anchors.rightMargin: root.model.sidePadding + root.model.buttonPadding
        anchors.bottomMargin: 12
        label: root.model.continueLabel
        enabled: !root.model.continuing
        backgroundColor: root.model.continueBackground
        textColor: root.model.textColor
        onClicked: root.model.continueTapped()
    }
}
