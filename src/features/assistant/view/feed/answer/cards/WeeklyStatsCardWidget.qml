pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The weekly statistics card: six tiles, three to a row, each entering after
// its presenter's delay with a fade and a slight growth.
CardPanel {
    id: root
    objectName: "weeklyStatsCard"
    required property WeeklyStatsCardPresenter presenter
    panelStyle: "navy"

    Flow {
        id: flow
        width: parent.width
        spacing: 8 * ScreenScale.widthFactor
        readonly property real tileWidth: (width - 2 * spacing) / 3
        Repeater {
            model: root.presenter.tiles
            Rectangle {
                id: tile
                required property var modelData
                required property int index
                objectName: "weeklyTile" + tile.index
                readonly property int delay: tile.modelData.delay
                width: flow.tileWidth
                height: tileColumn.implicitHeight + 16 * ScreenScale.heightFactor
                radius: 12 * ScreenScale.radiusFactor
                color: Qt.rgba(0x1E / 255, 0x21 / 255, 0x3E / 255, 0.8)
                opacity: 0
                scale: root.presenter.entranceScale

                Column {
                    id: tileColumn
                    anchors.centerIn: parent
                    spacing: 2 * ScreenScale.heightFactor
                    CardIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        icon: tile.modelData.icon
                        color: "#007AFF"
                    }
                    Text {
                        objectName: "weeklyTileValue" + tile.index
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tile.modelData.value
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 16 * ScreenScale.fontFactor
                        font.weight: Font.Bold
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tile.modelData.label
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.54)
                        font.pixelSize: 10 * ScreenScale.fontFactor
                    }
                }

                SequentialAnimation {
                    running: true
                    PauseAnimation { duration: tile.delay }
                    ParallelAnimation {
                        NumberAnimation {
                            target: tile; property: "opacity"; to: 1
                            duration: root.presenter.entranceDuration
                            easing.type: Easing.BezierSpline
                            easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
                        }
                        NumberAnimation {
                            target: tile; property: "scale"; to: 1
                            duration: root.presenter.entranceDuration
                            easing.type: Easing.BezierSpline
                            easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
                        }
                    }
                }
            }
        }
    }
}
