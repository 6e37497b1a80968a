import QtQuick
import Korvella

// A section's header: its title in bold on the sheet's colour, pinned at the
// top while the section's rows scroll under it.
Rectangle {
    id: root

    required property string section
    property color backgroundColor: ColorShades.lighten("#1E213E", 0.2)

    objectName: "equipmentSection:" + root.section
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: title.implicitHeight + 16 * ScreenScale.heightFactor
    color: root.backgroundColor

    Text {
        id: title
        objectName: "equipmentSectionTitle"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16 * ScreenScale.widthFactor
        anchors.rightMargin: 16 * ScreenScale.widthFactor
        anchors.verticalCenter: parent.verticalCenter
        text: root.section
        textFormat: Text.PlainText
        color: "white"
        font.bold: true
        font.pixelSize: 18 * ScreenScale.fontFactor
        horizontalAlignment: Text.AlignLeft
    }
}
