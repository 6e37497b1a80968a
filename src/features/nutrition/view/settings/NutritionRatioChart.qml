pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// A diet's ratio chart: the donut (200 high) on one half and the three macro
// bars on the other.
Row {
    id: root
    property var donutSections: []
    property var bars: []
    height: 200 * ScreenScale.heightFactor

    PieChart {
        objectName: "ratioDonut"
        width: root.width / 2
        height: root.height
        sections: root.donutSections
        centerRadius: 50
        sectionsSpace: 5
        borderWidth: 0
        startAngle: 180
    }
    Column {
        width: root.width / 2
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12 * ScreenScale.heightFactor
        Repeater {
            model: root.bars
            delegate: MacroSlider {
                required property var modelData
                required property int index
                objectName: "macroSlider_" + index
                width: parent.width
                label: modelData.label
                valueText: modelData.valueText
                fraction: modelData.fraction
                barColor: modelData.color
            }
        }
    }
}
