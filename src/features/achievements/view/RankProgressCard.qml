pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Korvella

// The rank progress card: the current rank beside the next one (or the
// maximum-rank box), the total and the XP to go over the bar with its ticks
// and labels, and the journey over the twelve ranks. Everything it shows is
// the card model's; the bar fills once (1200 ms) and the emblem's shimmer
// repeats every 3 s.
AchievementsCard {
    id: root
    objectName: "rankProgressCard"
    required property RankProgressCardModel card
    tint: root.card.tint

    readonly property real unit: ScreenScale.widthFactor
    property real fill: 0
    property real shimmer: 0
    readonly property var shimmerStops: root.card.shimmerStops(root.shimmer)

    NumberAnimation on fill { from: 0; to: 1; duration: root.card.barMs; easing.type: Easing.OutCubic }
    NumberAnimation on shimmer { from: 0; to: 1; duration: root.card.shimmerMs; loops: Animation.Infinite }

    Column {
        width: parent.width
        spacing: 28 * ScreenScale.heightFactor

        // 1. The rank comparison: 3, 2 and 3 parts, or 3 and 5 at the top.
        Row {
            id: comparison
            width: parent.width
            readonly property real part: width / 8
            ColumnLayout {
                width: 3 * comparison.part
                spacing: 6 * ScreenScale.heightFactor
                Item {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 100 * root.unit
                    implicitHeight: 100 * root.unit
                    RectangularGlow {
                        anchors.fill: parent
                        visible: root.shaders
                        glowRadius: 15 * root.unit
                        spread: 0.1
                        cornerRadius: width / 2 + glowRadius
                        color: AchievementsTokens.tinted(root.card.firstColour, 0.4)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        border.width: 2
                        border.color: AchievementsTokens.tinted(root.card.firstColour, 0.5)
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: AchievementsTokens.tinted(root.card.firstColour, 0.3) }
                            GradientStop { position: 1; color: AchievementsTokens.tinted(root.card.secondColour, 0.1) }
                        }
                    }
                    Image {
                        id: emblem
                        objectName: "currentRankPicture"
                        anchors.centerIn: parent
                        width: 70 * root.unit
                        height: width
                        source: root.card.rankPicture
                        sourceSize.width: 2 * width
                        fillMode: Image.PreserveAspectFit
                    }
                    // The shimmer: a diagonal band over a copy at 60 %, only on the picture's pixels.
                    LinearGradient {
                        id: band
                        anchors.fill: emblem
                        visible: false
                        start: Qt.point(0, 0)
                        end: Qt.point(width, height)
                        gradient: Gradient {
                            GradientStop { position: root.shimmerStops[0]; color: AchievementsTokens.tinted(AchievementsTokens.white, 0) }
                            GradientStop { position: root.shimmerStops[1]; color: AchievementsTokens.tinted(AchievementsTokens.white, 0.3) }
                            GradientStop { position: root.shimmerStops[2]; color: AchievementsTokens.tinted(AchievementsTokens.white, 0) }
                        }
                    }
                    OpacityMask {
                        objectName: "rankShimmer"
                        anchors.fill: emblem
                        visible: root.shaders
                        opacity: 0.6
                        source: band
                        maskSource: emblem
                    }
                }
                Item {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: rankName.implicitWidth
                    implicitHeight: rankName.implicitHeight
                    Text {
                        id: rankName
                        objectName: "currentRankName"
                        text: root.card.rankName
                        textFormat: Text.PlainText
                        color: root.shaders ? AchievementsTokens.tinted(AchievementsTokens.white, 0) : root.card.firstColour
                        font.pixelSize: 16 * ScreenScale.fontFactor
                        font.weight: Font.Black
                        font.letterSpacing: 1.5
                    }
                    LinearGradient {
                        anchors.fill: rankName
                        visible: root.shaders
                        source: rankName
                        start: Qt.point(0, 0)
                        end: Qt.point(width, 0)
                        gradient: Gradient {
                            GradientStop { position: 0; color: root.card.firstColour }
                            GradientStop { position: 1; color: root.card.secondColour }
                        }
                    }
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: root.card.currentRankLabel
                    textFormat: Text.PlainText
                    color: AchievementsTokens.labelCapsColor
                    font.pixelSize: AchievementsTokens.labelCapsSize * ScreenScale.fontFactor
                    font.weight: AchievementsTokens.labelCapsWeight
                    font.letterSpacing: AchievementsTokens.labelCapsSpacing
                }
            }
            ColumnLayout {
                visible: root.card.hasNextRank
                width: 2 * comparison.part
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4 * ScreenScale.heightFactor
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: "\uf061"
                    font.family: "Font Awesome 6 Free"
                    font.weight: Font.Black
                    font.pixelSize: 16 * ScreenScale.fontFactor
                    color: AchievementsTokens.tinted(AchievementsTokens.white, 0.38)
                    rotation: root.LayoutMirroring.enabled ? 180 : 0
                }
                Text {
                    objectName: "rankPercent"
                    Layout.alignment: Qt.AlignHCenter
                    text: root.card.percentText
                    textFormat: Text.PlainText
                    color: AchievementsTokens.white
                    font.pixelSize: 22 * ScreenScale.fontFactor
                    font.weight: Font.Black
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: root.card.completeLabel
                    textFormat: Text.PlainText
                    color: AchievementsTokens.labelCapsColor
                    font.pixelSize: AchievementsTokens.labelCapsSize * ScreenScale.fontFactor
                    font.weight: AchievementsTokens.labelCapsWeight
                    font.letterSpacing: AchievementsTokens.labelCapsSpacing
                }
            }
            ColumnLayout {
                visible: root.card.hasNextRank
                width: 3 * comparison.part
                spacing: 6 * ScreenScale.heightFactor
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 80 * root.unit
                    implicitHeight: 80 * root.unit
                    radius: width / 2
                    color: AchievementsTokens.tinted(AchievementsTokens.white, 0.03)
                    border.width: 1.5
                    border.color: AchievementsTokens.tinted(AchievementsTokens.white, 0.1)
                    Image {
                        objectName: "nextRankPicture"
                        anchors.centerIn: parent
                        width: 55 * root.unit
                        height: width
                        opacity: 0.3
                        source: root.card.nextRankPicture
                        sourceSize.width: 2 * width
                        fillMode: Image.PreserveAspectFit
                    }
                }
                Text {
                    objectName: "nextRankName"
                    Layout.alignment: Qt.AlignHCenter
                    text: root.card.nextRankName
                    textFormat: Text.PlainText
                    color: AchievementsTokens.tinted(AchievementsTokens.white, 0.38)
                    font.pixelSize: 14 * ScreenScale.fontFactor
                    font.weight: Font.Black
                    font.letterSpacing: 1.5
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: root.card.nextRankLabel
                    textFormat: Text.PlainText
                    color: AchievementsTokens.labelCapsColor
                    font.pixelSize: AchievementsTokens.labelCapsSize * ScreenScale.fontFactor
                    font.weight: AchievementsTokens.labelCapsWeight
                    font.letterSpacing: AchievementsTokens.labelCapsSpacing
                }
            }
            Rectangle {
                objectName: "maximumRankBox"
                visible: !root.card.hasNextRank
                width: 5 * comparison.part
                anchors.verticalCenter: parent.verticalCenter
                height: maxColumn.implicitHeight + 32 * ScreenScale.heightFactor
                radius: 16 * ScreenScale.radiusFactor
                border.width: 1
                border.color: AchievementsTokens.tinted(AchievementsTokens.amber, 0.3)
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: AchievementsTokens.tinted(AchievementsTokens.amber, 0.15) }
                    GradientStop { position: 1; color: AchievementsTokens.tinted(AchievementsTokens.orange, 0.05) }
                }
                Column {
                    id: maxColumn
                    anchors.centerIn: parent
                    spacing: 8 * ScreenScale.heightFactor
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "\uf091"
                        font.family: "Font Awesome 6 Free"
                        font.weight: Font.Black
                        font.pixelSize: 28 * ScreenScale.fontFactor
                        color: AchievementsTokens.amber
                    }
                    Text {
                        objectName: "maximumRankText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.card.maximumRankLabel
                        textFormat: Text.PlainText
                        color: AchievementsTokens.amber
                        font.pixelSize: 13 * ScreenScale.fontFactor
                        font.weight: Font.Black
                    }
                }
            }
        }

        // 2. The progress section.
        Rectangle {
            width: parent.width
            height: progressColumn.implicitHeight + 32 * ScreenScale.heightFactor
            radius: 16 * ScreenScale.radiusFactor
            color: AchievementsTokens.tinted(AchievementsTokens.white, 0.03)
            border.width: 1
            border.color: AchievementsTokens.tinted(AchievementsTokens.white, 0.06)
            Column {
                id: progressColumn
                x: 16 * root.unit
                y: 16 * ScreenScale.heightFactor
                width: parent.width - 32 * root.unit
                spacing: 14 * ScreenScale.heightFactor
                Row {
                    id: totals
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8 * root.unit
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20 * root.unit
                        height: width
                        source: root.card.boltPicture
                        sourceSize.width: 2 * width
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        objectName: "rankCardTotalXp"
                        text: root.card.totalXpText
                        textFormat: Text.PlainText
                        color: AchievementsTokens.amber
                        font.pixelSize: 16 * ScreenScale.fontFactor
                        font.weight: Font.Black
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.card.xpTotalLabel
                        textFormat: Text.PlainText
                        color: AchievementsTokens.tinted(AchievementsTokens.white, 0.38)
                        font.pixelSize: 12 * ScreenScale.fontFactor
                        font.weight: Font.Bold
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        objectName: "xpToGoPill"
                        visible: root.card.showsXpToGo
                        width: toGo.implicitWidth + 16 * root.unit
                        height: toGo.implicitHeight + 6 * ScreenScale.heightFactor
                        radius: height / 2
                        color: AchievementsTokens.tinted(root.card.firstColour, 0.15)
                        Text {
                            id: toGo
                            objectName: "xpToGoText"
                            anchors.centerIn: parent
                            text: root.card.xpToGoText
                            textFormat: Text.PlainText
                            color: root.card.firstColour
                            font.pixelSize: 10 * ScreenScale.fontFactor
                            font.weight: Font.Bold
                        }
                    }
                }
                Item {
                    id: bar
                    width: parent.width
                    height: 10 * ScreenScale.heightFactor + 4 * ScreenScale.heightFactor
                    Rectangle {
                        id: track
                        y: 4 * ScreenScale.heightFactor
                        width: parent.width
                        height: 10 * ScreenScale.heightFactor
                        radius: height / 2
                        color: AchievementsTokens.tinted(AchievementsTokens.white, 0.08)
                    }
                    Rectangle {
                        objectName: "rankBarFill"
                        x: root.LayoutMirroring.enabled ? track.width - width : 0
                        y: track.y
                        height: track.height
                        radius: height / 2
                        width: track.width * root.card.barFraction * root.fill
                        layer.enabled: root.shaders && width > 0
                        layer.effect: Glow {
                            radius: 8
                            samples: 17
                            spread: 0.1
                            color: AchievementsTokens.tinted(root.card.firstColour, 0.5)
                        }
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: root.card.firstColour }
                            GradientStop { position: 1; color: root.card.secondColour }
                        }
                    }
                    Repeater {
                        model: root.card.tickFractions.length
                        delegate: Rectangle {
                            required property int index
                            objectName: "rankTick" + index
                            readonly property real leftEdge: root.card.tickLeft(root.Window.width > 0 ? root.Window.width : root.width, root.unit, root.card.tickFractions[index])
                            x: root.LayoutMirroring.enabled ? bar.width - leftEdge - width : leftEdge
                            y: track.y - 2 * ScreenScale.heightFactor
                            width: 4 * root.unit
                            height: 14 * ScreenScale.heightFactor
                            radius: 2
                            color: root.card.tickColours[index]
                        }
                    }
                }
                RowLayout {
                    width: parent.width
                    Repeater {
                        model: root.card.barLabels
                        delegate: Text {
                            required property string modelData
                            required property int index
                            Layout.fillWidth: true
                            horizontalAlignment: index === 0 ? Text.AlignLeft : (index === 4 ? Text.AlignRight : Text.AlignHCenter)
                            text: modelData
                            textFormat: Text.PlainText
                            color: AchievementsTokens.tinted(AchievementsTokens.white, 0.38)
                            font.pixelSize: 10 * ScreenScale.fontFactor
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }

        // 3. The journey.
        Column {
            width: parent.width
            spacing: 12 * ScreenScale.heightFactor
            RowLayout {
                width: parent.width
                Text {
                    Layout.fillWidth: true
                    text: root.card.journeyTitle
                    textFormat: Text.PlainText
                    color: AchievementsTokens.labelCapsColor
                    font.pixelSize: AchievementsTokens.labelCapsSize * ScreenScale.fontFactor
                    font.weight: AchievementsTokens.labelCapsWeight
                    font.letterSpacing: AchievementsTokens.labelCapsSpacing
                }
                Rectangle {
                    implicitWidth: position.implicitWidth + 16 * root.unit
                    implicitHeight: position.implicitHeight + 6 * ScreenScale.heightFactor
                    radius: 8 * ScreenScale.radiusFactor
                    color: AchievementsTokens.tinted(AchievementsTokens.white, 0.05)
                    Text {
                        id: position
                        objectName: "journeyPosition"
                        anchors.centerIn: parent
                        text: root.card.positionText
                        textFormat: Text.PlainText
                        color: AchievementsTokens.tinted(AchievementsTokens.white, 0.7)
                        font.pixelSize: 11 * ScreenScale.fontFactor
                        font.weight: Font.Bold
                    }
                }
            }
            ListView {
                id: strip
                objectName: "journeyStrip"
                width: parent.width
                height: 70 * ScreenScale.heightFactor + 14 * ScreenScale.heightFactor
                orientation: ListView.Horizontal
                boundsBehavior: Flickable.DragAndOvershootBounds
                clip: true
                model: root.card.journey
                delegate: Row {
                    id: entry
                    required property string rowKey
                    required property url picture
                    required property int circleSize
                    required property int pictureSize
                    required property real pictureOpacity
                    required property color fill
                    required property color border
                    required property real borderWidth
                    required property bool glows
                    required property color glowColour
                    required property bool isCurrent
                    required property string youLabel
                    required property color youColour
                    required property bool hasConnector
                    required property color connector
                    objectName: "journey_" + rowKey
                    height: strip.height
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Item {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: entry.circleSize * root.unit
                            height: width
                            RectangularGlow {
                                anchors.fill: parent
                                visible: entry.glows && root.shaders
                                glowRadius: 6 * root.unit
                                cornerRadius: width / 2 + glowRadius
                                color: entry.glowColour
                            }
                            Rectangle {
                                anchors.fill: parent
                                radius: width / 2
                                color: entry.fill
                                border.width: entry.borderWidth
                                border.color: entry.border
                            }
                            Image {
                                anchors.centerIn: parent
                                width: entry.pictureSize * root.unit
                                height: width
                                opacity: entry.pictureOpacity
                                source: entry.picture
                                sourceSize.width: 2 * width
                                fillMode: Image.PreserveAspectFit
                            }
                        }
                        Text {
                            objectName: "journeyYou"
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: entry.isCurrent
                            text: entry.youLabel
                            textFormat: Text.PlainText
                            color: entry.youColour
                            font.pixelSize: 9 * ScreenScale.fontFactor
                            font.weight: Font.Black
                        }
                    }
                    Rectangle {
                        visible: entry.hasConnector
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: entry.isCurrent ? -8 * ScreenScale.heightFactor : 0
                        width: 12 * root.unit
                        height: 2
                        color: entry.connector
                    }
                }
            }
        }
    }
}
