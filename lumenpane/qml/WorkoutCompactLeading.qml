import QtQuick
import Lumenpane

// Compact island, leading side: the logo, or the rest text while resting.
IslandFrame {
    id: root
    required property WorkoutViewModel model

    implicitWidth: Math.max(54, (root.model.resting ? restText.implicitWidth : 30) + 24)
    implicitHeight: 37

    KorvellaLogo {
        objectName: "logo"
        visible: !root.model.resting
        anchors.centerIn: parent
        width: 30
        height: 7
    }
    Text {
        id: restText
        objectName: "restText"
        visible: root.model.resting
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 96)
        text: root.model.restText
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        font.pixelSize: Theme.caption
        font.bold: true
        color: Theme.text
    }
}
