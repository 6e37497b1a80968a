import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Korvella

// The rank-up celebration over everything: the darkened layer that takes
// the taps, the rising particles, the centre glow and the content growing
// in about its centre. Every value comes from `model`.
Item {
    id: root
    objectName: "rankUpCelebration"
    required property RankUpCelebrationModel model
    readonly property bool shaders: GraphicsInfo.api !== GraphicsInfo.Software

    anchors.fill: parent
    opacity: root.model.opacity

    Rectangle {
        objectName: "rankUpShade"
        anchors.fill: parent
        color: CelebrationColours.black85
    }
    ParticleField {
        objectName: "rankUpParticles"
        anchors.fill: parent
        source: root.model
    }
    Rectangle {
        id: glowDisc
        anchors.centerIn: parent
        width: 400 * ScreenScale.widthFactor
        height: width
        radius: width / 2
        color: CelebrationColours.clear
    }
    RadialGradient {
        objectName: "rankUpCentreGlow"
        anchors.fill: glowDisc
        visible: root.shaders
        source: glowDisc
        gradient: Gradient {
            GradientStop { position: 0; color: root.model.centreGlowColor }
            GradientStop { position: 0.5; color: root.model.centreGlowClear }
        }
    }
    MouseArea {
        objectName: "rankUpTapArea"
        anchors.fill: parent
        onClicked: root.model.tap()
    }

    ColumnLayout {
        id: content
        objectName: "rankUpContent"
        anchors.centerIn: parent
        width: parent.width - 48 * ScreenScale.widthFactor
        spacing: 20 * ScreenScale.heightFactor
        scale: root.model.scale

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: title.implicitWidth
            implicitHeight: title.implicitHeight
            Text {
                id: title
                objectName: "rankUpTitle"
                text: root.model.title
                textFormat: Text.PlainText
                color: root.shaders ? CelebrationColours.clear : root.model.titleStart
                font.weight: Font.Black
                font.letterSpacing: 4
                font.pixelSize: 44 * ScreenScale.fontFactor
            }
            LinearGradient {
                anchors.fill: title
                visible: root.shaders
                source: ShaderEffectSource { sourceItem: titleMask; hideSource: true }
                start: Qt.point(0, 0)
                end: Qt.point(width, 0)
                gradient: Gradient {
                    GradientStop { position: 0; color: root.model.titleStart }
                    GradientStop { position: 1; color: root.model.titleEnd }
                }
            }
            Text {
                id: titleMask
                anchors.fill: title
                visible: false
                text: root.model.title
                textFormat: Text.PlainText
                color: CelebrationColours.white
                font: title.font
            }
        }

        Item {
            objectName: "rankUpEmblem"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 160 * ScreenScale.widthFactor
            implicitHeight: implicitWidth
            RectangularGlow {
                anchors.fill: parent
                visible: root.shaders
                glowRadius: 60 * ScreenScale.radiusFactor
                spread: 0.2
                cornerRadius: width / 2 + glowRadius
                color: root.model.emblemGlowColor
            }
            Image {
                id: picture
                objectName: "rankUpPicture"
                anchors.centerIn: parent
                width: parent.width * 0.9
                height: width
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
                objectName: "rankUpMedal"
                anchors.centerIn: parent
                visible: root.model.showsMedal
                // Material "military_tech".
                text: "\uea3f"
                font.family: "Material Icons"
                font.pixelSize: 96 * ScreenScale.fontFactor
                color: root.model.newColor
                textFormat: Text.PlainText
            }
        }

        Text {
            objectName: "rankUpNewName"
            Layout.alignment: Qt.AlignHCenter
            text: root.model.newRankNameUpper
            textFormat: Text.PlainText
            color: root.model.newColor
            font.weight: Font.Black
            font.letterSpacing: 2
            font.pixelSize: 34 * ScreenScale.fontFactor
            layer.enabled: root.shaders
            layer.effect: Glow {
                radius: 20
                samples: 41
                color: root.model.newNameGlowColor
                transparentBorder: true
            }
        }

        Row {
            objectName: "rankUpFromRow"
            Layout.alignment: Qt.AlignHCenter
            spacing: 6 * ScreenScale.widthFactor
            // The previous rank's name follows the text directly.
            Row {
                Text {
                    objectName: "rankUpFrom"
                    text: root.model.fromText
                    textFormat: Text.PlainText
                    color: CelebrationColours.white60
                    font.pixelSize: 16 * ScreenScale.fontFactor
                }
                Text {
                    objectName: "rankUpPreviousName"
                    text: root.model.previousRankName
                    textFormat: Text.PlainText
                    color: root.model.previousColor
                    font.weight: Font.Bold
                    font.pixelSize: 16 * ScreenScale.fontFactor
                }
            }
            Text {
                // Material "arrow_forward", turned for right to left.
                text: "\ue5c8"
                rotation: root.LayoutMirroring.enabled ? 180 : 0
                font.family: "Material Icons"
                font.pixelSize: 18 * ScreenScale.fontFactor
                color: CelebrationColours.white38
                textFormat: Text.PlainText
            }
            Text {
                objectName: "rankUpNewNameSmall"
                text: root.model.newRankName
                textFormat: Text.PlainText
                color: root.model.newColor
                font.weight: Font.Bold
                font.pixelSize: 16 * ScreenScale.fontFactor
            }
        }

        Text {
            objectName: "rankUpTapHint"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 28 * ScreenScale.heightFactor
            text: root.model.tapText
            textFormat: Text.PlainText
            color: CelebrationColours.white38
            font.pixelSize: 13 * ScreenScale.fontFactor
        }
    }
}
