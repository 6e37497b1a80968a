pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The workout statistics: four tiles in two columns, aspect 1.5, 10 apart,
// only as tall as they are.
Item {
    id: root
    objectName: "workoutStatistics"
    required property WorkoutStatisticsModel model
    readonly property real gap: 10 * ScreenScale.widthFactor
    // Two columns of tiles 1.5 times as wide as high, as wide as the width
    // allows unless two rows would not fit the height.
    readonly property real tileWidth: Math.max(0, Math.min((root.width - root.gap) / 2,
                                                           root.height > 0 ? (root.height - root.gap) / 2 * 1.5
                                                                           : (root.width - root.gap) / 2))

    implicitHeight: grid.implicitHeight

    Component.onCompleted: root.model.viewCreated()
    Component.onDestruction: root.model.viewRemoved()

    Grid {
        id: grid
        anchors.centerIn: parent
        columns: 2
        spacing: root.gap
        Repeater {
            model: root.model.boxes
            delegate: StatBox {
                required property var modelData
                required property int index
                objectName: "statBox" + index
                width: root.tileWidth
                height: root.tileWidth / 1.5
                color: root.model.boxColor
                label: modelData.label
                value: modelData.value
                todayValue: modelData.todayValue
                todayLabel: root.model.todayLabel
                todayColor: root.model.todayColor
                textColor: root.model.textColor
            }
        }
    }
}
