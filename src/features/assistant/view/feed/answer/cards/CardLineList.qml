pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// Lines of advice, each behind an icon in `tint`, in white at 70 % (12
// points), wrapping; each text is named `name` + its index.
Column {
    id: root
    property var lines: []
    property iconGlyph icon
    property color tint: "#E67E22"
    property string name: "line"

    Repeater {
        model: root.lines
        Item {
            id: line
            required property string modelData
            required property int index
            width: root.width
            height: lineText.implicitHeight + 6 * ScreenScale.heightFactor
            CardIcon {
                id: lineIcon
                anchors.left: parent.left
                icon: root.icon
                color: root.tint
            }
            Text {
                id: lineText
                objectName: root.name + line.index
                anchors.left: lineIcon.right
                anchors.leftMargin: 6 * ScreenScale.widthFactor
                anchors.right: parent.right
                text: line.modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: 12 * ScreenScale.fontFactor
            }
        }
    }
}
