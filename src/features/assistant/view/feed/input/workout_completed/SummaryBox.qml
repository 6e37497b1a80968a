import QtQuick
import QtQuick.Layouts
import Korvella

// One labelled value of the workout card's statistics row: the title over
// the value on one line, the value shrunk to fit and then cut with an
// ellipsis. In a row layout every box takes an equal share of the width.
Rectangle {
    id: root
    objectName: "summaryBox"
    required property string title
    required property string value

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.minimumWidth: 0
    implicitHeight: column.implicitHeight + 20 * ScreenScale.heightFactor
    radius: 10 * ScreenScale.radiusFactor
    color: "transparent"
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.12)

    Column {
        id: column
        x: 10 * ScreenScale.widthFactor
        y: 10 * ScreenScale.heightFactor
        width: root.width - 20 * ScreenScale.widthFactor
        Text {
            objectName: "summaryBoxTitle"
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            color: "white"
            font.weight: Font.Bold
            font.pixelSize: 11 * ScreenScale.fontFactor
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }
        Text {
            id: valueText
            objectName: "summaryBoxValue"
            width: parent.width
            height: Math.ceil(root.valueSize * 1.3)
            text: root.value
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: root.valueSize
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(6, Math.round(root.valueSize * 0.5))
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }
    }

    // The small label and small body styles: 11 and 12.
    readonly property real valueSize: 12 * ScreenScale.fontFactor
}
