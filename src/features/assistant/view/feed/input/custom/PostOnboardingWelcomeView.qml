pragma ComponentBehavior: Bound
import QtQuick
import Korvella

// The tour's welcome: the title, the health-score card and the plan-ready
// card with its four chips, coming in with a fade and a slide. Every text,
// colour and timing comes from the model.
Item {
    id: root
    objectName: "postOnboardingWelcomeView"

    required property PostOnboardingWelcomeModel model
    readonly property real sidePadding: 20 * ScreenScale.widthFactor

    implicitHeight: content.height + 200 * ScreenScale.heightFactor

    Column {
        id: content
        objectName: "welcomeContent"
        x: root.sidePadding
        width: root.width - 2 * root.sidePadding
        spacing: 16 * ScreenScale.heightFactor
        opacity: root.model.fadeAt(root.entrance)
        transform: Translate { y: root.model.slideAt(root.entrance) * content.height }

        Text {
            objectName: "welcomeTitle"
            width: parent.width
            text: root.model.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "white"
            font.pixelSize: 26 * ScreenScale.fontFactor
            font.weight: Font.Bold
        }

        // The health score.
        Rectangle {
            objectName: "welcomeScoreCard"
            width: parent.width
            height: scoreColumn.height + 40 * ScreenScale.heightFactor
            radius: 20 * ScreenScale.radiusFactor
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.12)
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: root.model.scoreCardStart }
                GradientStop { position: 1; color: root.model.scoreCardEnd }
            }
            Column {
                id: scoreColumn
                x: 20 * ScreenScale.widthFactor
                y: 20 * ScreenScale.heightFactor
                width: parent.width - 40 * ScreenScale.widthFactor
                spacing: 12 * ScreenScale.heightFactor
                Row {
                    objectName: "welcomeScoreHeader"
                    width: parent.width  // a mirrored row starts at the reading side
                    spacing: 12 * ScreenScale.widthFactor
                    Rectangle {
                        width: 40 * ScreenScale.widthFactor
                        height: width
                        radius: 12 * ScreenScale.radiusFactor
                        color: Qt.rgba(1, 1, 1, 0.12)
                        Text {
                            anchors.centerIn: parent
                            text: root.model.heartIcon.glyph
                            font.family: root.model.heartIcon.family
                            font.weight: root.model.heartIcon.weight
                            font.pixelSize: root.model.heartIcon.size * ScreenScale.fontFactor
                            color: "white"
                        }
                    }
                    Text {
                        objectName: "welcomeScoreLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.scoreLabel
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.8)
                        font.pixelSize: 16 * ScreenScale.fontFactor
                        font.weight: Font.Medium
                    }
                }
                Row {
                    objectName: "welcomeScoreRow"
                    width: parent.width
                    spacing: 14 * ScreenScale.widthFactor
                    Text {
                        objectName: "welcomeScore"
                        text: root.model.scoreText
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 48 * ScreenScale.fontFactor
                        font.weight: Font.Black
                    }
                    Rectangle {
                        objectName: "welcomeBandPill"
                        anchors.verticalCenter: parent.verticalCenter
                        width: bandText.implicitWidth + 24 * ScreenScale.widthFactor
                        height: bandText.implicitHeight + 10 * ScreenScale.heightFactor
                        radius: height / 2
                        color: root.model.bandFill
                        border.width: 1
                        border.color: root.model.bandBorder
                        Text {
                            id: bandText
                            objectName: "welcomeBand"
                            anchors.centerIn: parent
                            text: root.model.bandLabel
                            textFormat: Text.PlainText
                            color: root.model.bandColor
                            font.pixelSize: 13 * ScreenScale.fontFactor
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
        }

        // The plan is ready.
        Rectangle {
            objectName: "welcomePlanCard"
            width: parent.width
            height: planColumn.height + 40 * ScreenScale.heightFactor
            radius: 20 * ScreenScale.radiusFactor
            color: Qt.rgba(1, 1, 1, 0.05)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.12)
            Column {
                id: planColumn
                x: 20 * ScreenScale.widthFactor
                y: 20 * ScreenScale.heightFactor
                width: parent.width - 40 * ScreenScale.widthFactor
                spacing: 16 * ScreenScale.heightFactor
                Row {
                    objectName: "welcomePlanHeader"
                    width: parent.width
                    spacing: 12 * ScreenScale.widthFactor
                    Rectangle {
                        width: 40 * ScreenScale.widthFactor
                        height: width
                        radius: 12 * ScreenScale.radiusFactor
                        gradient: Gradient {
                            GradientStop { position: 0; color: root.model.checkStart }
                            GradientStop { position: 1; color: root.model.checkEnd }
                        }
                        Text {
                            anchors.centerIn: parent
                            text: root.model.checkIcon.glyph
                            font.family: root.model.checkIcon.family
                            font.weight: root.model.checkIcon.weight
                            font.pixelSize: root.model.checkIcon.size * ScreenScale.fontFactor
                            color: "white"
                        }
                    }
                    Text {
                        objectName: "welcomePlanReady"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.planReadyText
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 18 * ScreenScale.fontFactor
                        font.weight: Font.Bold
                    }
                }
                Flow {
                    width: parent.width
                    spacing: 8 * ScreenScale.widthFactor
                    Repeater {
                        model: root.model.chips
                        delegate: Rectangle {
                            id: chip
                            required property var modelData
                            required property int index
                            objectName: "welcomeChip" + chip.index
                            width: chipRow.implicitWidth + 24 * ScreenScale.widthFactor
                            height: chipRow.implicitHeight + 14 * ScreenScale.heightFactor
                            radius: 14 * ScreenScale.radiusFactor
                            color: chip.modelData.fill
                            border.width: 1
                            border.color: chip.modelData.border
                            Row {
                                id: chipRow
                                anchors.centerIn: parent
                                spacing: 6 * ScreenScale.widthFactor
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: chip.modelData.icon.glyph
                                    font.family: chip.modelData.icon.family
                                    font.weight: chip.modelData.icon.weight
                                    font.pixelSize: chip.modelData.icon.size * ScreenScale.fontFactor
                                    color: chip.modelData.color
                                }
                                Text {
                                    objectName: "welcomeChipLabel"
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: chip.modelData.label
                                    textFormat: Text.PlainText
                                    color: "white"
                                    font.pixelSize: 13 * ScreenScale.fontFactor
                                    font.weight: Font.Medium
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The entrance's time, 0 to 1.
    property real entrance: 0
    NumberAnimation on entrance {
        from: 0
        to: 1
        duration: root.model.entranceMs
    }
}
