import QtQuick
import Korvella

// One row of the body-metrics screen: its icon, its label in bold and, at
// the row's end, a small button with the value that reports `tapped`.
Rectangle {
    id: root
    objectName: "metricBox"

    property var icon: ({})
    property string label: ""
    property string value: ""
    property color textColor
    property color valueColor
    property color valueFill
    property bool tapEnabled: true

    signal tapped()

    implicitHeight: 64 * ScreenScale.heightFactor
    radius: 16 * ScreenScale.radiusFactor

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 16 * ScreenScale.widthFactor
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12 * ScreenScale.widthFactor
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.icon.glyph || ""
            font.family: root.icon.family || ""
            font.pixelSize: (root.icon.size || 22) * ScreenScale.fontFactor
            color: root.textColor
        }
        Text {
            objectName: "metricLabel"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.label
            color: root.textColor
            font.pixelSize: 16 * ScreenScale.fontFactor
            font.weight: Font.Bold
        }
    }
    Rectangle {
        objectName: "metricValueButton"
        anchors.right: parent.right
        anchors.rightMargin: 16 * ScreenScale.widthFactor
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(height, valueText.implicitWidth + 24 * ScreenScale.widthFactor)
        height: 36 * ScreenScale.heightFactor
        radius: height / 2
        color: root.valueFill
        opacity: root.tapEnabled ? 1 : 0.5
        Text {
            id: valueText
            objectName: "metricValue"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: root.value
            color: root.valueColor
            font.pixelSize: 15 * ScreenScale.fontFactor
            font.weight: Font.DemiBold
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.tapEnabled
            onClicked: root.tapped()
        }
    }
}
