import QtQuick
import Korvella

// The kit's snack bar: a dark bar at the bottom of its parent with one line
// of text, shown while `text` is not empty and for `duration` ms, then
// `dismissed` asks its owner to clear the text. It never takes taps from
// what lies beside it.
Rectangle {
    id: root
    objectName: "snackBar"
    property string text: ""
    property int duration: 4000
    signal dismissed()

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: 16 * ScreenScale.widthFactor
    height: label.implicitHeight + 28 * ScreenScale.heightFactor
    radius: 8 * ScreenScale.radiusFactor
    color: "#323232"
    visible: root.text !== ""
    z: 100

    onTextChanged: if (root.text !== "") timer.restart()

    Timer {
        id: timer
        interval: root.duration
        onTriggered: root.dismissed()
    }
    Text {
        id: label
        objectName: "snackBarText"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16 * ScreenScale.widthFactor
        anchors.rightMargin: 16 * ScreenScale.widthFactor
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: "white"
        font.pixelSize: 14 * ScreenScale.fontFactor
        horizontalAlignment: Text.AlignLeft
    }
}
