import QtQuick
import Lumenpane

// Minimal island: the person symbol.
IslandFrame {
    id: root
    required property OnboardingViewModel model

    implicitWidth: 37
    implicitHeight: 37

    SymbolImage {
        objectName: "personSymbol"
        anchors.centerIn: parent
        symbol: "person_crop_circle_fill"
        pointSize: 10
    }
}
