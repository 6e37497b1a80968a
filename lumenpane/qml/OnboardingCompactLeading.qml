import QtQuick
import Lumenpane

// Compact island, leading side: the person symbol.
IslandFrame {
    id: root
    required property OnboardingViewModel model

    implicitWidth: 54
    implicitHeight: 37

    SymbolImage {
        objectName: "personSymbol"
        anchors.centerIn: parent
        symbol: "person_crop_circle_fill"
        pointSize: 12
    }
}
