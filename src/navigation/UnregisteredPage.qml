import QtQuick
import Korvella

// Shown for a route whose page is not built yet: says so in the app's theme,
// with the route's name below in smaller type. Shown as a sheet, it is as
// tall as its text and the chrome's bottom row of buttons under it, so no
// line of it lies under a button.
Rectangle {
    id: root
    required property string routeName

    readonly property real margin: 24 * ScreenScale.widthFactor
    // The chrome's buttons: 55 high, 25 above the bottom edge.
    readonly property real chromeRow: (25 + 10) * ScreenScale.heightFactor + 55 * ScreenScale.widthFactor

    implicitHeight: column.implicitHeight + 2 * root.margin + root.chromeRow
    color: AppTheme.background

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.margin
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
