import QtQuick
import Korvella

// The goal's social proof: a box for the world ping (empty until the model
// shows it, then fading in; empty while it loads or when it cannot), then
// the typed text.
Item {
    id: root
    objectName: "goalSocialProofView"

    required property DisplayTextModel model
    readonly property real sidePadding: 20 * ScreenScale.widthFactor

    implicitHeight: column.height

    Column {
        id: column
        width: root.width
        Item {
            objectName: "pingBox"
            width: parent.width
            height: root.model.pingBoxHeight * ScreenScale.heightFactor
            Loader {
                id: ping
                objectName: "pingLoader"
                anchors.fill: parent
                asynchronous: true
                // Once shown it stays loaded: later rebuilds show it at once.
                active: root.model.pingShown
                source: root.model.pingSource
                opacity: root.model.pingOpacity
            }
            // The ping takes its look from the screen's model.
            Binding {
                target: ping.item
                property: "screen"
                value: root.model
                when: ping.status === Loader.Ready
            }
        }
        Text {
            objectName: "typedText"
            x: root.sidePadding
            width: parent.width - 2 * root.sidePadding
            text: root.model.visibleText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: root.model.textColor
            font.pixelSize: root.model.fontSize * ScreenScale.fontFactor
            font.weight: Font.Bold
            lineHeight: root.model.lineHeight
        }
    }
}
