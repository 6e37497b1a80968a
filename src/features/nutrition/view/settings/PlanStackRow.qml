import QtQuick
import Korvella

// One row of the plan card: the bold title, the value in light blue bold
// and a small chevron; the whole row is tappable.
Item {
    id: root
    property string title: ""
    property string value: ""
    property color valueColor: AppTheme.primary
    signal tapped()
    implicitHeight: 48 * ScreenScale.heightFactor

    Text {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.5
        elide: Text.ElideRight
        text: root.title
        textFormat: Text.PlainText
        color: AppTheme.onSurface
        font.bold: true
        font.pixelSize: 15 * ScreenScale.fontFactor
    }
    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4 * ScreenScale.widthFactor
        Text {
            objectName: "planRowValue"
            anchors.verticalCenter: parent.verticalCenter
            text: root.value
            textFormat: Text.PlainText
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
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
