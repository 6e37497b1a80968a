import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// The hero's XP ring, 240 square: the entrance pulse (once, 2 s), the halo,
// the ring itself (XpRingItem over XpRingGeometry), the frosted inner disc
// with the rank picture and its shine, the rank badge hanging below and,
// unless at the top rank, the XP-to-next pill above.
Item {
    id: root
    objectName: "xpRing"
    required property AchievementsPageModel model
    property Item backdrop: null
    readonly property real size: root.model.ringSize * ScreenScale.widthFactor
    readonly property color first: root.model.firstColour
    readonly property bool shaders: GraphicsInfo.api !== GraphicsInfo.Software
    property real pulse: 0

    implicitWidth: root.size
    implicitHeight: root.size

    NumberAnimation on pulse { from: 0; to: 1; duration: root.model.pulseMs }

    // 1. The entrance pulse.
    RadialGradient {
        anchors.centerIn: parent
        width: root.size * 1.2
        height: root.size * 1.2
        gradient: Gradient {
            GradientStop { position: 0; color: AchievementsTokens.tinted(root.first, (1 - root.pulse) * 0.4) }
            GradientStop { position: 0.35; color: AchievementsTokens.tinted(root.first, root.pulse * 0.1) }
            GradientStop { position: 0.5; color: AchievementsTokens.tinted(root.first, 0) }
        }
    }
    // 2. The halo.
    RectangularGlow {
        anchors.fill: parent
        visible: root.shaders
        glowRadius: 50 * ScreenScale.widthFactor / 2
        spread: 0.1
        cornerRadius: root.size / 2 + glowRadius
        color: AchievementsTokens.tinted(root.first, 0.5)
    }
    // 3. The ring.
    XpRingItem {
        objectName: "xpRingPainter"
        anchors.fill: parent
        progress: root.model.ringProgress
        firstColor: root.model.firstColour
        secondColor: root.model.secondColour
        strokeWidth: root.model.ringStroke * ScreenScale.widthFactor
    }
    // 4. The inner disc with the rank picture.
    Item {
        id: disc
        anchors.centerIn: parent
        width: root.size * 0.75
        height: width
        BackdropFrost {
            anchors.fill: parent
            backdrop: root.backdrop
            sigma: AchievementsTokens.frostSigma
            radius: width / 2
        }
        Rectangle {
            id: discShape
            anchors.fill: parent
            radius: width / 2
            visible: false
        }
        RadialGradient {
            anchors.fill: parent
            source: discShape
            visible: root.shaders
            horizontalOffset: -width / 2
            verticalOffset: -height / 2
            horizontalRadius: width
            verticalRadius: height
            gradient: Gradient {
                GradientStop { position: 0; color: AchievementsTokens.tinted(root.first, 0.15) }
                GradientStop { position: 1; color: AchievementsTokens.tinted(AchievementsTokens.backgroundTop, 0.2) }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 1
            border.color: AchievementsTokens.tinted(root.first, 0.2)
        }
        RectangularGlow {
            anchors.centerIn: parent
            width: root.size * 0.5
            height: width
            visible: root.shaders
            glowRadius: 15 * ScreenScale.widthFactor
            spread: 0.1
            cornerRadius: width / 2 + glowRadius
            color: AchievementsTokens.tinted(root.first, 0.4)
        }
    }
    RankPictureShine {
        objectName: "heroRankPicture"
        anchors.centerIn: parent
        size: root.size * 0.85
        source: root.model.rankPicture
    }
    // 5. The rank badge, 15 below the ring.
    Rectangle {
        id: badge
        objectName: "rankBadge"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.size + 15 * ScreenScale.heightFactor - height
        width: badgeText.implicitWidth + 32 * ScreenScale.widthFactor
        height: badgeText.implicitHeight + 14 * ScreenScale.heightFactor
        radius: height / 2
        color: AchievementsTokens.background
        border.width: 1.5
        border.color: AchievementsTokens.tinted(root.first, 0.5)
        layer.enabled: root.shaders
        layer.effect: DropShadow {
            verticalOffset: 10 * ScreenScale.heightFactor
            radius: 20
            samples: 41
            color: AchievementsTokens.tinted(root.first, 0.3)
        }
        Text {
            id: badgeText
            objectName: "rankBadgeText"
            anchors.centerIn: parent
            text: root.model.rankBadgeText
            textFormat: Text.PlainText
            color: AchievementsTokens.white
            font.pixelSize: 16 * ScreenScale.fontFactor
            font.weight: Font.Black
            font.letterSpacing: 2
        }
    }
    // 6. The XP still to go, 10 above the ring.
    Rectangle {
        objectName: "xpToNextPill"
        visible: root.model.showsXpToNextPill
        anchors.horizontalCenter: parent.horizontalCenter
        y: -10 * ScreenScale.heightFactor
        width: xpToNext.implicitWidth + 20 * ScreenScale.widthFactor
        height: xpToNext.implicitHeight + 8 * ScreenScale.heightFactor
        radius: height / 2
        color: AchievementsTokens.tinted(AchievementsTokens.background, 0.8)
        border.width: 1
        border.color: AchievementsTokens.tinted(AchievementsTokens.white, 0.1)
        Text {
            id: xpToNext
            objectName: "xpToNextText"
            anchors.centerIn: parent
            text: root.model.xpToNextText
            textFormat: Text.PlainText
            color: AchievementsTokens.tinted(AchievementsTokens.white, 0.7)
            font.pixelSize: 9 * ScreenScale.fontFactor
            font.weight: Font.Bold
            font.letterSpacing: 1
        }
    }
}
