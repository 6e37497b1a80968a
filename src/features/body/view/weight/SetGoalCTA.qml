import QtQuick
import Korvella

// The call to set a goal weight: a blue-tinted box with a flag, the text and
// a chevron; a tap anywhere on it emits `tapped` (the page opens the goal
// sheet).
Rectangle {
    id: root
    objectName: "setGoalCTA"
    signal tapped()
    readonly property real inset: 16 * ScreenScale.widthFactor

    radius: 14 * ScreenScale.radiusFactor
    color: Qt.rgba(0, 0.478, 1, 0.10)
    border.width: 1
    border.color: Qt.rgba(0, 0.478, 1, 0.25)
    implicitHeight: label.implicitHeight + 2 * inset

    Text {
        id: flag
        anchors.left: parent.left
        anchors.leftMargin: root.inset
        anchors.verticalCenter: parent.verticalCenter
        text: "\ue153"
        font.family: "Material Icons"
        font.pixelSize: 20 * ScreenScale.fontFactor
        color: "#007AFF"
    }
    Text {
        id: label
        objectName: "setGoalText"
        anchors.left: flag.right
        anchors.leftMargin: 10 * ScreenScale.widthFactor
        anchors.right: chevron.left
        anchors.verticalCenter: parent.verticalCenter
        text: Translations.current.text("setWeightGoal")
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 14 * ScreenScale.fontFactor
        font.weight: Font.DemiBold
    }
    Text {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: root.inset
        anchors.verticalCenter: parent.verticalCenter
        // The chevron points forward in either direction.
        text: root.LayoutMirroring.enabled ? "\ue5cb" : "\ue5cc"
        font.family: "Material Icons"
        font.pixelSize: 20 * ScreenScale.fontFactor
        color: Qt.rgba(1, 1, 1, 0.4)
    }
    TapHandler { onTapped: root.tapped() }
}
