pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Korvella

// The XP breakdown card: the header with the total, this week's XP with the
// trend, the last eight weeks as bars with their average and best week, and
// the ways to earn XP. Everything it shows is the card model's; the bars
// grow once (1200 ms, ease-out-cubic) by driving the model's chart value.
AchievementsCard {
    id: root
    objectName: "xpBreakdownCard"
    required property XpBreakdownModel card
    tint: AchievementsTokens.amber

    readonly property real unit: ScreenScale.widthFactor

    Component.onCompleted: grow.start()
    NumberAnimation {
        id: grow
        target: root.card
        property: "chartAnimation"
        from: 0; to: 1
        duration: root.card.chartMs
        easing.type: Easing.OutCubic
    }

    component Caption: Text {
        textFormat: Text.PlainText
        color: AchievementsTokens.tinted(AchievementsTokens.white, 0.3)
        font.pixelSize: 10 * ScreenScale.fontFactor
        font.weight: Font.Bold
    }

    Column {
        width: parent.width
        spacing: 24 * ScreenScale.heightFactor

        // 1. The header.
        RowLayout {
            width: parent.width
            spacing: 12 * root.unit
            Item {
                implicitWidth: 48 * root.unit
                implicitHeight: 48 * root.unit
                RectangularGlow {
                    anchors.fill: parent
                    visible: root.shaders
                    glowRadius: 8 * root.unit
                    cornerRadius: width / 2 + glowRadius
                    color: AchievementsTokens.tinted(AchievementsTokens.amber, 0.4)
                }
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    gradient: Gradient {
                        GradientStop { position: 0; color: AchievementsTokens.amber700 }
                        GradientStop { position: 1; color: AchievementsTokens.amber400 }
                    }
                }
                Image {
                    anchors.centerIn: parent
                    width: 32 * root.unit
                    height: width
                    source: root.card.boltPicture
                    sourceSize.width: 2 * width
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    text: root.card.title
                    textFormat: Text.PlainText
                    color: AchievementsTokens.white
                    font.pixelSize: 16 * ScreenScale.fontFactor
                    font.weight: Font.Black
                }
                Text {
                    Layout.fillWidth: true
                    text: root.card.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: AchievementsTokens.tinted(AchievementsTokens.white, 0.5)
                    font.pixelSize: 11 * ScreenScale.fontFactor
                }
            }
            Rectangle {
                implicitWidth: totalRow.implicitWidth + 20 * root.unit
                implicitHeight: totalRow.implicitHeight + 10 * ScreenScale.heightFactor
                radius: 12 * ScreenScale.radiusFactor
                color: AchievementsTokens.tinted(AchievementsTokens.white, 0.1)
                border.width: 1
                border.color: AchievementsTokens.tinted(AchievementsTokens.white, 0.1)
                Row {
                    id: totalRow
                    anchors.centerIn: parent
                    spacing: 4 * root.unit
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\uf005"
                        font.family: "Font Awesome 6 Free"
                        font.weight: Font.Black
                        font.pixelSize: 11 * ScreenScale.fontFactor
                        color: AchievementsTokens.amber
                    }
                    Text {
                        objectName: "xpCardTotal"
                        text: root.card.totalPillText
                        textFormat: Text.PlainText
                        color: AchievementsTokens.white
                        font.pixelSize: 11 * ScreenScale.fontFactor
                        font.weight: Font.Bold
                    }
                }
            }
        }

        // 2. The hero stat.
        Rectangle {
            width: parent.width
            height: heroColumn.implicitHeight + 36 * ScreenScale.heightFactor
            radius: 20 * ScreenScale.radiusFactor
            border.width: 1
            border.color: AchievementsTokens.tinted(AchievementsTokens.amber, 0.2)
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: AchievementsTokens.tinted(AchievementsTokens.amber, 0.15) }
                GradientStop { position: 1; color: AchievementsTokens.tinted(AchievementsTokens.orange, 0.05) }
            }
            Column {
                id: heroColumn
                anchors.centerIn: parent
                spacing: 8 * ScreenScale.heightFactor
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6 * root.unit
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 36 * root.unit
                        height: width
                        source: root.card.boltPicture
                        sourceSize.width: 2 * width
                    }
                    Text {
                        id: weekly
                        objectName: "xpCardWeekly"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.card.heroValue
                        textFormat: Text.PlainText
                        color: AchievementsTokens.amber
                        font.pixelSize: 36 * ScreenScale.fontFactor
                        font.weight: Font.Black
                    }
                    Text {
                        anchors.baseline: weekly.baseline
                        text: root.card.heroUnit
                        textFormat: Text.PlainText
                        color: AchievementsTokens.tinted(AchievementsTokens.amber, 0.7)
                        font.pixelSize: 16 * ScreenScale.fontFactor
                        font.weight: Font.Bold
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.card.thisWeekLabel
                    textFormat: Text.PlainText
                    color: AchievementsTokens.tinted(AchievementsTokens.white, 0.5)
                    font.pixelSize: 10 * ScreenScale.fontFactor
                    font.weight: Font.Bold
                    font.letterSpacing: 2
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: trend.implicitWidth + 24 * root.unit
                    height: trend.implicitHeight + 10 * ScreenScale.heightFactor
                    radius: 20 * ScreenScale.radiusFactor
                    color: AchievementsTokens.tinted(AchievementsTokens.white, 0.08)
                    Text {
                        id: trend
                        objectName: "xpCardTrend"
                        anchors.centerIn: parent
                        text: root.card.trendDescription
                        textFormat: Text.PlainText
                        color: AchievementsTokens.white
                        font.pixelSize: 12 * ScreenScale.fontFactor
                        font.weight: Font.DemiBold
                    }
                }
            }
        }

        // 3. The weekly trend.
        Column {
            width: parent.width
            spacing: 12 * ScreenScale.heightFactor
            RowLayout {
                width: parent.width
                Text {
                    Layout.fillWidth: true
                    text: root.card.last8WeeksLabel
                    textFormat: Text.PlainText
                    color: AchievementsTokens.labelCapsColor
                    font.pixelSize: AchievementsTokens.labelCapsSize * ScreenScale.fontFactor
                    font.weight: AchievementsTokens.labelCapsWeight
                    font.letterSpacing: AchievementsTokens.labelCapsSpacing
                }
                Caption { text: root.card.avgLabel + " " }
                Text {
                    objectName: "xpCardAverage"
                    text: root.card.avgValue
                    textFormat: Text.PlainText
                    color: AchievementsTokens.tinted(AchievementsTokens.white, 0.6)
                    font.pixelSize: 11 * ScreenScale.fontFactor
                    font.weight: Font.ExtraBold
                }
                Item { implicitWidth: 10 * root.unit }
                Caption { text: root.card.bestLabel + " " }
                Text {
                    objectName: "xpCardBest"
                    text: root.card.bestValue
                    textFormat: Text.PlainText
                    color: AchievementsTokens.green
                    font.pixelSize: 11 * ScreenScale.fontFactor
                    font.weight: Font.ExtraBold
                }
            }
            Row {
                id: chart
                objectName: "xpChart"
                width: parent.width
                height: 100 * ScreenScale.heightFactor + 12 * ScreenScale.heightFactor
                Repeater {
                    model: root.card.bars
                    delegate: Item {
                        id: bar
                        required property int index
                        required property color bottomColour
                        required property color topColour
                        required property bool glows
                        required property color glowColour
                        required property color dotColour
                        objectName: "xpBar" + index
                        readonly property real fraction: root.card.barFractions[index] ?? 0.08
                        width: chart.width / 8
                        height: chart.height
                        Rectangle {
                            objectName: "xpBarFill"
                            x: 3 * root.unit
                            width: parent.width - 6 * root.unit
                            height: 100 * ScreenScale.heightFactor * bar.fraction
                            y: 100 * ScreenScale.heightFactor - height
                            radius: 4
                            layer.enabled: bar.glows && root.shaders
                            layer.effect: Glow {
                                radius: 8
                                samples: 17
                                color: bar.glowColour
                            }
                            gradient: Gradient {
                                GradientStop { position: 0; color: bar.topColour }
                                GradientStop { position: 1; color: bar.bottomColour }
                            }
                        }
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 100 * ScreenScale.heightFactor + 6 * ScreenScale.heightFactor
                            width: 6 * root.unit
                            height: width
                            radius: width / 2
                            color: bar.dotColour
                        }
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6 * root.unit
                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 8 * root.unit; height: width; radius: 2; color: AchievementsTokens.amber }
                Caption { text: root.card.thisWeekLegend }
                Item { width: 10 * root.unit; height: 1 }
                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 8 * root.unit; height: width; radius: 2; color: AchievementsTokens.green }
                Caption { text: root.card.bestWeekLegend }
            }
        }

        // 4. How to earn XP.
        Column {
            width: parent.width
            spacing: 8 * ScreenScale.heightFactor
            Text {
                text: root.card.howToEarnLabel
                textFormat: Text.PlainText
                color: AchievementsTokens.labelCapsColor
                font.pixelSize: AchievementsTokens.labelCapsSize * ScreenScale.fontFactor
                font.weight: AchievementsTokens.labelCapsWeight
                font.letterSpacing: 1.5
            }
            Repeater {
                model: root.card.earnRows
                delegate: Rectangle {
                    id: way
                    required property var icon
                    required property color colour
                    required property color tile
                    required property string label
                    required property string xpText
                    width: parent.width
                    height: 48 * ScreenScale.heightFactor
                    radius: 12 * ScreenScale.radiusFactor
                    color: AchievementsTokens.tinted(AchievementsTokens.white, 0.04)
                    border.width: 1
                    border.color: AchievementsTokens.tinted(AchievementsTokens.white, 0.06)
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 10 * root.unit
                        anchors.rightMargin: 10 * root.unit
                        spacing: 10 * root.unit
                        Rectangle {
                            implicitWidth: 30 * root.unit
                            implicitHeight: 30 * root.unit
                            radius: 8 * ScreenScale.radiusFactor
                            color: way.tile
                            Text {
                                anchors.centerIn: parent
                                text: way.icon.glyph
                                font.family: way.icon.family
                                font.weight: way.icon.weight
                                font.pixelSize: way.icon.size * ScreenScale.fontFactor
                                color: way.colour
                            }
                        }
                        Text {
                            Layout.fillWidth: true
                            text: way.label
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: AchievementsTokens.tinted(AchievementsTokens.white, 0.7)
                            font.pixelSize: 13 * ScreenScale.fontFactor
                        }
                        Rectangle {
                            implicitWidth: xp.implicitWidth + 14 * root.unit
                            implicitHeight: xp.implicitHeight + 6 * ScreenScale.heightFactor
                            radius: height / 2
                            color: way.tile
                            Text {
                                id: xp
                                anchors.centerIn: parent
                                text: way.xpText
                                textFormat: Text.PlainText
                                color: way.colour
                                font.pixelSize: 11 * ScreenScale.fontFactor
                                font.weight: Font.Black
                            }
                        }
                    }
                }
            }
        }
    }
}
