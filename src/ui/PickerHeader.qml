import QtQuick
import Korvella

// The title of a picker sheet, centred, in the medium title style at 700.
Item {
    id: root
    objectName: "pickerHeader"
    property string title: ""

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label
        objectName: "pickerHeaderTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, root.width)
        text: root.title
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 16 * ScreenScale.fontFactor
        font.weight: 700
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
