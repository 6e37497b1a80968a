import QtQuick
import Lumenpane

// Compact island, trailing side: the elapsed time, or the rest countdown.
IslandFrame {
    id: root
    required property WorkoutViewModel model

    implicitWidth: Math.max(54, timerText.implicitWidth + 24)
    implicitHeight: 37

    Text {
        id: timerText
        objectName: "timerText"
        anchors.centerIn: parent
        text: root.model.timerText
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        font.pixelSize: Theme.caption
        font.bold: true
        color: root.model.timerColor
    }
}
