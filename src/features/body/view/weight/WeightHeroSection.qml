import QtQuick
import Korvella

// The weight page's first card: the headline weight (trend or last reading)
// with its label and unit, the latest change and the scale reading, and the
// goal ring with the goal strip or the entry-count badge. Everything it shows
// comes from `hero` (WeightHeroModel); a tap on the goal strip runs `goalTapped`.
Rectangle {
    id: root
    objectName: "weightHeroSection"
    required property weightHero hero
    signal goalTapped()

    readonly property real inset: 20 * ScreenScale.widthFactor

    color: "#007AFF"
    radius: 20 * ScreenScale.radiusFactor
    implicitHeight: body.implicitHeight + 2 * inset

    Column {
        id: body
        x: root.inset
        y: root.inset
        width: root.width - 2 * root.inset
        spacing: 14 * ScreenScale.heightFactor

        Item {
            width: parent.width
            height: Math.max(figures.implicitHeight, side.implicitHeight)

            Column {
                id: figures
                anchors.left: parent.left
                anchors.right: side.left
                anchors.rightMargin: 12 * ScreenScale.widthFactor
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4 * ScreenScale.heightFactor

                // Each line starts at the column's leading edge (mirrored
                // right to left).
                Text {
                    objectName: "heroLabel"
                    anchors.left: parent.left
                    text: root.hero.label
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.65)
                    font.pixelSize: 10 * ScreenScale.fontFactor
                    font.weight: Font.DemiBold
                    font.letterSpacing: 1.2
                }
                Row {
                    anchors.left: parent.left
                    spacing: 4 * ScreenScale.widthFactor
                    Text {
                        id: headline
                        objectName: "heroHeadline"
                        text: root.hero.headline
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 40 * ScreenScale.fontFactor
                        font.bold: true
                    }
                    Text {
                        objectName: "heroUnit"
                        // On the headline's baseline.
                        y: headline.baselineOffset - baselineOffset
                        text: root.hero.unitLabel
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.7)
                        font.pixelSize: 18 * ScreenScale.fontFactor
                    }
                }
                Row {
                    anchors.left: parent.left
                    spacing: 8 * ScreenScale.widthFactor
                    visible: root.hero.showChange || root.hero.showScaleReading
                    Rectangle {
                        objectName: "heroChangeBadge"
                        visible: root.hero.showChange
                        width: changeRow.implicitWidth + 12 * ScreenScale.widthFactor
                        height: changeRow.implicitHeight + 6 * ScreenScale.heightFactor
                        radius: 8 * ScreenScale.radiusFactor
                        color: Qt.rgba(0, 0, 0, 0.2)
                        Row {
                            id: changeRow
                            anchors.centerIn: parent
                            spacing: 3 * ScreenScale.widthFactor
                            Text {
                                objectName: "heroChangeIcon"
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.hero.changeIcon.glyph
                                font.family: root.hero.changeIcon.family
                                font.weight: root.hero.changeIcon.weight
                                font.pixelSize: root.hero.changeIcon.size * ScreenScale.fontFactor
                                color: "white"
                            }
                            Text {
                                objectName: "heroChange"
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.hero.changeText
                                textFormat: Text.PlainText
                                color: "white"
                                font.pixelSize: 11 * ScreenScale.fontFactor
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                    Text {
                        objectName: "heroScaleReading"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.hero.showScaleReading
                        text: root.hero.scaleReadingText
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.6)
                        font.pixelSize: 11 * ScreenScale.fontFactor
                    }
                }
            }
            Item {
                id: side
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: root.hero.showRing ? ring.implicitWidth : badge.implicitWidth
                implicitHeight: root.hero.showRing ? ring.implicitHeight : badge.implicitHeight
                width: implicitWidth
                height: implicitHeight
                GoalProgressRing {
                    id: ring
                    visible: root.hero.showRing
                    progress: root.hero.progress
                    percentText: root.hero.percentText
                    goalText: root.hero.ringGoalText
                }
                EntryCountBadge {
                    id: badge
                    visible: !root.hero.showRing
                    count: root.hero.entryCount
                    label: root.hero.entryCountLabel
                }
            }
        }

        // The goal strip, with the ring only.
        Rectangle {
            id: strip
            objectName: "heroGoalStrip"
            visible: root.hero.showRing
            width: parent.width
            height: visible ? stripRow.implicitHeight + 20 * ScreenScale.heightFactor : 0
            radius: 10 * ScreenScale.radiusFactor
            color: Qt.rgba(0, 0, 0, 0.15)
            Row {
                id: stripRow
                anchors.left: parent.left
                anchors.leftMargin: 12 * ScreenScale.widthFactor
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6 * ScreenScale.widthFactor
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.hero.flagIcon.glyph
                    font.family: root.hero.flagIcon.family
                    font.pixelSize: root.hero.flagIcon.size * ScreenScale.fontFactor
                    color: "white"
                }
                Text {
                    objectName: "heroGoalText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.hero.goalText
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 12 * ScreenScale.fontFactor
                    font.weight: Font.DemiBold
                }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 12 * ScreenScale.widthFactor
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4 * ScreenScale.widthFactor
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.hero.editIcon.glyph
                    font.family: root.hero.editIcon.family
                    font.pixelSize: root.hero.editIcon.size * ScreenScale.fontFactor
                    color: Qt.rgba(1, 1, 1, 0.7)
                }
                Text {
                    objectName: "heroRemaining"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.hero.remainingText
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: 11 * ScreenScale.fontFactor
                }
            }
            TapHandler {
                enabled: strip.visible
                onTapped: root.goalTapped()
            }
        }
    }
}
