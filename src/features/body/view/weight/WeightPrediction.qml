import QtQuick
import Korvella

// What the user will weigh on the chosen day at the current rate; a tap
// anywhere opens the date picker.
Item {
    id: root
    objectName: "weightPrediction"
    required property WeightPredictionModel model
    implicitHeight: card.implicitHeight

    BodyGlassCard {
        id: card
        width: root.width
        height: root.height
        borderRadius: 20
        implicitHeight: row.height + topPadding + bottomPadding
        Item {
            id: row
            width: card.width - card.leftPadding - card.rightPadding
            height: Math.max(graph.implicitHeight, texts.implicitHeight)
            Text {
                id: graph
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.graphIcon.glyph
                font.family: root.model.graphIcon.family
                font.pixelSize: root.model.graphIcon.size * ScreenScale.fontFactor
                color: "#007AFF"
            }
            Column {
                id: texts
                anchors.left: graph.right
                anchors.leftMargin: 12 * ScreenScale.widthFactor
                anchors.right: edit.left
                anchors.rightMargin: 8 * ScreenScale.widthFactor
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2 * ScreenScale.heightFactor
                Text {
                    objectName: "predictionDate"
                    anchors.left: parent.left
                    text: root.model.dateLine
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font.pixelSize: 12 * ScreenScale.fontFactor
                }
                Text {
                    objectName: "predictionWeight"
                    anchors.left: parent.left
                    text: root.model.weightText
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 18 * ScreenScale.fontFactor
                    font.bold: true
                }
            }
            Text {
                id: edit
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.calendarIcon.glyph
                font.family: root.model.calendarIcon.family
                font.pixelSize: root.model.calendarIcon.size * ScreenScale.fontFactor
                color: Qt.rgba(1, 1, 1, 0.4)
            }
        }
    }
    TapHandler { onTapped: root.model.pickDate() }
}
