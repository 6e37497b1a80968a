import QtQuick
import Korvella

// Shown for a route whose page is not built yet: says so in the app's theme,
// with the route's name below in smaller type. Shown as a sheet, it is as
// tall as its text.
Rectangle {
    id: root
    required property string routeName

    readonly property real margin: 24 * ScreenScale.widthFactor

    implicitHeight: column.implicitHeight + 2 * root.margin
    color: AppTheme.background

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 2 * root.margin
        spacing: 8 * ScreenScale.heightFactor

        Text {
            objectName: "notBuiltLabel"
            width: parent.width
            text: Translations.current.text("screen_not_built_yet")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: AppTheme.onSurface
            font.pixelSize: AppTheme.titleMediumSize * ScreenScale.fontFactor
            font.weight: Font.Bold
        }
        Text {
            objectName: "routeNameLabel"
            width: parent.width
            text: root.routeName
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: AppTheme.onSurface
            opacity: 0.6
            font.pixelSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
        }
    }
}
