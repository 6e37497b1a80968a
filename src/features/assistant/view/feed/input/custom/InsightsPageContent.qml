import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// What one card of the insights demo shows inside its box, by page: the
// streak, the strength bars, the macro pie, the heart-rate zones, the week's
// calories, the duration line, the muscle radar, the recovery ring, the
// volume line, the top exercises and the recent records. The bars of the
// rows fill from the start of the line; the charts keep their axes on the
// left in either direction. Nothing here takes a tap.
Item {
    id: root
    objectName: "insightsPageContent"

    required property DemoInsightsModel model
    required property int page
    property bool rtl: false

    function contentOf(page: int): Component {
        switch (page) {
        case 0: return streak
        case 1: return strength
        case 2: return macros
        case 3: return zones
        case 4: return calories
        case 5: return duration
        case 6: return balance
        case 7: return recovery
        case 8: return volume
        case 9: return exercises
        case 10: return records
        }
        return null
    }

    Loader {
        objectName: "insightsContentLoader"
        anchors.fill: parent
        sourceComponent: root.contentOf(root.page)
    }

    // The contents are made by the loader above, outside a bound context
    // (the kit's pie makes its titles in its own), which qmllint cannot follow.
    // qmllint disable unqualified
    Component {
        id: streak
        Item {
            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 8 * ScreenScale.heightFactor
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: number.implicitWidth
                    height: number.implicitHeight
                    scale: root.model.pulse
                    Text {
                        id: number
                        objectName: "insightsStreakNumber"
                        visible: GraphicsInfo.api === GraphicsInfo.Software
                        textFormat: Text.PlainText
                        text: root.model.streakNumber
                        color: root.model.red
                        font.pixelSize: 64 * ScreenScale.fontFactor
                        font.weight: Font.Black
                    }
                    Glow {
                        anchors.fill: fill
                        visible: GraphicsInfo.api !== GraphicsInfo.Software
                        source: fill
                        radius: 12
                        samples: 25
                        color: root.model.redGlow
                    }
                    LinearGradient {
                        id: fill
                        anchors.fill: number
                        visible: GraphicsInfo.api !== GraphicsInfo.Software
                        source: number
                        start: Qt.point(0, 0)
                        end: Qt.point(width, height)
                        gradient: Gradient {
                            GradientStop { position: 0; color: root.model.red }
                            GradientStop { position: 0.5; color: root.model.orange }
                            GradientStop { position: 1; color: root.model.red }
                        }
                    }
                }
                Text {
                    objectName: "insightsStreakUnit"
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    text: root.model.streakUnit
                    color: root.model.mutedColor
                    font.pixelSize: 14 * ScreenScale.fontFactor
                    font.weight: Font.Bold
                    font.letterSpacing: 2
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width * 0.8
                    height: 8
                    radius: 4
                    color: root.model.trackColor
                    Rectangle {
                        objectName: "insightsStreakBar"
                        // The bar fills from the start of the line, on the right in a right-to-left language.
                        x: root.rtl ? parent.width - width : 0
                        width: parent.width * root.model.streakProgress
                        height: parent.height
                        radius: 4
                        color: root.model.red
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6 * ScreenScale.widthFactor
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.flagIcon.glyph
                        font.family: root.model.flagIcon.family
                        font.pixelSize: 16 * ScreenScale.fontFactor
                        color: root.model.mutedColor
                    }
                    Text {
                        objectName: "insightsMilestone"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.model.milestoneText
                        color: root.model.mutedColor
                        font.pixelSize: 12 * ScreenScale.fontFactor
                    }
                }
            }
        }
    }

    Component {
        id: strength
        BarChart {
            objectName: "insightsStrengthChart"
            model: root.model.strengthChart
            LayoutMirroring.enabled: false
            interactive: false
            gridColor: root.model.gridColor
            zeroLineColor: root.model.gridColor
            gridDash: root.model.gridDash
            axisColor: root.model.axisColor
            labelColor: root.model.mutedColor
            labelSize: 10
            leftLabelRoom: root.model.leftLabelRoom
            bottomLabelRoom: root.model.barLabelRoom
        }
    }

    Component {
        id: macros
        InsightsMacroPie {
            model: root.model
        }
    }

    Component {
        id: zones
        Column {
            spacing: 10 * ScreenScale.heightFactor
            topPadding: 6 * ScreenScale.heightFactor
            Repeater {
                model: root.model.zones
                delegate: Row {
                    id: zone
                    required property int index
                    required property var modelData
                    width: parent.width
                    spacing: 8 * ScreenScale.widthFactor
                    Text {
                        objectName: "insightsZoneLabel" + zone.index
                        width: 56 * ScreenScale.widthFactor
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: zone.modelData.label
                        color: root.model.textColor
                        font.pixelSize: 12 * ScreenScale.fontFactor
                        elide: Text.ElideRight
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: zone.width - 56 * ScreenScale.widthFactor - 40 * ScreenScale.widthFactor - 2 * zone.spacing
                        height: 8
                        radius: 4
                        color: root.model.trackColor
                        Rectangle {
                            x: root.rtl ? parent.width - width : 0
                            width: parent.width * zone.modelData.fraction
                            height: parent.height
                            radius: 4
                            color: zone.modelData.color
                        }
                    }
                    Text {
                        objectName: "insightsZonePercent" + zone.index
                        width: 40 * ScreenScale.widthFactor
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignRight
                        textFormat: Text.PlainText
                        text: zone.modelData.percent
                        color: root.model.mutedColor
                        font.pixelSize: 12 * ScreenScale.fontFactor
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }

    Component {
        id: calories
        Item {
            Column {
                anchors.centerIn: parent
                spacing: 6 * ScreenScale.heightFactor
                Text {
                    objectName: "insightsCaloriesNumber"
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    text: root.model.caloriesNumber
                    color: root.model.orange
                    font.pixelSize: 56 * ScreenScale.fontFactor
                    font.weight: Font.Black
                }
                Text {
                    objectName: "insightsCaloriesUnit"
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    text: root.model.caloriesUnit
                    color: root.model.mutedColor
                    font.pixelSize: 14 * ScreenScale.fontFactor
                    font.weight: Font.Bold
                    font.letterSpacing: 2
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6 * ScreenScale.widthFactor
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.risingIcon.glyph
                        font.family: root.model.risingIcon.family
                        font.pixelSize: 18 * ScreenScale.fontFactor
                        color: root.model.cyan
                    }
                    Text {
                        objectName: "insightsCaloriesIncrease"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.model.caloriesIncrease
                        color: root.model.cyan
                        font.pixelSize: 13 * ScreenScale.fontFactor
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
    }

    Component {
        id: duration
        SeriesLineChart {
            objectName: "insightsDurationChart"
            model: root.model.durationChart
            LayoutMirroring.enabled: false
            interactive: false
            gridColor: root.model.gridColor
            gridDash: root.model.gridDash
            axisColor: root.model.axisColor
            axisLabelColor: root.model.mutedColor
        }
    }

    Component {
        id: balance
        RadarChart {
            objectName: "insightsBalanceChart"
            LayoutMirroring.enabled: false
            entries: root.model.radarEntries
            titles: root.model.radarTitles
            tickCount: 1
            fillColor: root.model.cyanFill
            outlineColor: root.model.cyan
            gridColor: root.model.textColor
            tickLabelColor: "transparent"
            titleColor: root.model.mutedColor
            titleSize: 10 * ScreenScale.fontFactor
        }
    }

    Component {
        id: recovery
        Item {
            ProgressRing {
                objectName: "insightsRecoveryRing"
                anchors.centerIn: parent
                value: root.model.recoveryValue
                radius: 54
                lineWidth: 12
                progressColor: root.model.cyan
                trackColor: root.model.trackColor
                samples: 4
                Column {
                    anchors.centerIn: parent
                    Text {
                        objectName: "insightsRecoveryNumber"
                        anchors.horizontalCenter: parent.horizontalCenter
                        textFormat: Text.PlainText
                        text: root.model.recoveryNumber
                        color: root.model.textColor
                        font.pixelSize: 32 * ScreenScale.fontFactor
                        font.weight: Font.Bold
                    }
                    Text {
                        objectName: "insightsRecoveryLabel"
                        anchors.horizontalCenter: parent.horizontalCenter
                        textFormat: Text.PlainText
                        text: root.model.recoveryLabel
                        color: root.model.cyan
                        font.pixelSize: 12 * ScreenScale.fontFactor
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }

    Component {
        id: volume
        SeriesLineChart {
            objectName: "insightsVolumeChart"
            model: root.model.volumeChart
            LayoutMirroring.enabled: false
            interactive: false
            gridColor: root.model.gridColor
            gridDash: root.model.gridDash
            axisColor: root.model.axisColor
            axisLabelColor: root.model.mutedColor
        }
    }

    Component {
        id: exercises
        Column {
            spacing: 9 * ScreenScale.heightFactor
            topPadding: 4 * ScreenScale.heightFactor
            Repeater {
                model: root.model.topExercises
                delegate: Row {
                    id: exercise
                    required property int index
                    required property var modelData
                    width: parent.width
                    spacing: 8 * ScreenScale.widthFactor
                    Text {
                        objectName: "insightsExerciseName" + exercise.index
                        width: 84 * ScreenScale.widthFactor
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: exercise.modelData.name
                        color: root.model.textColor
                        font.pixelSize: 12 * ScreenScale.fontFactor
                        elide: Text.ElideRight
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: exercise.width - 84 * ScreenScale.widthFactor - 40 * ScreenScale.widthFactor - 2 * exercise.spacing
                        height: 8
                        radius: 4
                        color: root.model.trackColor
                        Rectangle {
                            x: root.rtl ? parent.width - width : 0
                            width: parent.width * exercise.modelData.fraction
                            height: parent.height
                            radius: 4
                            color: root.model.cyan
                        }
                    }
                    Text {
                        objectName: "insightsExerciseCount" + exercise.index
                        width: 40 * ScreenScale.widthFactor
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignRight
                        textFormat: Text.PlainText
                        text: exercise.modelData.count
                        color: root.model.mutedColor
                        font.pixelSize: 12 * ScreenScale.fontFactor
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }

    Component {
        id: records
        Column {
            spacing: 8 * ScreenScale.heightFactor
            topPadding: 4 * ScreenScale.heightFactor
            Repeater {
                model: root.model.records
                delegate: Rectangle {
                    id: record
                    required property int index
                    required property var modelData
                    width: parent.width
                    height: 32 * ScreenScale.heightFactor
                    radius: 10 * ScreenScale.radiusFactor
                    color: root.model.boxColor
                    Text {
                        objectName: "insightsRecordName" + record.index
                        anchors.left: parent.left
                        anchors.leftMargin: 12 * ScreenScale.widthFactor
                        anchors.right: weight.left
                        anchors.rightMargin: 8 * ScreenScale.widthFactor
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: record.modelData.name
                        color: root.model.textColor
                        font.pixelSize: 13 * ScreenScale.fontFactor
                        elide: Text.ElideRight
                    }
                    Text {
                        id: weight
                        objectName: "insightsRecordWeight" + record.index
                        anchors.right: trend.left
                        anchors.rightMargin: 8 * ScreenScale.widthFactor
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: record.modelData.weight
                        color: root.model.cyan
                        font.pixelSize: 13 * ScreenScale.fontFactor
                        font.weight: Font.Bold
                    }
                    Text {
                        id: trend
                        objectName: "insightsRecordTrend" + record.index
                        anchors.right: parent.right
                        anchors.rightMargin: 12 * ScreenScale.widthFactor
                        anchors.verticalCenter: parent.verticalCenter
                        text: record.modelData.icon
                        font.family: record.modelData.iconFamily
                        font.pixelSize: 18 * ScreenScale.fontFactor
                        color: record.modelData.iconColor
                    }
                }
            }
        }
    }
    // qmllint enable unqualified
}
