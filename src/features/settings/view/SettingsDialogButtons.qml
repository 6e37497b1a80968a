import QtQuick
import Korvella

// The two buttons of an account dialog whose content keeps it open while its
// operation runs: drawn as the kit's dialog actions, side by side, the
// trailing one bold. Both wait while the operation runs.
Item {
    id: root
    required property AdaptiveDialogController dialog
    property bool busy: false
    property string leadingLabel
    property string trailingLabel
    property string leadingName
    property string trailingName
    signal leadingPressed()
    signal trailingPressed()

    implicitHeight: 44 * ScreenScale.heightFactor

    Rectangle {
        width: parent.width
        height: 1
        color: "#3C3C4349"
    }
    Rectangle {
        x: parent.width / 2
        width: 1
        height: parent.height
        color: "#3C3C4349"
    }
    Row {
        anchors.fill: parent
        Repeater {
            model: 2
            delegate: Item {
                id: button
                required property int index
                readonly property bool trailing: index === 1
                objectName: trailing ? root.trailingName : root.leadingName
                width: root.width / 2
                height: root.height
                Text {
                    anchors.centerIn: parent
                    width: parent.width - 8 * ScreenScale.widthFactor
                    text: button.trailing ? root.trailingLabel : root.leadingLabel
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 17 * ScreenScale.fontFactor
                    font.bold: button.trailing
                    color: "#007AFF"
                    opacity: root.busy ? 0.35 : 1
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !root.busy
                    onClicked: button.trailing ? root.trailingPressed() : root.leadingPressed()
                }
            }
        }
    }
}
