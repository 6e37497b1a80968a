import QtQuick
import Korvella

// Gallery: the weight wheel choosing a goal against the current weight.
Item {
    id: section
    width: 360
    implicitWidth: 360
    implicitHeight: title.height + picker.implicitHeight + 32

    Text {
        id: title
        x: 16; y: 8
        text: "AnimatedWeightPicker"
        textFormat: Text.PlainText
        font.pixelSize: 18
        font.bold: true
    }

    AnimatedWeightPicker {
        id: picker
        objectName: "galleryWeightPicker"
        anchors.top: title.bottom
        anchors.topMargin: 16
        width: 360
        minValue: 40
        maxValue: 150
        initialValue: 76.5
        referenceValue: 80
        showDifference: true
        unitLabel: "kg"
        selectedTickColor: "#111827"
        majorTickColor: "#6b7280"
        subTickColor: "#9ca3af"
        minorTickColor: "#d1d5db"
    }
}
