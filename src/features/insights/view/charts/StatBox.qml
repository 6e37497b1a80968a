import QtQuick
import QtQuick.Layouts
import Korvella

// One statistics tile: the label, the range's value, and at the bottom
// "Today" with today's value in the highlight colour. Every text shrinks to
// fit the tile's width.
Rectangle {
    id: root
    objectName: "statBox"
    property string label: ""
    property string value: ""
    property string todayValue: ""
    property string todayLabel: ""
    property color todayColor: "transparent"
    property color textColor: "transparent"
    radius: 12 * ScreenScale.radiusFactor

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8 * ScreenScale.widthFactor
        spacing: 2
        Text {
            objectName: "statBoxLabel"
            Layout.fillWidth: true
            text: root.label
            textFormat: Text.PlainText
            color: root.textColor
            font.pixelSize: 12 * ScreenScale.fontFactor
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 6
        }
        Text {
            objectName: "statBoxValue"
            Layout.fillWidth: true
            text: root.value
            textFormat: Text.PlainText
            color: root.textColor
            font.bold: true
            font.pixelSize: 16 * ScreenScale.fontFactor
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 6
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "statBoxTodayLabel"
                Layout.fillWidth: true
                text: root.todayLabel
                textFormat: Text.PlainText
                color: root.textColor
                font.bold: true
                font.pixelSize: 11 * ScreenScale.fontFactor
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 6
            }
            Text {
                objectName: "statBoxTodayValue"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: root.todayValue
                textFormat: Text.PlainText
                color: root.todayColor
                font.bold: true
                font.pixelSize: 11 * ScreenScale.fontFactor
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 6
            }
        }
    }
}
