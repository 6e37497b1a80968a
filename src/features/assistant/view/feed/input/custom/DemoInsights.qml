pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// The insights demo under the coach's bubble: eleven chart cards on a
// carousel, each page 85 % of the width with its neighbours peeking in, and
// a row of page dots under it. The model turns the carousel one page at a
// time and stops for good once the user drags it; each page's opacity and
// scale follow the position the view reports on every scroll. In a right to
// left language the first card is on the right and the cards come in from
// the left. The whole demo fades and grows in once.
Item {
    id: root
    objectName: "demoInsights"

    required property DemoInsightsModel model
    readonly property bool rtl: root.LayoutMirroring.enabled
    readonly property int pages: root.model.pageCount

    implicitHeight: (root.model.topGap + root.model.designHeight) * ScreenScale.heightFactor

    Item {
        id: stage
        objectName: "insightsStage"
        y: root.model.topGap * ScreenScale.heightFactor
        width: root.width
        height: root.model.designHeight * ScreenScale.heightFactor
        opacity: root.model.fade
        scale: root.model.growth

        ListView {
            id: carousel
            objectName: "insightsCarousel"
            anchors.top: parent.top
            anchors.bottom: dotsRow.top
            anchors.bottomMargin: 12 * ScreenScale.heightFactor
            width: parent.width
            orientation: ListView.Horizontal
            // Laid out left to right always; a right-to-left language shows
            // the pages in the other order (index i holds page 10 − i).
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: false
            readonly property real pageWidth: carousel.width * root.model.pageFraction
            leftMargin: (carousel.width - carousel.pageWidth) / 2
            rightMargin: (carousel.width - carousel.pageWidth) / 2
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.HorizontalFlick
            cacheBuffer: Math.max(0, carousel.width * 3)
            model: root.pages
            // The index under the middle of the view, continuous.
            readonly property real indexPosition: carousel.pageWidth > 0
                ? (carousel.contentX - carousel.originX + carousel.leftMargin) / carousel.pageWidth : 0
            readonly property real pagePosition: root.rtl ? root.pages - 1 - carousel.indexPosition : carousel.indexPosition
            property real dragStart: 0
            onPagePositionChanged: root.model.reportPosition(carousel.pagePosition)
            function xOfPage(page) {
                const index = root.rtl ? root.pages - 1 - page : page
                return carousel.originX + index * carousel.pageWidth - carousel.leftMargin
            }
            function syncSized() {
                root.model.setSized(carousel.width > 0 && carousel.count === root.pages)
            }
            onWidthChanged: {
                carousel.syncSized()
                if (!turn.running && !settle.running) carousel.contentX = carousel.xOfPage(root.model.currentPage)
            }
            onCountChanged: carousel.syncSized()
            Component.onCompleted: {
                carousel.contentX = carousel.xOfPage(0)
                carousel.syncSized()
            }
            onDraggingChanged: {
                if (carousel.dragging) {
                    carousel.dragStart = carousel.pagePosition
                    // Reported while a turn of the model's still runs: that
                    // drag keeps the automatic turns going.
                    root.model.scrollStarted()
                    settle.stop()
                    if (turn.running) {
                        turn.stop()
                        root.model.turnFinished()
                    }
                } else {
                    carousel.cancelFlick()
                    settle.to = carousel.xOfPage(root.model.settlePage(carousel.dragStart, carousel.pagePosition))
                    settle.start()
                }
            }

            NumberAnimation {
                id: turn
                objectName: "insightsTurn"
                target: carousel
                property: "contentX"
                easing.type: Easing.OutCubic
                onFinished: root.model.turnFinished()
            }
            NumberAnimation {
                id: settle
                target: carousel
                property: "contentX"
                duration: 300
                easing.type: Easing.OutCubic
            }
            Connections {
                target: root.model
                function onTurnRequested(page, durationMs) {
                    settle.stop()
                    turn.stop()
                    turn.to = carousel.xOfPage(page)
                    turn.duration = durationMs
                    turn.start()
                }
            }

            delegate: Item {
                id: slot
                required property int index
                readonly property int page: root.rtl ? root.pages - 1 - slot.index : slot.index
                readonly property var look: root.model.looks[slot.page]
                objectName: "insightsPage" + slot.page
                width: carousel.pageWidth
                height: carousel.height
                opacity: slot.look.opacity
                scale: slot.look.scale
                LayoutMirroring.enabled: root.rtl
                LayoutMirroring.childrenInherit: true

                InsightsChartCard {
                    anchors.fill: parent
                    anchors.leftMargin: 8 * ScreenScale.widthFactor
                    anchors.rightMargin: 8 * ScreenScale.widthFactor
                    model: root.model
                    page: root.model.pages[slot.page]
                    Loader {
                        objectName: "insightsContent" + slot.page
                        anchors.fill: parent
                        anchors.margins: 12 * ScreenScale.widthFactor
                        sourceComponent: [streak, strength, macros, zones, calories, duration, balance, recovery,
                                          volume, exercises, records][slot.page]
                    }
                }
            }
        }

        Row {
            id: dotsRow
            objectName: "insightsDots"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            Repeater {
                model: root.model.dots
                delegate: Item {
                    id: dot
                    required property int index
                    required property var modelData
                    objectName: "insightsDot" + dot.index
                    readonly property bool current: dot.modelData.current
                    width: dot.modelData.width * ScreenScale.widthFactor + 8 * ScreenScale.widthFactor
                    height: 8 * ScreenScale.widthFactor
                    Behavior on width { NumberAnimation { duration: root.model.dotMs; easing.type: Easing.OutCubic } }
                    RectangularGlow {
                        anchors.fill: pill
                        visible: dot.current
                        glowRadius: 6 * ScreenScale.radiusFactor
                        spread: 0.2
                        cornerRadius: pill.radius + glowRadius
                        color: root.model.cyanGlow
                    }
                    Rectangle {
                        id: pill
                        x: 4 * ScreenScale.widthFactor
                        width: dot.width - 8 * ScreenScale.widthFactor
                        height: dot.height
                        radius: height / 2
                        color: root.model.dotColor
                        opacity: 1
                        gradient: dot.current ? currentGradient : null
                        Gradient {
                            id: currentGradient
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: root.model.cyan }
                            GradientStop { position: 1; color: root.model.cyanLight }
                        }
                    }
                }
            }
        }
    }

    // ---- the pages' contents ----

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
        PieChart {
            objectName: "insightsMacroChart"
            LayoutMirroring.enabled: false
            sections: root.model.macroSections
            centerRadius: root.model.pieCenterRadius
            sectionsSpace: root.model.pieGap
            borderWidth: 0
            badge: Component {
                Text {
                    textFormat: Text.PlainText
                    color: root.model.textColor
                    font.pixelSize: 10 * ScreenScale.fontFactor
                    font.weight: Font.Bold
                }
            }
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
}
