import QtQuick
import Korvella

// The full-width Confirm of an onboarding answer card: the accent blue with a
// white label, dimmed and inert while `active` is false; the change of look
// takes 200 ms.
Rectangle {
    id: root

    property bool active: true
    signal confirmed()

    implicitHeight: 48 * ScreenScale.heightFactor
    radius: height / 2
    color: Qt.rgba(0, 0.478, 1, root.active ? 1 : 0.3)
    Behavior on color { ColorAnimation { duration: 200 } }

    Text {
        objectName: root.objectName + "Text"
        anchors.centerIn: parent
        text: Translations.current.text("confirm")
        textFormat: Text.PlainText
        color: Qt.rgba(1, 1, 1, root.active ? 1 : 0.4)
        Behavior on color { ColorAnimation { duration: 200 } }
        font.pixelSize: 16 * ScreenScale.fontFactor
        font.weight: Font.Bold
    }
    TapHandler {
        enabled: root.active && root.visible
        onTapped: root.confirmed()
    }
}
