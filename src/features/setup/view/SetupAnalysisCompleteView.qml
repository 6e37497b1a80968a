import QtQuick
import Korvella

// The analysis-complete step: the welcome view over the new profile in a
// scrolling area, 24 below the top (the step has no header above it), or
// its title alone where the app offers no welcome view; and "Get my plan".
Item {
    id: root
    objectName: "setupAnalysisCompleteView"

    required property SetupAnalysisCompleteModel model

    Flickable {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: button.top
        anchors.bottomMargin: 12
        contentWidth: width
        contentHeight: root.model.showsWelcome ? welcome.y + welcome.height : fallback.y + fallback.implicitHeight
        clip: true
        Loader {
            id: welcome
            y: 24 * ScreenScale.heightFactor
            width: parent.width
            active: root.model.showsWelcome
            Component.onCompleted: {
                if (root.model.showsWelcome)
                    welcome.setSource(root.model.welcomeSource, { model: root.model.welcomeModel })
            }
        }
        Text {
            id: fallback
            objectName: "analysisCompleteTitle"
            visible: !root.model.showsWelcome
            x: 24
            y: 40
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.model.fallbackTitle
            textFormat: Text.PlainText
            color: root.model.textColor
            font.pixelSize: 26 * ScreenScale.fontFactor
            font.weight: 800
        }
    }

    SetupContinueButton {
        id: button
        objectName: "getMyPlanButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.bottomMargin: 12
        label: root.model.buttonLabel
        backgroundColor: root.model.buttonBackground
        textColor: root.model.textColor
        onClicked: root.model.getMyPlan()
    }
}
