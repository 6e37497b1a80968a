pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// A row of equal-width statistics: per entry an optional 12-point icon and a
// caption in white at 40 % (10 points) above a value in white, semibold, 14.
// `stats` holds {icon, label, value} maps (an icon without a glyph: none);
// `name` prefixes the items' object names.
Row {
    id: root
    objectName: root.name + "Row"
    property var stats: []
    property string name: "stat"

    Repeater {
        model: root.stats
        Column {
            id: stat
            required property var modelData
            required property int index
            width: root.width / Math.max(1, root.stats.length)
            spacing: 2 * ScreenScale.heightFactor
            // The caption and the value stand at the column's start, right to
            // left too: anchored and aligned explicitly, so a mirrored layout
            // flips them whatever the text's own direction.
            Row {
                anchors.left: parent.left
                spacing: 4 * ScreenScale.widthFactor
                CardIcon {
                    visible: stat.modelData.icon.glyph !== ""
                    icon: stat.modelData.icon
                    glyphSize: 12
                    color: Qt.rgba(1, 1, 1, 0.4)
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    objectName: root.name + "Label" + stat.index
                    text: stat.modelData.label
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.4)
                    font.pixelSize: 10 * ScreenScale.fontFactor
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Text {
                objectName: root.name + "Value" + stat.index
                width: stat.width
                text: stat.modelData.value
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                color: "white"
                font.pixelSize: 14 * ScreenScale.fontFactor
                font.weight: Font.DemiBold
            }
        }
    }
}
