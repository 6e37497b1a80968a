import QtQuick
import Korvella

// A calendar of the last weeks, one rounded cell per day coloured by its
// count. As wide as offered and one third as high; the month labels sit
// below the seven rows, and the parent leaves room for them.
Item {
    id: root
    // Counts by day, keyed "yyyy-MM-dd".
    property var dayValues: ({})
    // Colours indexed by count; at least one.
    property var palette: []
    property color labelColor: Qt.rgba(0, 0, 0, 0.38)
    property font labelFont: Qt.font({pixelSize: 12 * ScreenScale.fontFactor})
    // The week columns its width holds: the weeks of `dayValues` it draws.
    readonly property int columns: canvas.columns

    implicitHeight: root.width / 3

    HeatMapCanvas {
        id: canvas
        objectName: "heatMapCanvas"
        anchors.fill: parent
        dayValues: root.dayValues
        palette: root.palette
        labelColor: root.labelColor
        labelFont: root.labelFont
    }
}
