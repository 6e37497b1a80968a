import QtQuick
import Korvella

// One macro bar: the label and the value text over a bar filled to the
// fraction in the colour, its track in the same colour at 20 % opacity.
Column {
    id: root
    property string label: ""
    property string valueText: ""
    property real fraction: 0
    property color barColor: AppTheme.primary
    spacing: 4 * ScreenScale.heightFactor

    Item {
        width: root.width
        height: labelText.implicitHeight
        Text {
            id: labelText
            anchors.left: parent.left
            text: root.label
            textFormat: Text.PlainText
            color: AppTheme.onSurface
            font.bold: true
            font.pixelSize: 13 * ScreenScale.fontFactor
        }
        Text {
            objectName: "macroSliderValue"
            anchors.right: parent.right
            text: root.valueText
            textFormat: Text.PlainText
            color: AppTheme.onSurface
            font.pixelSize: 13 * ScreenScale.fontFactor
        }
    }
    Item {
        width: root.width
        height: 6 * ScreenScale.heightFactor
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: root.barColor
            opacity: 0.2
        }
        Rectangle {
            objectName: "macroSliderFill"
            height: parent.height
            width: parent.width * Math.max(0, Math.min(1, root.fraction))
            x: root.LayoutMirroring.enabled ? parent.width - width : 0
            radius: height / 2
            color: root.barColor
        }
    }
}
