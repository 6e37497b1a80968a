import QtQuick
import QtQuick.Controls
import Korvella

// The progress overlay as drawn: a rounded dark card in the middle of the
// screen with a spinner (loading) or a mark (success, failure) above its
// text; a toast is the text alone near the bottom. While loading, touches
// below are held back.
Item {
    id: root
    required property ProgressOverlayController controller

    // Holds back touches while loading.
    MouseArea {
        objectName: "progressOverlayBlocker"
        anchors.fill: parent
        enabled: root.controller.blocksInput
        visible: root.controller.blocksInput
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
    }

    Rectangle {
        id: card
        objectName: "progressOverlayCard"
        visible: opacity > 0
        opacity: root.controller.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.controller.toast ? parent.height - height - 120 * ScreenScale.heightFactor : (parent.height - height) / 2
        width: Math.min(parent.width * 0.7, content.implicitWidth + 40 * ScreenScale.widthFactor)
        height: content.implicitHeight + 30 * ScreenScale.heightFactor
        radius: 10 * ScreenScale.radiusFactor
        color: Qt.rgba(0, 0, 0, 0.85)

        Column {
            id: content
            anchors.centerIn: parent
            width: Math.min(root.width * 0.7 - 40 * ScreenScale.widthFactor, implicitWidth)
            spacing: 10 * ScreenScale.heightFactor

            BusyIndicator {
                objectName: "progressOverlaySpinner"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.controller.showsSpinner
                running: root.controller.shown && root.controller.showsSpinner
                width: 40 * ScreenScale.widthFactor
                height: 40 * ScreenScale.widthFactor
            }
            Text {
                objectName: "progressOverlayMark"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.controller.showsMark
                text: root.controller.mark.glyph
                font.family: root.controller.mark.family
                font.weight: root.controller.mark.weight
                font.pixelSize: root.controller.mark.size
                color: "white"
                textFormat: Text.PlainText
            }
            Text {
                objectName: "progressOverlayText"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: text !== ""
                width: Math.min(implicitWidth, root.width * 0.7 - 40 * ScreenScale.widthFactor)
                text: root.controller.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
            }
        }
    }
}
