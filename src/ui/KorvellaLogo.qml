import QtQuick
import Korvella

// The product logo, tinted with `color`; without a colour it takes the dark
// theme's inverse-surface colour. It keeps the artwork's aspect ratio inside
// the size it is given.
Item {
    id: root
    // A colour (or colour name); left unset, the theme's colour is used.
    property var color

    implicitWidth: content.implicitWidth
    implicitHeight: content.implicitHeight

    KorvellaLogoContent {
        id: content
        objectName: "korvellaLogoContent"
        anchors.fill: parent
        tint: root.color
        defaultColor: AppTheme.inverseSurface
    }
}
