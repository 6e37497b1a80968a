import QtQuick
import Korvella

// The ground of the nutrition forms' text fields: a darkened rounded box
// with a thin primary border while the field has focus.
Rectangle {
    property bool focused: false
    implicitHeight: 44 * ScreenScale.heightFactor
    radius: 12 * ScreenScale.radiusFactor
    color: ColorShades.darken(AppTheme.background, 0.3)
    border.width: focused ? 1 : 0
    border.color: AppTheme.primary
}
