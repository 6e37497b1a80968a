import QtQuick
import Korvella

// The centred header of the body-data steps: "Question #n" in large heavy
// type and the question below.
Column {
    id: root
    property string numberText: ""
    property string question: ""
    property color textColor

    spacing: 10
    Text {
        objectName: "questionNumber"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: root.numberText
        textFormat: Text.PlainText
        color: root.textColor
        font.pixelSize: 26 * ScreenScale.fontFactor
        font.weight: 800
    }
    Text {
        objectName: "questionTitle"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.question
        textFormat: Text.PlainText
        color: root.textColor
        font.pixelSize: 18 * ScreenScale.fontFactor
        font.weight: 600
    }
}
