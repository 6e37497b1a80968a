pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// Under the muscle summary's count: a figure per chosen group, then the
// groups' name chips, both in selection order and wrapping.
Column {
    id: root
    objectName: "muscleSelectionSummary"

    property MuscleSelectionModel model: null

    readonly property bool shown: !!root.model && root.model.hasSelection
    visible: root.shown
    topPadding: root.shown ? 10 * ScreenScale.heightFactor : 0
    spacing: root.shown ? 10 * ScreenScale.heightFactor : 0

    Flow {
        objectName: "muscleFigures"
        width: root.width
        spacing: 10 * ScreenScale.widthFactor
        Repeater {
            model: root.model ? root.model.muscleNames : []
            delegate: Rectangle {
                id: figure
                required property string modelData
                required property int index
                objectName: "muscleFigure" + figure.index
                width: 40 * ScreenScale.widthFactor
                height: 40 * ScreenScale.widthFactor
                radius: 80 * ScreenScale.widthFactor
                color: root.model ? root.model.chipColor : "transparent"
                MuscleIcon {
                    anchors.fill: parent
                    primaryMuscles: [figure.modelData]
                    size: 40 * ScreenScale.widthFactor
                    cornerRadius: 80 * ScreenScale.widthFactor
                }
            }
        }
    }
    Flow {
        id: chips
        objectName: "muscleChips"
        width: root.width
        spacing: 10 * ScreenScale.widthFactor
        Repeater {
            model: root.model ? root.model.labels : []
            delegate: Rectangle {
                id: chip
                required property string modelData
                required property int index
                objectName: "muscleChip" + chip.index
                width: Math.min(Math.ceil(metrics.advanceWidth) + 1 + 20 * ScreenScale.widthFactor, chips.width)
                height: label.implicitHeight + 10 * ScreenScale.heightFactor
                radius: 20 * ScreenScale.widthFactor
                color: root.model ? root.model.chipColor : "transparent"
                TextMetrics {
                    id: metrics
                    font: label.font
                    text: chip.modelData
                }
                Text {
                    id: label
                    objectName: "muscleChipLabel" + chip.index
                    anchors.centerIn: parent
                    width: Math.max(0, chip.width - 20 * ScreenScale.widthFactor)
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: chip.modelData
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 13 * ScreenScale.fontFactor
                }
            }
        }
    }
}
