import QtQuick
import QtQuick.Layouts
import Korvella

// One row of the plan card: the bold title, the value in light blue bold
// and a small chevron; the whole row is tappable. The value keeps its width
// and the title takes the rest, on up to three lines, so a long title never
// runs into the value (in either direction).
Item {
    id: root
    property string title: ""
    property string value: ""
    property color valueColor: AppTheme.primary
    signal tapped()
    implicitHeight: Math.max(48 * ScreenScale.heightFactor, titleText.implicitHeight + 12 * ScreenScale.heightFactor)

    RowLayout {
        anchors.fill: parent
        spacing: 12 * ScreenScale.widthFactor
        Text {
            id: titleText
            objectName: "planRowTitle"
            Layout.fillWidth: true
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: AppTheme.onSurface
            font.bold: true
            font.pixelSize: 15 * ScreenScale.fontFactor
        }
        Row {
            spacing: 4 * ScreenScale.widthFactor
            Text {
                objectName: "planRowValue"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.width * 0.6)
                text: root.value
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: root.valueColor
                font.bold: true
                font.pixelSize: 15 * ScreenScale.fontFactor
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.LayoutMirroring.enabled ? "\ue5cb" : "\ue5cc"
                font.family: "Material Icons"
                font.pixelSize: 18 * ScreenScale.fontFactor
                color: AppTheme.onSurface
                opacity: 0.5
                textFormat: Text.PlainText
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
