import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Korvella

// The badge unlock overlay's page: the badge-coloured background with its
// rising particles, then a centred column (the counter, the glowing emblem,
// the name, the unlocked pill and the description, the XP pill, the
// button). Every value comes from `model`.
Item {
    id: root
    objectName: "badgeUnlockOverlay"
    required property BadgeUnlockOverlayModel model
    readonly property bool shaders: GraphicsInfo.api !== GraphicsInfo.Software
    readonly property real emblemSize: 200 * ScreenScale.widthFactor

    // Background: a radial gradient of the badge colour to black.
    RadialGradient {
        anchors.fill: parent
        visible: root.shaders
        horizontalRadius: Math.min(width, height) * 1.2
        verticalRadius: horizontalRadius
        gradient: Gradient {
            GradientStop { position: 0; color: root.model.backgroundColor }
            GradientStop { position: 1; color: CelebrationColours.black }
        }
    }
    ParticleField {
        objectName: "badgeParticles"
        anchors.fill: parent
        source: root.model
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.topMargin: 48 * ScreenScale.heightFactor
        anchors.bottomMargin: 32 * ScreenScale.heightFactor
        anchors.leftMargin: 24 * ScreenScale.widthFactor
        anchors.rightMargin: 24 * ScreenScale.widthFactor
        spacing: 16 * ScreenScale.heightFactor

        Rectangle {
            objectName: "badgeCounter"
            Layout.alignment: Qt.AlignHCenter
            visible: root.model.showsCounter
            opacity: root.model.counterOpacity
            implicitWidth: counterText.implicitWidth + 24 * ScreenScale.widthFactor
            implicitHeight: counterText.implicitHeight + 8 * ScreenScale.heightFactor
            radius: height / 2
            color: CelebrationColours.white10
            Text {
                id: counterText
                objectName: "badgeCounterText"
                anchors.centerIn: parent
                text: root.model.counterText
                textFormat: Text.PlainText
                color: CelebrationColours.white70
                font.weight: Font.DemiBold
                font.pixelSize: 13 * ScreenScale.fontFactor
            }
        }
        Item { Layout.fillHeight: true }

        // The hero emblem.
        Item {
            id: emblem
            objectName: "badgeEmblem"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: root.emblemSize
            implicitHeight: root.emblemSize
            scale: root.model.emblemScale
            transform: Translate { y: root.model.emblemOffset }

            RectangularGlow {
                anchors.fill: parent
                visible: root.shaders
                glowRadius: 60 * ScreenScale.radiusFactor
                spread: 0.2
                cornerRadius: width / 2 + glowRadius
                color: root.model.emblemGlowColor
            }
            RectangularGlow {
                anchors.fill: parent
                visible: root.shaders
                glowRadius: 30 * ScreenScale.radiusFactor
                spread: 0.05
                cornerRadius: width / 2 + glowRadius
                color: CelebrationColours.white20
            }
            Rectangle {
                id: outerDisc
                anchors.centerIn: parent
                width: 180 * ScreenScale.widthFactor
                height: width
                radius: width / 2
                color: CelebrationColours.clear
            }
            RadialGradient {
                anchors.fill: outerDisc
                visible: root.shaders
                source: outerDisc
                gradient: Gradient {
                    GradientStop { position: 0.4; color: root.model.badgeColor30 }
                    GradientStop { position: 0.7; color: root.model.badgeColor10 }
                    GradientStop { position: 1.0; color: root.model.badgeColor0 }
                }
            }
            Rectangle {
                id: innerDisc
                objectName: "badgeInnerDisc"
                anchors.centerIn: parent
                width: 160 * ScreenScale.widthFactor
                height: width
                radius: width / 2
                border.width: 3 * ScreenScale.widthFactor
                border.color: root.model.badgeColor60
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: root.model.badgeColor40 }
                    GradientStop { position: 1; color: root.model.badgeColor10 }
                }
                // The picture and the shine, clipped to the circle.
                Item {
                    id: discContent
                    anchors.fill: parent
                    anchors.margins: innerDisc.border.width
                    clip: !root.shaders
                    layer.enabled: root.shaders
                    layer.effect: OpacityMask {
                        maskSource: Rectangle {
                            width: discContent.width
                            height: discContent.height
                            radius: width / 2
                        }
                    }

                Image {
                    id: picture
                    objectName: "badgePicture"
                    anchors.fill: parent
                    anchors.margins: 27 * ScreenScale.widthFactor
                    visible: !root.model.showsMedal
                    source: root.model.picture
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: 480
                    sourceSize.height: 480
                    onStatusChanged: {
                        if (picture.status === Image.Ready) root.model.pictureLoaded(true)
                        else if (picture.status === Image.Error) root.model.pictureLoaded(false)
                    }
                }
                Text {
                    objectName: "badgeMedal"
                    anchors.centerIn: parent
                    visible: root.model.showsMedal
                    // Material "workspace_premium".
                    text: "\ue7af"
                    font.family: "Material Icons"
                    font.pixelSize: 80 * ScreenScale.fontFactor
                    color: root.model.badgeColor
                    textFormat: Text.PlainText
                }
                // The shine band, moved across the disc.
                Rectangle {
                    objectName: "badgeShine"
                    width: parent.width
                    height: parent.height
                    x: root.model.shineOffset * ScreenScale.widthFactor
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: CelebrationColours.clear }
                        GradientStop { position: 0.5; color: CelebrationColours.white30 }
                        GradientStop { position: 1; color: CelebrationColours.clear }
                    }
                }
                }
            }
        }

        // The badge information.
        ColumnLayout {
            id: info
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            spacing: 10 * ScreenScale.heightFactor
            opacity: root.model.infoOpacity
            transform: Translate { y: root.model.infoSlide * info.height }

            Item {
                Layout.fillWidth: true
                implicitHeight: nameText.implicitHeight
                Text {
                    id: nameText
                    objectName: "badgeName"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.model.name
                    textFormat: Text.PlainText
                    color: root.shaders ? CelebrationColours.clear : root.model.badgeColor
                    font.weight: Font.Black
                    font.letterSpacing: 2
                    font.pixelSize: 30 * ScreenScale.fontFactor
                }
                LinearGradient {
                    anchors.fill: nameText
                    visible: root.shaders
                    source: ShaderEffectSource { sourceItem: nameMask; hideSource: true }
                    start: Qt.point(0, 0)
                    end: Qt.point(width, 0)
                    gradient: Gradient {
                        GradientStop { position: 0; color: root.model.badgeColor }
                        GradientStop { position: 0.5; color: root.model.badgeColor80 }
                        GradientStop { position: 1; color: CelebrationColours.white }
                    }
                }
                Text {
                    id: nameMask
                    anchors.fill: nameText
                    visible: false
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.model.name
                    textFormat: Text.PlainText
                    color: CelebrationColours.white
                    font: nameText.font
                }
            }
            Rectangle {
                objectName: "badgeUnlockedPill"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: unlocked.implicitWidth + 28 * ScreenScale.widthFactor
                implicitHeight: unlocked.implicitHeight + 10 * ScreenScale.heightFactor
                radius: height / 2
                border.width: 1
                border.color: root.model.badgeColor40
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: root.model.badgeColor30 }
                    GradientStop { position: 1; color: root.model.badgeColor10 }
                }
                Text {
                    id: unlocked
                    anchors.centerIn: parent
                    text: root.model.unlockedText
                    textFormat: Text.PlainText
                    color: root.model.badgeColor
                    font.weight: Font.Bold
                    font.letterSpacing: 1.5
                    font.pixelSize: 13 * ScreenScale.fontFactor
                }
            }
            Text {
                objectName: "badgeDescription"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.model.description
                textFormat: Text.PlainText
                color: CelebrationColours.white70
                font.pixelSize: 15 * ScreenScale.fontFactor
            }
        }
        Item { Layout.fillHeight: true }

        // The XP reward.
        Rectangle {
            id: xpPill
            objectName: "badgeXpPill"
            Layout.alignment: Qt.AlignHCenter
            opacity: root.model.xpOpacity
            transform: Translate { y: root.model.xpSlide * xpPill.height }
            implicitWidth: xpRow.implicitWidth + 32 * ScreenScale.widthFactor
            implicitHeight: xpRow.implicitHeight + 14 * ScreenScale.heightFactor
            radius: height / 2
            border.width: 1
            border.color: CelebrationColours.amber50
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: CelebrationColours.amber20 }
                GradientStop { position: 1; color: CelebrationColours.orange10 }
            }
            Row {
                id: xpRow
                anchors.centerIn: parent
                spacing: 6 * ScreenScale.widthFactor
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    // Material "bolt".
                    text: "\uea0b"
                    font.family: "Material Icons"
                    font.pixelSize: 22 * ScreenScale.fontFactor
                    color: CelebrationColours.amber
                    textFormat: Text.PlainText
                }
                Text {
                    objectName: "badgeXpText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.xpAmountText + " " + root.model.xpUnit
                    textFormat: Text.PlainText
                    color: CelebrationColours.amber
                    font.weight: Font.Black
                    font.pixelSize: 20 * ScreenScale.fontFactor
                }
            }
        }

        // The button: taps count from the start, even before it has faded in.
        Item {
            id: button
            objectName: "badgeButton"
            Layout.fillWidth: true
            implicitHeight: 56 * ScreenScale.heightFactor
            RectangularGlow {
                anchors.fill: pill
                visible: root.shaders
                opacity: root.model.buttonOpacity * root.model.buttonGlowOpacity
                glowRadius: root.model.buttonGlowBlur * ScreenScale.radiusFactor
                spread: 0.1
                cornerRadius: pill.radius + glowRadius
                color: CelebrationColours.amber
            }
            Rectangle {
                id: pill
                anchors.fill: parent
                opacity: root.model.buttonOpacity
                radius: height / 2
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: CelebrationColours.buttonStart }
                    GradientStop { position: 1; color: CelebrationColours.buttonEnd }
                }
                Row {
                    anchors.centerIn: parent
                    spacing: 8 * ScreenScale.widthFactor
                    Text {
                        objectName: "badgeButtonText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.buttonText
                        textFormat: Text.PlainText
                        color: CelebrationColours.black87
                        font.weight: Font.Black
                        font.letterSpacing: 2
                        font.pixelSize: 17 * ScreenScale.fontFactor
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.model.buttonHasArrow
                        // Material "arrow_forward", turned for right to left.
                        text: "\ue5c8"
                        rotation: root.LayoutMirroring.enabled ? 180 : 0
                        font.family: "Material Icons"
                        font.pixelSize: 20 * ScreenScale.fontFactor
                        color: CelebrationColours.black87
                        textFormat: Text.PlainText
                    }
                }
            }
            MouseArea {
                objectName: "badgeButtonArea"
                anchors.fill: parent
                onClicked: root.model.tapButton()
            }
        }
    }
}
