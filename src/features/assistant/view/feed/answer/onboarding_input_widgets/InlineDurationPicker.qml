pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// Workout length: five cards in rows of three and two; the first tap answers.
Column {
    id: root

    required property InlineDurationPickerModel model

    spacing: 8 * ScreenScale.heightFactor
    readonly property real cardWidth: (root.width - 2 * 8 * ScreenScale.widthFactor) / 3

    Component.onDestruction: root.model.viewClosed()

    component DurationCard: Rectangle {
        id: card
        required property int index
        readonly property bool selected: root.model.selectedIndex === index
        objectName: "duration" + index
        width: root.cardWidth
        height: 84 * ScreenScale.heightFactor
        radius: 14 * ScreenScale.widthFactor
        color: selected ? Qt.rgba(0, 0.478, 1, 0.15) : Qt.rgba(1, 1, 1, 0.05)
        border.width: selected ? 1.5 : 1
        border.color: selected ? "#007AFF" : Qt.rgba(1, 1, 1, 0.08)
        opacity: !selected && root.model.submitted ? 0.3 : 1
        Behavior on color { ColorAnimation { duration: 200 } }
        Behavior on opacity { NumberAnimation { duration: 200 } }

        Column {
            anchors.centerIn: parent
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: String(root.model.minutes[card.index])
                textFormat: Text.PlainText
                color: card.selected ? "white" : Qt.rgba(1, 1, 1, 0.9)
                font.pixelSize: 22 * ScreenScale.fontFactor
                font.weight: Font.Bold
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.model.minutesAbbreviation
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.5)
                font.pixelSize: 11 * ScreenScale.fontFactor
            }
            Text {
                objectName: card.objectName + "Label"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.model.labels[card.index]
                textFormat: Text.PlainText
                color: card.selected ? "#007AFF" : Qt.rgba(1, 1, 1, 0.6)
                font.pixelSize: 12 * ScreenScale.fontFactor
                font.weight: Font.Medium
            }
        }
        TapHandler { onTapped: root.model.tap(card.index) }
    }

    Row {
        spacing: 8 * ScreenScale.widthFactor
        DurationCard { index: 0 }
        DurationCard { index: 1 }
        DurationCard { index: 2 }
        NumberAnimation on opacity { from: 0; to: 1; duration: 200 }
        NumberAnimation on scale { from: 0.92; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8 * ScreenScale.widthFactor
        DurationCard { index: 3 }
        DurationCard { index: 4 }
        SequentialAnimation on opacity {
            PropertyAction { value: 0 }
            PauseAnimation { duration: 80 }
            NumberAnimation { from: 0; to: 1; duration: 200 }
        }
        SequentialAnimation on scale {
            PropertyAction { value: 0.92 }
            PauseAnimation { duration: 80 }
            NumberAnimation { from: 0.92; to: 1; duration: 200; easing.type: Easing.OutCubic }
        }
    }
}
