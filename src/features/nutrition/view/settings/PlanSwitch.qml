import QtQuick
import QtQuick.Controls
import Korvella

// The settings page's switch at the design's size (51 x 31, scaled), in the
// theme's colours: the track in the primary colour when on, the knob at the
// end side when on (mirrored right to left).
Switch {
    id: control
    padding: 0
    spacing: 0
    implicitWidth: implicitIndicatorWidth
    implicitHeight: implicitIndicatorHeight
    contentItem: Item {}
    indicator: Rectangle {
        objectName: "planSwitchTrack"
        implicitWidth: 51 * ScreenScale.widthFactor
        implicitHeight: 31 * ScreenScale.widthFactor
        x: control.leftPadding
        y: (control.height - height) / 2
        radius: height / 2
        color: control.checked ? AppTheme.primary : ColorShades.lighten(AppTheme.background, 0.25)
        Behavior on color { ColorAnimation { duration: 150 } }

        Rectangle {
            readonly property real inset: 2 * ScreenScale.widthFactor
            width: parent.height - 2 * inset
            height: width
            radius: width / 2
            y: inset
            x: (control.checked !== control.mirrored) ? parent.width - width - inset : inset
            color: AppTheme.onSurface
            Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
        }
    }
}
