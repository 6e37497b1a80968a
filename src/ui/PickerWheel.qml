import QtQuick
import QtQuick.Controls
import Korvella

// One wheel of a picker sheet: the texts of `items`, items 30 high on a
// transparent ground, starting at `startIndex`. Only a turn of the wheel
// reports, through `turned`; setting the start does not.
Tumbler {
    id: root
    objectName: "pickerWheel"

    required property var items
    property int startIndex: 0
    property real itemHeight: 30 * ScreenScale.heightFactor
    property real fontSize: 16
    // Set once the wheel stands at its start.
    property bool started: false

    signal turned(int index)

    model: root.items
    font.pixelSize: root.fontSize * ScreenScale.fontFactor
    visibleItemCount: Math.max(1, Math.round(root.height / root.itemHeight)) | 1
    background: null
    wrap: false

    delegate: Text {
        required property var modelData
        required property int index
        text: modelData
        textFormat: Text.PlainText
        color: "white"
        font: Tumbler.tumbler.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: 1.0 - Math.abs(Tumbler.displacement) / (Tumbler.tumbler.visibleItemCount / 2)
    }

    onCurrentIndexChanged: if (root.started) root.turned(root.currentIndex)
    // Given at creation, the start is taken without a turn to it; reports
    // begin once it stands.
    currentIndex: root.startIndex
    Timer {
        running: true
        interval: 0
        onTriggered: root.started = true
    }
}
