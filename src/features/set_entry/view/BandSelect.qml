import QtQuick
import Korvella

// One band tile: 120 wide, rounded, the theme's primary colour with a check
// when selected, the keyboard blue otherwise; a tap anywhere reports.
Item {
    id: root

    required property string label
    required property bool isSelected
    property iconGlyph checkIcon

    signal tapped()

    width: 120 * ScreenScale.widthFactor

    Rectangle {
        id: tile
        objectName: "bandTileBody"
        anchors.fill: parent
        anchors.leftMargin: 10 * ScreenScale.widthFactor
        anchors.rightMargin: 10 * ScreenScale.widthFactor
        anchors.bottomMargin: 20 * ScreenScale.heightFactor
        radius: 15 * ScreenScale.radiusFactor
        color: root.isSelected ? AppTheme.primary : "#007AFF"
        border.width: 0.5
        border.color: "black"

        Column {
            anchors.centerIn: parent
            width: parent.width - 40 * ScreenScale.widthFactor
            spacing: 5 * ScreenScale.heightFactor
            Text {
                objectName: "bandTileCheck"
                visible: root.isSelected
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.checkIcon.glyph
                font.family: root.checkIcon.family
                font.pixelSize: root.checkIcon.size
                color: AppTheme.onPrimary
                textFormat: Text.PlainText
            }
            Text {
                objectName: "bandTileLabel"
                width: parent.width
                text: root.label
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.bold: true
                font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
                color: root.isSelected ? AppTheme.onPrimary : AppTheme.onSurface
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
