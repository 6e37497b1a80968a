pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The calorie summary card: today's calories in a ring against the target,
// the three macro rows, and the target with the calories remaining.
CardPanel {
    id: root
    objectName: "calorieSummaryCard"
    required property CalorieSummaryCardPresenter presenter
    panelStyle: "navy"

    Item {
        width: parent.width
        height: Math.max(ring.height, macros.implicitHeight)

        ProgressRing {
            id: ring
            objectName: "calorieRing"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            radius: 38 * ScreenScale.radiusFactor
            lineWidth: 6 * ScreenScale.radiusFactor
            value: root.presenter.ringFraction
            trackColor: Qt.rgba(1, 1, 1, 0.10)
            progressColor: "#007AFF"

            Column {
                anchors.centerIn: parent
                Text {
                    objectName: "caloriesConsumed"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.presenter.consumedText
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 16 * ScreenScale.fontFactor
                    font.weight: Font.Bold
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.presenter.kcalText
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.54)
                    font.pixelSize: 10 * ScreenScale.fontFactor
                }
            }
        }

        Column {
            id: macros
            anchors.left: ring.right
            anchors.leftMargin: 16 * ScreenScale.widthFactor
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8 * ScreenScale.heightFactor
            Repeater {
                model: root.presenter.macros
                Item {
                    id: macro
                    required property var modelData
                    required property int index
                    width: macros.width
                    height: Math.max(label.implicitHeight, grams.implicitHeight)
                    Text {
                        id: label
                        width: 48 * ScreenScale.widthFactor
                        anchors.left: parent.left
                        text: macro.modelData.label
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Qt.rgba(1, 1, 1, 0.7)
                        font.pixelSize: 11 * ScreenScale.fontFactor
                    }
                    Rectangle {
                        objectName: "macroBar" + macro.index
                        anchors.left: label.right
                        anchors.right: grams.left
                        anchors.rightMargin: 8 * ScreenScale.widthFactor
                        anchors.verticalCenter: parent.verticalCenter
                        height: 6 * ScreenScale.heightFactor
                        radius: 3 * ScreenScale.radiusFactor
                        // It marks the macro, it does not measure it: always full.
                        color: macro.modelData.color
                    }
                    Text {
                        id: grams
                        objectName: "macroGrams" + macro.index
                        anchors.right: parent.right
                        text: macro.modelData.grams
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 11 * ScreenScale.fontFactor
                        font.weight: Font.Medium
                    }
                }
            }
        }
    }
    Item { width: 1; height: 10 * ScreenScale.heightFactor }
    Item {
        width: parent.width
        height: Math.max(target.implicitHeight, remaining.implicitHeight)
        Text {
            id: target
            objectName: "calorieTarget"
            anchors.left: parent.left
            text: root.presenter.targetText
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.54)
            font.pixelSize: 12 * ScreenScale.fontFactor
        }
        Text {
            id: remaining
            objectName: "caloriesRemaining"
            anchors.right: parent.right
            text: root.presenter.remainingText
            textFormat: Text.PlainText
            color: root.presenter.remainingColor
            font.pixelSize: 12 * ScreenScale.fontFactor
            font.weight: Font.Medium
        }
    }
}
