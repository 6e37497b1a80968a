import QtQuick
import Korvella

// The insights radar: one data set filled at 20 % and outlined 2 wide with
// dots of radius 3, four tick circles with invisible labels, titles at an
// offset of 0.1 in the small body style, on a transparent background.
RadarChart {
    id: root
    objectName: "styledRadarChart"
    tickCount: 4
    titleOffset: 0.1
    outlineWidth: 2
    dotRadius: 3
    tickLabelColor: "transparent"
    titleSize: AppTheme.bodyMediumSize * ScreenScale.fontFactor
}
