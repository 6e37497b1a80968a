import QtQuick
import QtQuick.Layouts
import Korvella

// One food of the search page: a tile (round on the trailing side) with up
// to three title lines (the age of a past log, the custom-food tag, the
// name), the subtitle and an add icon. A tap is reported through `tapped`.
Rectangle {
    id: root
    objectName: "searchResultBox"
    required property var row
    required property iconGlyph addIcon
    signal tapped()

    implicitHeight: content.implicitHeight + 24 * ScreenScale.heightFactor
    radius: 20 * ScreenScale.radiusFactor
    color: Qt.rgba(1, 1, 1, 0.06)

    RowLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16 * ScreenScale.widthFactor
        anchors.rightMargin: 12 * ScreenScale.widthFactor
        spacing: 8 * ScreenScale.widthFactor

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2 * ScreenScale.heightFactor
            Text {
                objectName: "searchResultAge"
                visible: root.row.age !== ""
                text: root.row.age
                textFormat: Text.PlainText
                color: AppTheme.onSurface
                opacity: 0.6
                font.pixelSize: 11 * ScreenScale.fontFactor
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
            }
            Text {
                objectName: "searchResultCustom"
                visible: root.row.customFood
                text: Translations.current.text("custom_food")
                textFormat: Text.PlainText
                color: AppTheme.primary
                font.bold: true
                font.pixelSize: 12 * ScreenScale.fontFactor
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
            }
            Text {
                objectName: "searchResultName"
                text: root.row.name
                textFormat: Text.PlainText
                color: AppTheme.onSurface
                font.bold: true
                font.pixelSize: 15 * ScreenScale.fontFactor
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
            }
            Text {
                objectName: "searchResultSubtitle"
                text: root.row.subtitle
                textFormat: Text.PlainText
                color: AppTheme.onSurface
                opacity: 0.7
                font.pixelSize: 13 * ScreenScale.fontFactor
                elide: Text.ElideRight
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
            }
        }
        Text {
            text: root.addIcon.glyph
            font.family: root.addIcon.family
            font.pixelSize: 24 * ScreenScale.fontFactor
            color: AppTheme.primary
            textFormat: Text.PlainText
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
