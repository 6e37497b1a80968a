import QtQuick
import Korvella

// One tile of the segmented tab bar: the icon only, or, once the selection
// animation's value passes 0.7, the title in its place.
Rectangle {
    id: root
    required property var icon
    required property string title
    required property bool selected
    // The selection animation's value (0 for unselected tiles).
    required property real animationValue
    required property SectionTabsLayout layout
    signal tapped()

    implicitHeight: Math.max(60 * ScreenScale.heightFactor, content.implicitHeight + 20 * ScreenScale.heightFactor)
    radius: 20 * ScreenScale.radiusFactor
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.05)
    Behavior on color {
        ColorAnimation { duration: root.layout.animationDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: root.layout.animationCurve }
    }

    Item {
        id: content
        anchors.centerIn: parent
        implicitWidth: Math.max(iconText.implicitWidth, titleText.implicitWidth)
        implicitHeight: Math.max(iconText.implicitHeight, titleText.implicitHeight)
        Text {
            id: iconText
            objectName: "tabIcon"
            anchors.centerIn: parent
            text: root.icon.glyph
            font.family: root.icon.family
            font.weight: root.icon.weight
            font.pixelSize: root.icon.size * ScreenScale.fontFactor
            color: "white"
            opacity: root.selected ? root.layout.iconOpacity(root.animationValue) : 1
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }
        Text {
            id: titleText
            objectName: "tabTitle"
            anchors.centerIn: parent
            visible: root.selected && root.layout.titleShown(root.animationValue)
            text: root.title
            textFormat: Text.PlainText
            font.pixelSize: 14 * ScreenScale.fontFactor
            font.weight: Font.DemiBold
            color: "white"
            opacity: root.layout.titleOpacity(root.animationValue)
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }
    }
    // The tabs lie over the section's page view: a press on a tab is the
    // tab's alone, or the page view would take it too and, on the release,
    // settle back on the tab it showed.
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: root.tapped()
    }
}
