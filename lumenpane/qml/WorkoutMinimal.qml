import QtQuick
import Lumenpane

// Minimal island: the logo, or an orange timer symbol while resting.
IslandFrame {
    id: root
    required property WorkoutViewModel model

    implicitWidth: 37
    implicitHeight: 37

    KorvellaLogo {
        objectName: "logo"
        visible: !root.model.resting
        anchors.centerIn: parent
        width: 16
        height: 4
    }
    SymbolImage {
        objectName: "timerSymbol"
        visible: root.model.resting
        anchors.centerIn: parent
        symbol: "timer"
        pointSize: Theme.caption
    }
}
