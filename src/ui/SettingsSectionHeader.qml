import QtQuick
import Korvella

// The title over a group of a settings list (`SettingsListRow`), in small
// capitals, at the start side; a long title elides.
Item {
    id: header
    required property string section
    height: 44 * ScreenScale.heightFactor

    Text {
        objectName: "settingsSectionTitle"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 32 * ScreenScale.widthFactor
        anchors.rightMargin: 32 * ScreenScale.widthFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6 * ScreenScale.heightFactor
        text: header.section
        textFormat: Text.PlainText
        color: AppTheme.textOnDarkMuted
        font.pixelSize: 13 * ScreenScale.fontFactor
        font.capitalization: Font.AllUppercase
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
    }
}
