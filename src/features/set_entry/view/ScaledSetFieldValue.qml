import QtQuick
import Korvella

// The controller's text on one line, shrunk to fit its width: a band's name
// over its invisible text field. It takes no touches.
Text {
    id: root
    objectName: "scaled-set-field-value-text"

    required property TextFieldController controller
    property real pixelSize: 16 * ScreenScale.fontFactor

    text: root.controller.text
    textFormat: Text.PlainText
    wrapMode: Text.NoWrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 6
    font.pixelSize: root.pixelSize
    font.bold: true
    Accessible.ignored: true
}
