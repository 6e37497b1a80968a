pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The inline pace answer: three tier chips, the weekly change, the tier's
// name, the target-by-date pill, the description and Confirm.
Item {
    id: root
    objectName: "inlineWeightPacePicker"

    required property InlineWeightPacePickerModel model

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
                Repeater {
                    model: root.model.tierLabels
                    delegate: OnboardingChip {
                        required property string modelData
                        required property int index
                        objectName: "paceChip" + index
                        label: modelData
                        selected: root.model.selectedTier === index
                        interactive: !root.model.submitted
                        onTapped: root.model.selectTier(index)
                    }
                }
            }
            Text {
                objectName: "weeklyRate"
                width: column.innerWidth
                horizontalAlignment: Text.AlignHCenter
                text: root.model.weeklyRateText
                textFormat: Text.PlainText
                color: "#007AFF"
                font.pixelSize: 26 * ScreenScale.fontFactor
                font.weight: Font.Bold
            }
            Text {
                objectName: "tierLabel"
                width: column.innerWidth
                horizontalAlignment: Text.AlignHCenter
                text: root.model.tierLabel
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.6)
                font.pixelSize: 13 * ScreenScale.fontFactor
            }
            Rectangle {
                objectName: "targetPill"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(column.innerWidth, pillRow.implicitWidth + 24 * ScreenScale.widthFactor)
                height: pillRow.implicitHeight + 12 * ScreenScale.heightFactor
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.1)
                Row {
                    id: pillRow
                    anchors.centerIn: parent
                    spacing: 6 * ScreenScale.widthFactor
                    Text {
                        text: "\u2691"
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 14 * ScreenScale.fontFactor
                    }
                    Text {
                        objectName: "targetPillText"
                        text: root.model.pillText
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 14 * ScreenScale.fontFactor
                        font.weight: Font.DemiBold
                    }
                }
            }
            Text {
                objectName: "tierDescription"
                width: column.innerWidth
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.model.tierDescription
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.6)
                font.pixelSize: 13 * ScreenScale.fontFactor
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
