import QtQuick
import Korvella

// A flat button of the meals page: an icon over its label.
Rectangle {
    id: root
    property string label: ""
    property string glyph: ""
    property color buttonColor: "#2D2D68"
    signal activated()

    implicitHeight: column.implicitHeight + 30 * ScreenScale.heightFactor
    radius: 10 * ScreenScale.radiusFactor
    color: root.buttonColor
    opacity: root.enabled ? (tap.pressed ? 0.7 : 1) : 0.45

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 5 * ScreenScale.heightFactor
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.glyph
            font.family: "Material Icons"
            font.pixelSize: 30 * ScreenScale.fontFactor
            color: AppTheme.secondary
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.label
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: AppTheme.secondary
        }
    }
    TapHandler { id: tap; onTapped: root.activated() }
}
