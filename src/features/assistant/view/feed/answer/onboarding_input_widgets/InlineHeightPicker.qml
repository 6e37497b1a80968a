pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The inline height answer: the cm and ft/in chips, the height in large type,
// one centimetre wheel or the feet and inches wheels, and Confirm.
Item {
    id: root
    objectName: "inlineHeightPicker"

    required property InlineHeightPickerModel model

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
            spacing: 12 * ScreenScale.heightFactor
            readonly property real innerWidth: width - 2 * padding

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8 * ScreenScale.widthFactor
                OnboardingChip {
                    objectName: "centimetresChip"
                    label: root.model.metricLabel
                    selected: !root.model.isImperial
                    interactive: !root.model.submitted
                    onTapped: root.model.chooseUnit(false)
                }
                OnboardingChip {
                    objectName: "feetInchesChip"
                    label: root.model.imperialLabel
                    selected: root.model.isImperial
                    interactive: !root.model.submitted
                    onTapped: root.model.chooseUnit(true)
                }
            }
            Text {
                objectName: "heightDisplay"
                width: column.innerWidth
                horizontalAlignment: Text.AlignHCenter
                text: root.model.heightDisplay
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 34 * ScreenScale.fontFactor
                font.weight: Font.Bold
            }
            Item {
                width: column.innerWidth
                height: 150 * ScreenScale.heightFactor

                Repeater {
                    // Made again when a unit switch moves the wheels.
                    model: [root.model.wheelGeneration]
                    delegate: Item {
                        required property int modelData
                        width: column.innerWidth
                        height: 150 * ScreenScale.heightFactor

                        PickerWheel {
                            objectName: "centimetresWheel"
                            visible: !root.model.isImperial
                            anchors.fill: parent
                            itemHeight: 36 * ScreenScale.heightFactor
                            items: root.model.centimetreRows
                            startIndex: root.model.centimetresIndex
                            onTurned: index => root.model.selectCentimetresRow(index)
                        }
                        Row {
                            visible: root.model.isImperial
                            anchors.fill: parent
                            PickerWheel {
                                objectName: "feetWheel"
                                width: parent.width / 2
                                height: parent.height
                                itemHeight: 36 * ScreenScale.heightFactor
                                items: root.model.feetRows
                                startIndex: root.model.feetIndex
                                onTurned: index => root.model.selectFeetRow(index)
                            }
                            PickerWheel {
                                objectName: "inchesWheel"
                                width: parent.width / 2
                                height: parent.height
                                itemHeight: 36 * ScreenScale.heightFactor
                                items: root.model.inchesRows
                                startIndex: root.model.inchesIndex
                                onTurned: index => root.model.selectInchesRow(index)
                            }
                        }
                    }
                }
            }
            OnboardingConfirmButton {
                objectName: "confirmButton"
                visible: !root.model.submitted
                width: column.innerWidth
                onConfirmed: root.model.submit()
            }
        }
    }
}
