import QtQuick
import Korvella

// Gallery: the weight wheel choosing a goal against the current weight, in
// light colours on the gallery's navy.
Item {
    id: section
    width: 360
    implicitWidth: 360
    implicitHeight: picker.y + picker.implicitHeight + 16

    SectionTitle {
        id: title
        y: 12
        text: "AnimatedWeightPicker"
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
        selectedValueColor: "white"
        unitColor: "#A0A0C0"
        majorLabelColor: "#A0A0C0"
        selectedTickColor: "white"
        majorTickColor: "#A0A0C0"
        subTickColor: "#707090"
        minorTickColor: "#505070"
    }
}
