import QtQuick
import QtQuick.Controls
import Korvella

// The health step's card: what connecting Apple Health gives, "Connect"
// (the access request and the latest height and weight) and "Skip".
Item {
    id: root
    objectName: "setupHealthPermissionView"

    required property SetupHealthPermissionModel model

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 16
        Text {
            objectName: "healthTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.model.title
            textFormat: Text.PlainText
            color: root.model.textColor
            font.pixelSize: 26 * ScreenScale.fontFactor
            font.weight: 800
        }
        Text {
            objectName: "healthDescription"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.model.description
            textFormat: Text.PlainText
            color: root.model.descriptionColor
            font.pixelSize: 15 * ScreenScale.fontFactor
        }
        Item { width: 1; height: 16 }
        SetupContinueButton {
            objectName: "healthConnectButton"
            width: parent.width
            label: root.model.connectLabel
            enabled: root.model.canConnect
            backgroundColor: root.model.connectColor
            textColor: root.model.textColor
            onClicked: root.model.connectHealth()
        }
        SetupContinueButton {
            objectName: "healthSkipButton"
            width: parent.width
            label: root.model.skipLabel
            enabled: !root.model.busy
            backgroundColor: root.model.skipColor
            textColor: root.model.textColor
            onClicked: root.model.skip()
        }
    }
}
