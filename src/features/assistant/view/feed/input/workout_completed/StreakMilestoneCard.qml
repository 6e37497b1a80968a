import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// A weekly-streak milestone: a pulsing flame, the streak and the bonus XP on
// a frosted orange card. The frost blurs `backdrop` (what lies behind the
// card) where shaders run; without one, or without shaders, the card keeps
// its tinted ground alone.
Item {
    id: root
    objectName: "streakMilestoneCard"
    required property StreakMilestoneCardModel card
    property Item backdrop: null

    readonly property real inset: 20 * ScreenScale.widthFactor
    readonly property real padding: 20 * ScreenScale.widthFactor
    readonly property real cornerRadius: 20 * ScreenScale.radiusFactor

    implicitHeight: content.implicitHeight + 2 * root.padding

    Item {
        id: ground
        objectName: "streakCardGround"
        x: root.inset
        width: root.width - 2 * root.inset
        height: root.height

        // The frost: what lies behind, blurred, inside the rounded shape.
        BackdropFrost {
            objectName: "streakCardFrost"
            anchors.fill: parent
            backdrop: root.backdrop
            sigma: root.card.blurSigma
            radius: root.cornerRadius
        }

        Rectangle {
            anchors.fill: parent
            radius: root.cornerRadius
            border.width: 1.5
            border.color: Qt.rgba(1, 0.596, 0, 0.4)
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(1, 0.596, 0, 0.2) }
                GradientStop { position: 1; color: Qt.rgba(1, 0.341, 0.133, 0.1) }
            }
        }

        Row {
            id: content
            x: root.padding
            y: root.padding
            width: ground.width - 2 * root.padding
            spacing: 16 * ScreenScale.widthFactor

            Item {
                id: flameCircle
                objectName: "streakFlame"
                width: 70 * ScreenScale.widthFactor
                height: 70 * ScreenScale.heightFactor
                anchors.verticalCenter: parent.verticalCenter
                property real pulse: root.card.flameMinScale
                scale: flameCircle.pulse

                SequentialAnimation on pulse {
                    loops: Animation.Infinite
                    NumberAnimation {
                        from: root.card.flameMinScale; to: root.card.flameMaxScale
                        duration: root.card.pulseMs; easing.type: Easing.InOutQuad
                    }
                    NumberAnimation {
                        from: root.card.flameMaxScale; to: root.card.flameMinScale
                        duration: root.card.pulseMs; easing.type: Easing.InOutQuad
                    }
                }

                RectangularGlow {
                    anchors.fill: glowDisc
                    glowRadius: 20
                    spread: 0.25
                    color: Qt.rgba(1, 0.596, 0, 0.5)
                    cornerRadius: glowDisc.radius + glowRadius
                    visible: GraphicsInfo.api !== GraphicsInfo.Software
                }
                Rectangle {
                    id: glowDisc
                    anchors.fill: parent
                    radius: width / 2
                    color: "transparent"
                }
                Image {
                    objectName: "streakFlameImage"
                    anchors.centerIn: parent
                    width: 60 * ScreenScale.widthFactor
                    height: 60 * ScreenScale.heightFactor
                    source: root.card.flameSource
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: 240
                    sourceSize.height: 240
                }
            }

            Column {
                width: content.width - flameCircle.width - badge.width - 2 * content.spacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4 * ScreenScale.heightFactor
                Text {
                    objectName: "streakHeadline"
                    width: parent.width
                    text: root.card.headline
                    textFormat: Text.PlainText
                    color: "#FF9800"
                    font.weight: Font.Black
                    font.pixelSize: 18 * ScreenScale.fontFactor
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                }
                Text {
                    objectName: "streakEncouragement"
                    width: parent.width
                    text: root.card.encouragement
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font.pixelSize: 12 * ScreenScale.fontFactor
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                }
            }

            Rectangle {
                id: badge
                objectName: "streakBonusBadge"
                anchors.verticalCenter: parent.verticalCenter
                width: badgeTexts.implicitWidth + 24 * ScreenScale.widthFactor
                height: badgeTexts.implicitHeight + 16 * ScreenScale.heightFactor
                radius: 12 * ScreenScale.radiusFactor
                color: Qt.rgba(1, 0.596, 0, 0.2)
                border.width: 1
                border.color: Qt.rgba(1, 0.596, 0, 0.4)
                Column {
                    id: badgeTexts
                    anchors.centerIn: parent
                    Text {
                        objectName: "streakBonus"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.card.bonusText
                        textFormat: Text.PlainText
                        color: "#FF9800"
                        font.weight: Font.Black
                        font.pixelSize: 18 * ScreenScale.fontFactor
                    }
                    Text {
                        objectName: "streakXp"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.card.xpText
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 0.596, 0, 0.8)
                        font.weight: Font.Bold
                        font.pixelSize: 10 * ScreenScale.fontFactor
                    }
                }
            }
        }
    }
}
