pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// One picture card of the equipment and injury grids: the picture at 50 x 50
// over its label; selected in the accent colour with a check badge at the
// top trailing corner; unselected cards dim once the answer is confirmed.
// A picture that does not load leaves its empty box.
Rectangle {
    id: root

    property string label: ""
    property url picture
    property bool selected: false
    property bool frozen: false
    property color accent: "#007AFF"
    property int entranceDelay: 0
    property int labelLines: 2

    signal tapped()

    function tint(a: real): color {
        return Qt.rgba(root.accent.r, root.accent.g, root.accent.b, a)
    }

    readonly property bool faded: root.frozen && !root.selected

    radius: 12 * ScreenScale.widthFactor
    color: root.selected ? root.tint(0.15)
                         : root.faded ? Qt.rgba(1, 1, 1, 0.02) : Qt.rgba(0.176, 0.176, 0.408, 0.5)
    border.width: root.selected ? 1.5 : 1
    border.color: root.selected ? root.tint(0.6)
                                : root.faded ? Qt.rgba(1, 1, 1, 0.03) : Qt.rgba(1, 1, 1, 0.08)
    Behavior on color { ColorAnimation { duration: 200 } }
    opacity: 0
    scale: 0.92

    Column {
        anchors.centerIn: parent
        width: parent.width - 8 * ScreenScale.widthFactor
        spacing: 6 * ScreenScale.heightFactor

        Image {
            objectName: root.objectName + "Picture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 50 * ScreenScale.widthFactor
            height: 50 * ScreenScale.widthFactor
            sourceSize.width: 100
            sourceSize.height: 100
            fillMode: Image.PreserveAspectFit
            source: root.picture
            opacity: root.faded ? 0.3 : 1
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }
        Text {
            objectName: root.objectName + "Label"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.label
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: root.labelLines
            elide: Text.ElideRight
            color: Qt.rgba(1, 1, 1, root.faded ? 0.3 : 0.9)
            font.pixelSize: 11 * ScreenScale.fontFactor
            font.weight: root.selected ? Font.Bold : Font.Medium
        }
    }

    Rectangle {
        objectName: root.objectName + "Badge"
        visible: root.selected
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 4 * ScreenScale.widthFactor
        width: 18 * ScreenScale.widthFactor
        height: width
        radius: 5 * ScreenScale.widthFactor
        color: root.accent
        scale: root.selected ? 1 : 0.5
        Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
        Text {
            anchors.centerIn: parent
            text: "✓"
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 12 * ScreenScale.fontFactor
            font.weight: Font.Bold
        }
    }

    TapHandler {
        enabled: !root.frozen
        onTapped: root.tapped()
    }

    SequentialAnimation {
        running: true
        PauseAnimation { duration: root.entranceDelay }
        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; to: 1; duration: 200 }
            NumberAnimation { target: root; property: "scale"; to: 1; duration: 200; easing.type: Easing.OutCubic }
        }
    }
}
