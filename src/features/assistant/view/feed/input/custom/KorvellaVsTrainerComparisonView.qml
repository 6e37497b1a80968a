pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Korvella

// The app against a personal trainer: the chart card (a spinner until the
// chart is shown, then the chart fading and growing in) and the legend bar
// under it. Every value of the animation comes from the model, frame by frame.
Item {
    id: root
    objectName: "korvellaVsTrainerComparisonView"

    required property KorvellaVsTrainerComparisonModel model
    readonly property real sidePadding: 20 * ScreenScale.widthFactor

    implicitHeight: column.height + 200 * ScreenScale.heightFactor

    Column {
        id: column
        x: root.sidePadding
        width: root.width - 2 * root.sidePadding
        spacing: 16 * ScreenScale.heightFactor

        Item {
            objectName: "comparisonCard"
            width: parent.width
            height: 250 * ScreenScale.heightFactor
            BoxShadow {
                anchors.fill: parent
                color: root.model.cardGlow
                cornerRadius: card.radius
                blurRadius: 24
                spreadRadius: 0
            }
            Rectangle {
                id: card
                anchors.fill: parent
                radius: 20 * ScreenScale.radiusFactor
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.12)
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.08) }
                    GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0.02) }
                }
            }
            // The axis names: up the left edge, and centred along the bottom.
            Text {
                objectName: "comparisonProgressLabel"
                LayoutMirroring.enabled: false
                text: root.model.progressLabel
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.6)
                font.pixelSize: 11 * ScreenScale.fontFactor
                rotation: -90
                x: 14 * ScreenScale.widthFactor - width / 2 + height / 2
                y: (parent.height - height) / 2
            }
            Text {
                objectName: "comparisonTimeLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8 * ScreenScale.heightFactor
                text: root.model.timeLabel
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.6)
                font.pixelSize: 11 * ScreenScale.fontFactor
            }
            BusyIndicator {
                objectName: "comparisonSpinner"
                anchors.centerIn: parent
                width: 28 * ScreenScale.widthFactor
                height: width
                visible: !root.model.chartShown
                running: visible
            }
            SeriesLineChart {
                objectName: "comparisonChart"
                // A chart reads left to right in either direction.
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                visible: root.model.chartShown
                anchors.fill: parent
                anchors.leftMargin: 32 * ScreenScale.widthFactor
                anchors.rightMargin: 20 * ScreenScale.widthFactor
                anchors.topMargin: 20 * ScreenScale.heightFactor
                anchors.bottomMargin: 32 * ScreenScale.heightFactor
                model: root.model.chart
                gridColor: root.model.gridColor
                gridWidth: 1
                interactive: false
                opacity: root.model.chartOpacity
                scale: root.model.chartScale
            }
        }

        // The legend.
        Rectangle {
            objectName: "comparisonLegend"
            width: parent.width
            height: 48 * ScreenScale.heightFactor
            radius: 16 * ScreenScale.radiusFactor
            color: Qt.rgba(1, 1, 1, 0.05)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.1)
            Row {
                anchors.fill: parent
                Item {
                    width: (parent.width - 1) / 2
                    height: parent.height
                    Row {
                        anchors.centerIn: parent
                        spacing: 8 * ScreenScale.widthFactor
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14 * ScreenScale.widthFactor
                            height: width
                            radius: width / 2
                            gradient: Gradient {
                                GradientStop { position: 0; color: root.model.greenCyan }
                                GradientStop { position: 1; color: root.model.cyan }
                            }
                            BoxShadow {
                                anchors.fill: parent
                                color: root.model.legendGlow
                                cornerRadius: parent.radius
                                blurRadius: 8
                                z: -1
                            }
                        }
                        Text {
                            objectName: "comparisonKorvellaLegend"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.model.korvellaLabel
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: 13 * ScreenScale.fontFactor
                            font.weight: Font.DemiBold
                        }
                    }
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 1
                    height: parent.height * 0.5
                    color: Qt.rgba(1, 1, 1, 0.15)
                }
                Item {
                    width: (parent.width - 1) / 2
                    height: parent.height
                    Row {
                        anchors.centerIn: parent
                        spacing: 8 * ScreenScale.widthFactor
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14 * ScreenScale.widthFactor
                            height: width
                            radius: width / 2
                            color: root.model.grey
                            Rectangle {
                                anchors.centerIn: parent
                                width: parent.width * 0.5
                                height: width
                                radius: width / 2
                                color: "transparent"
                                border.width: 1.5
                                border.color: "white"
                            }
                        }
                        Text {
                            objectName: "comparisonTrainerLegend"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.model.trainerLabel
                            textFormat: Text.PlainText
                            color: Qt.rgba(1, 1, 1, 0.7)
                            font.pixelSize: 13 * ScreenScale.fontFactor
                            font.weight: Font.Medium
                        }
                    }
                }
            }
        }
    }
}
