import QtQuick
import QtQuick.Controls
import Korvella

// A plain text button of the sign-in sheet.
AbstractButton {
    id: button

    property string label: ""
    property color labelColor: "white"

    implicitWidth: contentItem.implicitWidth + 16
    implicitHeight: contentItem.implicitHeight + 12
    Accessible.role: Accessible.Button

    contentItem: Text {
        text: button.label
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: button.labelColor
        opacity: button.pressed ? 0.6 : 1.0
        font.pixelSize: 14 * ScreenScale.fontFactor
    }
}
