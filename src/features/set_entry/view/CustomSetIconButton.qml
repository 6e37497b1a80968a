import QtQuick
import Korvella

// The pill button of the set entry page's bottom bar: an icon on a flat
// background with fully rounded ends. Without a tap action (`active` false)
// the background is at half opacity and a tap does nothing. It fades in
// when first built.
Item {
    id: root

    required property iconGlyph icon
    property bool active: true
    property color backgroundColor: "#3E3E7C"
    property color iconColor: "white"
    property real iconSize: 24 * ScreenScale.fontFactor
    property int fadeDuration: 800
    signal tapped()

    implicitHeight: 50 * ScreenScale.heightFactor
    NumberAnimation on opacity { from: 0; to: 1; duration: root.fadeDuration; easing.type: Easing.OutCubic }

    Rectangle {
        objectName: "pillBackground"
        anchors.fill: parent
        radius: height / 2
        color: root.backgroundColor
        opacity: root.active ? 1 : 0.5
    }
    Text {
        anchors.centerIn: parent
        text: root.icon.glyph
        font.family: root.icon.family
        font.weight: root.icon.weight
        font.pixelSize: root.iconSize
        color: root.iconColor
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.active
        onClicked: root.tapped()
    }
}
