pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The progressive overload card: "Level Up" with the exercise, then the
// current weight and reps beside the suggested ones, joined by an arrow.
CardPanel {
    id: root
    objectName: "progressiveOverloadCard"
    required property ProgressiveOverloadCardPresenter presenter
    panelStyle: "tinted"
    accent: "#4CAF50"

    // One box: the label, the weight and the reps; the target is highlighted.
    component ValueBox: Rectangle {
        id: box
        required property var modelData
        required property int index
        objectName: "overloadBox" + box.index
        readonly property bool highlighted: box.modelData.highlighted
        width: Math.max(boxColumn.implicitWidth + 24 * ScreenScale.widthFactor, 96 * ScreenScale.widthFactor)
        height: boxColumn.implicitHeight + 16 * ScreenScale.heightFactor
        radius: 10 * ScreenScale.radiusFactor
        color: box.highlighted ? Qt.rgba(0x4C / 255, 0xAF / 255, 0x50 / 255, 0.15) : Qt.rgba(0x1E / 255, 0x21 / 255, 0x3E / 255, 0.8)
        Column {
            id: boxColumn
            anchors.centerIn: parent
            spacing: 2 * ScreenScale.heightFactor
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: box.modelData.label
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.54)
                font.pixelSize: 10 * ScreenScale.fontFactor
            }
            Text {
                objectName: "overloadValue" + box.index
                anchors.horizontalCenter: parent.horizontalCenter
                text: box.modelData.value
                textFormat: Text.PlainText
                color: box.highlighted ? "#4CAF50" : "white"
                font.pixelSize: 16 * ScreenScale.fontFactor
                font.weight: Font.Bold
            }
            Text {
                objectName: "overloadReps" + box.index
                anchors.horizontalCenter: parent.horizontalCenter
                text: box.modelData.reps
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: 11 * ScreenScale.fontFactor
            }
        }
    }

    CardHeaderRow {
        width: parent.width
        icon: root.presenter.headerIcon
        accent: "#4CAF50"
        titleColor: "#4CAF50"
        title: root.presenter.title
    }
    Item { width: 1; height: 6 * ScreenScale.heightFactor }
    Text {
        objectName: "overloadExercise"
        width: parent.width
        text: root.presenter.exerciseName
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        color: "white"
        font.pixelSize: 14 * ScreenScale.fontFactor
        font.weight: Font.Bold
        elide: Text.ElideRight
    }
    Item { width: 1; height: 10 * ScreenScale.heightFactor }
    Item {
        width: parent.width
        height: boxes.implicitHeight
        Row {
            id: boxes
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10 * ScreenScale.widthFactor
            ValueBox {
                modelData: root.presenter.boxes[0]
                index: 0
            }
            CardIcon {
                objectName: "overloadArrow"
                icon: root.presenter.arrowIcon
                color: "#4CAF50"
                rotation: boxes.LayoutMirroring.enabled ? 180 : 0
                anchors.verticalCenter: parent.verticalCenter
            }
            ValueBox {
                modelData: root.presenter.boxes[1]
                index: 1
            }
        }
    }
}
