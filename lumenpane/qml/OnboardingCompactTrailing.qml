import QtQuick
import Lumenpane

// Compact island, trailing side: the step counter.
IslandFrame {
    id: root
    required property OnboardingViewModel model

    implicitWidth: Math.max(54, stepCounter.implicitWidth + 24)
    implicitHeight: 37

    Text {
        id: stepCounter
        objectName: "stepCounter"
        anchors.centerIn: parent
        text: root.model.shortStepCounter
        textFormat: Text.PlainText
        font.pixelSize: Theme.caption2
        font.weight: Font.DemiBold
        color: root.model.accentColor
    }
}
