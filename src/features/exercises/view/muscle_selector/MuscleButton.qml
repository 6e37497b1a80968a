import QtQuick
import QtQuick.Controls
import Korvella

// One muscle group's button on the figure: a check-circle icon and a gap of
// 5 when selected, then the group's label; a navy pill (blue when selected)
// with a thin black border. Its scale follows the holder's value over 400 ms
// on the standard curve; when it is first shown it grows from 0.4 with an
// elastic overshoot over 1 s.
AbstractButton {
    id: root

    required property string group
    required property string label
    required property bool selected
    required property real paddingLeft
    required property color buttonColor
    required property real buttonScale
    readonly property MuscleSelectorIcons icons: MuscleSelectorIcons {}

    // The entrance growth, 0.4 → 1.
    property real growth: 1
    property real shownScale: root.buttonScale
    Behavior on shownScale {
        NumberAnimation {
            objectName: "muscleButtonScaleAnimation"
            duration: 400
            easing.type: Easing.Bezier
            easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
        }
    }
    readonly property alias entrance: entrance
    NumberAnimation {
        id: entrance
        objectName: "muscleButtonEntrance"
        target: root
        property: "growth"
        from: 0.4
        to: 1.0
        duration: 1000
        easing.type: Easing.OutElastic
        easing.amplitude: 1.0
        easing.period: 0.4
    }
    Component.onCompleted: entrance.start()

    objectName: "muscleButton:" + root.group
    scale: root.shownScale * root.growth
    leftPadding: root.paddingLeft
    rightPadding: 15 * ScreenScale.widthFactor
    topPadding: 0
    bottomPadding: 0
    implicitHeight: 36 * ScreenScale.heightFactor
    implicitWidth: root.implicitContentWidth + root.leftPadding + root.rightPadding

    background: Rectangle {
        objectName: "muscleButtonBackground"
        radius: 30 * ScreenScale.radiusFactor
        color: root.buttonColor
        border.color: "black"
        border.width: 1
    }

    contentItem: Row {
        spacing: 5
        Text {
            objectName: "muscleButtonCheck"
            visible: root.selected
            anchors.verticalCenter: parent.verticalCenter
            text: root.icons.checkCircle.glyph
            font.family: root.icons.checkCircle.family
            font.pixelSize: root.icons.checkCircle.size
            color: "white"
        }
        Text {
            objectName: "muscleButtonLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 14 * ScreenScale.fontFactor
        }
    }
}
