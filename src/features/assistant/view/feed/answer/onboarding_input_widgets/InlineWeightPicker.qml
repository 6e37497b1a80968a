pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The inline weight answer: the unit chips, the quick offsets in target
// mode, the weight wheel, the hint and Confirm. InlineWeightPickerModel
// decides every bound, text and state; this view lays them out.
Item {
    id: root
    objectName: "inlineWeightPicker"

    required property InlineWeightPickerModel model

    implicitWidth: 340 * ScreenScale.widthFactor
    implicitHeight: card.height

    Rectangle {
        id: card
        width: root.width
        height: column.implicitHeight
        radius: 20 * ScreenScale.widthFactor
        color: "#1C1C1E"

        Column {
            id: column
            width: parent.width
            padding: 16 * ScreenScale.widthFactor
            spacing: 14 * ScreenScale.heightFactor
            readonly property real innerWidth: width - 2 * padding

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8 * ScreenScale.widthFactor
                OnboardingChip {
                    objectName: "kilogramsChip"
                    label: root.model.kilogramsLabel
                    selected: !root.model.isImperial
                    interactive: !root.model.submitted
                    onTapped: root.model.chooseUnit(false)
                }
                OnboardingChip {
                    objectName: "poundsChip"
                    label: root.model.poundsLabel
                    selected: root.model.isImperial
                    interactive: !root.model.submitted
                    onTapped: root.model.chooseUnit(true)
                }
            }

            Row {
                id: presets
                objectName: "presetRow"
                visible: root.model.showPresets
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8 * ScreenScale.widthFactor
                opacity: 0
                transform: Translate { id: slide; y: presets.height * 0.1 }
                Component.onCompleted: entrance.start()
                ParallelAnimation {
                    id: entrance
                    NumberAnimation { target: presets; property: "opacity"; to: 1; duration: 200 }
                    NumberAnimation { target: slide; property: "y"; to: 0; duration: 200 }
                }
                Repeater {
                    model: root.model.presetLabels
                    delegate: OnboardingChip {
                        required property string modelData
                        required property int index
                        objectName: "presetChip" + index
                        label: modelData
                        selected: root.model.selectedPreset === index
                        interactive: !root.model.submitted
                        onTapped: root.model.applyPreset(index)
                    }
                }
            }

            Item {
                id: wheelArea
                // The wheel made for the current key.
            property Item wheel: null
                width: column.innerWidth
                height: wheelArea.wheel ? wheelArea.wheel.implicitHeight : 0
                clip: true
                Repeater {
                    // One wheel per key: a unit switch or a preset makes a new one.
                    model: [root.model.wheelKey]
                    onItemAdded: (index, item) => { wheelArea.wheel = item }
                    onItemRemoved: (index, item) => { if (wheelArea.wheel === item) wheelArea.wheel = null }
                    delegate: AnimatedWeightPicker {
                        id: picker
                        required property string modelData
                        objectName: "weightWheel"
                        width: column.innerWidth
                        minValue: root.model.minDisplay
                        maxValue: root.model.maxDisplay
                        initialValue: root.model.wheelInitial
                        referenceValue: root.model.wheelReference
                        showDifference: root.model.targetMode
                        unitLabel: root.model.unitLabel
                        rightToLeft: root.LayoutMirroring.enabled
                        selectedValueColor: "white"
                        unitColor: "white"
                        selectedTickColor: "#007AFF"
                        majorTickColor: Qt.rgba(1, 1, 1, 0.7)
                        subTickColor: Qt.rgba(1, 1, 1, 0.5)
                        minorTickColor: Qt.rgba(1, 1, 1, 0.3)
                        majorLabelColor: Qt.rgba(1, 1, 1, 0.6)
                        selectedValuePixelSize: 44 * ScreenScale.fontFactor
                        Connections {
                            target: picker.wheel
                            function onValueSelected(value) { root.model.wheelChanged(picker.modelData, value) }
                        }
                    }
                }
                // The edge tenths fade out into the card.
                Rectangle {
                    anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                    width: parent.width * 0.1
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: card.color }
                        GradientStop { position: 1; color: Qt.rgba(0.11, 0.11, 0.118, 0) }
                    }
                }
                Rectangle {
                    anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                    width: parent.width * 0.1
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Qt.rgba(0.11, 0.11, 0.118, 0) }
                        GradientStop { position: 1; color: card.color }
                    }
                }
            }

            Text {
                objectName: "weightHint"
                visible: root.model.showHint
                width: column.innerWidth
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.model.hintText
                textFormat: Text.PlainText
                color: "#FF9F0A"
                font.pixelSize: 13 * ScreenScale.fontFactor
            }

            OnboardingConfirmButton {
                objectName: "confirmButton"
                visible: !root.model.submitted
                width: column.innerWidth
                active: root.model.isValid
                onConfirmed: root.model.submit()
            }
        }
    }
}
