pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// Training days: the presets, the Monday-to-Sunday circles and Confirm; after
// Confirm only the circles stay, the unchosen ones faded further back.
Column {
    id: root

    required property InlineDayPickerModel model

    spacing: 12 * ScreenScale.heightFactor

    Row {
        id: presets
        objectName: "presetRow"
        visible: !root.model.submitted
        width: root.width
        spacing: 8 * ScreenScale.widthFactor

        Repeater {
            model: root.model.presetLabels
            delegate: Rectangle {
                id: preset
                required property int index
                required property string modelData
                readonly property bool active: root.model.activePreset === index
                objectName: "preset" + index
                width: (presets.width - 3 * presets.spacing) / 4
                height: 36 * ScreenScale.heightFactor
                radius: height / 2
                color: active ? Qt.rgba(0, 0.478, 1, 0.2) : Qt.rgba(1, 1, 1, 0.06)
                border.width: 1
                border.color: active ? "#007AFF" : Qt.rgba(1, 1, 1, 0.1)
                Behavior on color { ColorAnimation { duration: 200 } }

                Text {
                    objectName: preset.objectName + "Text"
                    anchors.centerIn: parent
                    text: preset.modelData
                    textFormat: Text.PlainText
                    color: preset.active ? "white" : Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: 13 * ScreenScale.fontFactor
                    font.weight: preset.active ? Font.Bold : Font.Medium
                }
                TapHandler { onTapped: root.model.applyPreset(preset.index) }
            }
        }
        NumberAnimation on opacity { from: 0; to: 1; duration: 200 }
    }

    Item {
        id: dayRow
        objectName: "dayRow"
        width: root.width
        height: 44 * ScreenScale.widthFactor

        Repeater {
            model: root.model.dayLabels
            delegate: Rectangle {
                id: day
                required property int index
                required property string modelData
                readonly property bool selected: root.model.dayFlags[index] === true
                objectName: "day" + index
                width: 44 * ScreenScale.widthFactor
                height: width
                radius: width / 2
                x: index * (dayRow.width - width) / 6
                color: selected ? "#007AFF" : Qt.rgba(1, 1, 1, 0.06)
                border.width: selected ? 1.5 : 1
                border.color: selected ? Qt.rgba(1, 1, 1, 0.6) : Qt.rgba(1, 1, 1, 0.1)
                opacity: !selected && root.model.submitted ? 0.35 : 1
                Behavior on color { ColorAnimation { duration: 200 } }
                Behavior on opacity { NumberAnimation { duration: 200 } }

                Text {
                    objectName: day.objectName + "Text"
                    anchors.centerIn: parent
                    text: day.modelData
                    textFormat: Text.PlainText
                    color: day.selected ? "white" : Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: 12 * ScreenScale.fontFactor
                    font.weight: day.selected ? Font.Bold : Font.Medium
                }
                TapHandler { onTapped: root.model.toggle(day.index) }
            }
        }
        SequentialAnimation on opacity {
            PropertyAction { value: 0 }
            PauseAnimation { duration: 100 }
            NumberAnimation { from: 0; to: 1; duration: 200 }
        }
    }

    OnboardingConfirmButton {
        objectName: "confirmButton"
        visible: !root.model.submitted
        width: root.width
        active: root.model.canSubmit
        onConfirmed: root.model.submit()
        SequentialAnimation on opacity {
            PropertyAction { value: 0 }
            PauseAnimation { duration: 200 }
            NumberAnimation { from: 0; to: 1; duration: 200 }
        }
    }
}
