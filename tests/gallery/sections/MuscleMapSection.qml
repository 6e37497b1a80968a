import QtQuick
import Korvella

// Gallery: the muscle map's front, back and cardio figures, a row of muscle
// icons, and the interactive figure with a selection. The figure's holder is
// made by the gallery's runner (the context property `galleryMuscleSelector`).
Item {
    id: section
    width: 360
    implicitWidth: 360
    implicitHeight: column.y + column.height + 16

    readonly property var selector: typeof galleryMuscleSelector !== "undefined" ? galleryMuscleSelector : null

    SectionTitle {
        id: title
        y: 12
        text: "Muscle map"
    }

    Column {
        id: column
        anchors.top: title.bottom
        anchors.topMargin: 8
        width: parent.width
        spacing: 8

        Caption { x: 16; text: "Primary chest, lats, hamstrings; secondary abs, calves" }
        Row {
            x: 16
            spacing: 8
            Repeater {
                model: ["front", "back", "cardio"]
                MuscleView {
                    required property string modelData
                    width: 104
                    height: 196
                    perspective: modelData
                    primaryMuscles: ["chest", "lats", "hamstrings"]
                    secondaryMuscles: ["abs", "calves"]
                    strokeWidth: 1.0
                    strokeColor: "white"
                    muscleColor: "#2D2D68"
                }
            }
        }
        Caption { x: 16; text: "Icons (50): chest, biceps, quadriceps, lats, glutes, cardio" }
        Row {
            x: 16
            spacing: 8
            Repeater {
                model: ["chest", "biceps", "quadriceps", "lats", "glutes", "cardio"]
                Rectangle {
                    required property string modelData
                    width: 50
                    height: 50
                    radius: 25
                    color: "black"
                    MuscleIcon { primaryMuscles: [parent.modelData]; size: 50 }
                }
            }
        }
        Caption { x: 16; text: "The interactive figure: chest, abs and calves selected" }
        Caption {
            x: 16
            visible: section.selector === null
            text: "No holder given: run the gallery through its test runner."
        }
        Loader {
            width: parent.width
            active: section.selector !== null
            sourceComponent: MuscleViewStack {
                width: 360
                cubit: section.selector
                showPerspectiveButton: true
            }
        }
    }
}
