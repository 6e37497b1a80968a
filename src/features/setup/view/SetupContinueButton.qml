import QtQuick
import QtQuick.Controls
import Korvella

// The questionnaire's full-width continue button; its colours and label
// come from the step's model.
Button {
    id: button
    property string label: ""
    property color backgroundColor
    property color textColor

    topPadding: 20
    bottomPadding: 20
    contentItem: Text {
        text: button.label
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        color: button.textColor
        font.pixelSize: 18 * ScreenScale.fontFactor
        font.weight: 800
        font.letterSpacing: 0.2
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: 18
        color: button.backgroundColor
    }
}
