pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Korvella

// One measurement card: the empty form (a tap logs the type) or the data
// form, its collapsed summary and, when expanded, the detail below it. All
// it shows comes from `card` (the card presenter's map).
Item {
    id: root
    required property var card
    required property MeasurementsPageModel model
    signal goalRequested()

    readonly property color regionColor: root.card.regionColor
    implicitHeight: glass.implicitHeight + 8 * ScreenScale.heightFactor

    component TypeIcon: Rectangle {
        width: 36 * ScreenScale.widthFactor; height: width; radius: width / 2
        color: Qt.rgba(root.regionColor.r, root.regionColor.g, root.regionColor.b, 0.15)
        Image {
            anchors.centerIn: parent
            visible: root.card.hasPicture
            source: root.card.picture
            width: 20 * ScreenScale.widthFactor; height: width
            sourceSize.width: 80; sourceSize.height: 80
        }
    }

    BodyGlassCard {
        id: glass
        objectName: "measurementCard_" + root.card.typeKey
        width: root.width
        borderRadius: 16
        padding: 14 * ScreenScale.widthFactor
        tappable: true
        onTapped: root.card.empty ? root.model.openLogFor(root.card.typeKey) : root.model.toggleExpanded(root.card.typeKey)

        Column {
            width: glass.width - glass.leftPadding - glass.rightPadding
            spacing: 0

            RowLayout {
                width: parent.width
                spacing: 10 * ScreenScale.widthFactor
                Rectangle {
                    visible: !root.card.empty
                    Layout.preferredWidth: 3 * ScreenScale.widthFactor
                    Layout.preferredHeight: 36 * ScreenScale.heightFactor
                    radius: 2; color: root.regionColor
                }
                TypeIcon {}
                Column {
                    Layout.fillWidth: true
                    Text {
                        text: root.card.name
                        color: "white"; font.weight: Font.DemiBold
                        font.pixelSize: 15 * ScreenScale.fontFactor
                    }
                    Row {
                        visible: !root.card.empty
                        spacing: 6 * ScreenScale.widthFactor
                        Text {
                            text: root.card.dateText
                            color: Qt.rgba(1, 1, 1, 0.4); font.pixelSize: 12 * ScreenScale.fontFactor
                        }
                        Text {
                            visible: root.card.streakText !== ""
                            text: "\uf06d " + root.card.streakText
                            font.family: "Font Awesome 6 Free"; font.weight: 900
                            color: "#FF9500"; font.pixelSize: 11 * ScreenScale.fontFactor
                        }
                    }
                }
                Rectangle {
                    visible: root.card.empty
                    objectName: "measurementCardLog_" + root.card.typeKey
                    implicitWidth: logChip.implicitWidth + 20 * ScreenScale.widthFactor
                    implicitHeight: logChip.implicitHeight + 10 * ScreenScale.heightFactor
                    radius: height / 2
                    color: Qt.rgba(root.regionColor.r, root.regionColor.g, root.regionColor.b, 0.1)
                    border.color: Qt.rgba(root.regionColor.r, root.regionColor.g, root.regionColor.b, 0.2)
                    Text {
                        id: logChip
                        anchors.centerIn: parent
                        text: Translations.current.text("logMeasurement")
                        color: root.regionColor; font.pixelSize: 12 * ScreenScale.fontFactor; font.weight: Font.DemiBold
                    }
                }
                LineChart {
                    id: spark
                    objectName: "measurementSparkline_" + root.card.typeKey
                    visible: !root.card.empty && root.card.showSparkline
                    Layout.preferredWidth: 50 * ScreenScale.widthFactor
                    Layout.preferredHeight: 20 * ScreenScale.heightFactor
                    points: root.card.sparkline ?? []
                    lowestY: root.card.sparkLow ?? 0
                    highestY: root.card.sparkHigh ?? 1
                    smoothness: 0.3
                    lineWidth: 1.5
                    lineColor: Qt.rgba(root.regionColor.r, root.regionColor.g, root.regionColor.b, 0.7)
                    areaColor: Qt.rgba(root.regionColor.r, root.regionColor.g, root.regionColor.b, 0.08)
                    gridColor: "transparent"
                    dotSize: 0
                    interactive: false
                    opacity: root.model.chartEnabled ? 1 : 0.6
                    // The chart's page opens from here without toggling the card.
                    TapHandler { enabled: root.model.chartEnabled; onTapped: root.model.openChart(root.card.typeKey) }
                }
                Text {
                    visible: !root.card.empty
                    text: root.card.latestText
                    color: "white"; font.bold: true; font.pixelSize: 16 * ScreenScale.fontFactor
                }
                Rectangle {
                    visible: !root.card.empty && root.card.showChangeBadge
                    objectName: "measurementChange_" + root.card.typeKey
                    implicitWidth: changeText.implicitWidth + 12 * ScreenScale.widthFactor
                    implicitHeight: changeText.implicitHeight + 6 * ScreenScale.heightFactor
                    radius: 6
                    color: Qt.rgba(root.card.changeColor.r, root.card.changeColor.g, root.card.changeColor.b, 0.15)
                    Text {
                        id: changeText
                        anchors.centerIn: parent
                        text: (root.card.changeUp ? "\uf062 " : "\uf063 ") + root.card.changeText
                        font.family: "Font Awesome 6 Free"; font.weight: 900
                        color: root.card.changeColor; font.pixelSize: 11 * ScreenScale.fontFactor
                    }
                }
                Text {
                    visible: !root.card.empty
                    text: root.card.expanded ? "\uf077" : "\uf078"
                    font.family: "Font Awesome 6 Free"; font.weight: 900
                    color: Qt.rgba(1, 1, 1, 0.4); font.pixelSize: 12 * ScreenScale.fontFactor
                }
            }

            MeasurementDetail {
                width: parent.width
                visible: root.card.expanded
                opacity: visible ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 300 } }
                card: root.card
                model: root.model
                onGoalRequested: root.goalRequested()
            }
        }
    }
}
