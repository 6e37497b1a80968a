import QtQuick
import Korvella

// A short message centred in the space it is given, in a rounded box of the
// base colour at 70 %.
Item {
    id: root
    objectName: "chartStatusBox"
    property string message: ""
    property color boxColor: "transparent"
    property color textColor: "transparent"

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(root.width, messageText.implicitWidth + 24 * ScreenScale.widthFactor)
        height: messageText.height + 16 * ScreenScale.heightFactor
        radius: 12 * ScreenScale.radiusFactor
        color: root.boxColor
        Text {
            id: messageText
            objectName: "chartStatusMessage"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width - 24 * ScreenScale.widthFactor)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.message
            textFormat: Text.PlainText
            color: root.textColor
            font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
        }
    }
}
