import QtQuick
import Korvella

// The watch's screen: the set header and count, the segment bar, the
// exercise, the current set's field buttons and the check button.
Item {
    id: root
    objectName: "watchSetEntrySampleView"

    required property DemoWatchSyncModel model

    Column {
        anchors.fill: parent
        anchors.margins: 12 * ScreenScale.widthFactor
        spacing: 6 * ScreenScale.heightFactor

        Item {
            width: parent.width
            height: setLabel.implicitHeight
            Text {
                id: setLabel
                anchors.left: parent.left
                text: root.model.setLabel
                textFormat: Text.PlainText
                color: root.model.textColor
                font.pixelSize: 12 * ScreenScale.fontFactor
                font.bold: true
            }
            Text {
                objectName: "watchHeaderCount"
                anchors.right: parent.right
                text: root.model.headerCount
                textFormat: Text.PlainText
                color: root.model.textColor
                font.pixelSize: 12 * ScreenScale.fontFactor
                font.bold: true
            }
        }

        Row {
            id: segments
            width: parent.width
            spacing: 5 * ScreenScale.widthFactor
            readonly property int count: root.model.segments.length
            Repeater {
                model: root.model.segments
                delegate: Rectangle {
                    required property var modelData
                    width: (segments.width - segments.spacing * (segments.count - 1)) / Math.max(1, segments.count)
                    height: 7 * ScreenScale.heightFactor
                    radius: height / 2
                    color: modelData.fill
                    border.width: modelData.outlined ? 1 : 0
                    border.color: root.model.segmentOutline
                }
            }
        }

        Text {
            objectName: "watchExerciseName"
            width: parent.width
            horizontalAlignment: Text.AlignLeft  // mirrored with the layout, whatever the name's script
            text: root.model.exerciseName
            textFormat: Text.PlainText
            color: root.model.textColor
            font.pixelSize: 15 * ScreenScale.fontFactor
            font.bold: true
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Row {
            id: buttons
            width: parent.width
            spacing: 5 * ScreenScale.widthFactor
            readonly property int count: root.model.fieldButtons.length
            Repeater {
                model: root.model.fieldButtons
                delegate: WatchSetFieldButton {
                    required property var modelData
                    width: (buttons.width - buttons.spacing * (buttons.count - 1)) / Math.max(1, buttons.count)
                    label: modelData.label
                    value: modelData.value
                    unit: modelData.unit
                    fill: modelData.fill
                    textColor: modelData.textColor
                }
            }
        }

        Rectangle {
            id: check
            objectName: "watchCheckButton"
            width: parent.width
            height: 50 * ScreenScale.heightFactor
            radius: height / 2
            color: root.model.checkFill
            Text {
                anchors.centerIn: parent
                text: root.model.checkIcon.glyph
                font.family: root.model.checkIcon.family
                font.pixelSize: root.model.checkIcon.size * ScreenScale.fontFactor
                color: root.model.primary
            }
            NumberAnimation {
                id: pop
                target: check
                property: "scale"
                from: 0.9
                to: 1
                duration: 500
                easing.type: Easing.OutCubic
            }
            // The model raises the count each time the pop replays.
            readonly property int popCount: root.model.checkPopCount
            onPopCountChanged: pop.restart()
            Component.onCompleted: pop.restart()
        }
    }
}
