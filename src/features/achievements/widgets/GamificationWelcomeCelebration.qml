import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Korvella

// The welcome celebration's page: the drifting particles behind a centred,
// scrollable column (title, subtitle, the rank emblem and pill, the
// statistics, the badges, the continue button) that fades in and rises.
// Every value comes from `model`.
Item {
    id: root
    objectName: "gamificationWelcomeCelebration"
    required property GamificationWelcomeCelebrationModel model
    readonly property bool shaders: GraphicsInfo.api !== GraphicsInfo.Software

    ParticleField {
        objectName: "welcomeParticles"
        anchors.fill: parent
        source: root.model
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 2 * column.y)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            objectName: "welcomeContent"
            x: 24 * ScreenScale.widthFactor
            y: Math.max(24 * ScreenScale.heightFactor, (scroller.height - implicitHeight) / 2)
            width: scroller.width - 48 * ScreenScale.widthFactor
            spacing: 10 * ScreenScale.heightFactor
            opacity: root.model.contentOpacity
            transform: Translate { y: root.model.contentShift }

            Text {
                objectName: "welcomeTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.model.title
                textFormat: Text.PlainText
                color: CelebrationColours.white
                font.weight: Font.Black
                font.pixelSize: 28 * ScreenScale.fontFactor
            }
            Text {
                objectName: "welcomeSubtitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.model.subtitle
                textFormat: Text.PlainText
                color: CelebrationColours.white70
                font.pixelSize: 15 * ScreenScale.fontFactor
            }

            Item {
                id: emblem
                objectName: "welcomeEmblem"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 4 * ScreenScale.heightFactor
                implicitWidth: 160 * ScreenScale.widthFactor
                implicitHeight: implicitWidth
                transform: Translate { y: root.model.emblemOffset }
                RectangularGlow {
                    anchors.fill: parent
                    visible: root.shaders
                    glowRadius: 60 * ScreenScale.radiusFactor
                    spread: 0.2
                    cornerRadius: width / 2 + glowRadius
                    color: root.model.emblemGlowColor
                }
                Rectangle {
                    id: disc
                    anchors.fill: parent
                    radius: width / 2
                    color: CelebrationColours.black
                    border.width: 3
                    border.color: root.model.rankColor50
                }
                RadialGradient {
                    anchors.fill: disc
                    anchors.margins: 3
                    visible: root.shaders
                    source: disc
                    gradient: Gradient {
                        GradientStop { position: 0; color: root.model.rankColor30 }
                        GradientStop { position: 0.5; color: CelebrationColours.black }
                    }
                }
                Item {
                    id: pictureClip
                    anchors.fill: parent
                    anchors.margins: 3
                    layer.enabled: root.shaders
                    layer.effect: OpacityMask {
                        maskSource: Rectangle {
                            width: pictureClip.width
                            height: pictureClip.height
                            radius: width / 2
                        }
                    }
                    Image {
                        id: rankPicture
                        objectName: "welcomeRankPicture"
                        anchors.fill: parent
                        visible: !root.model.showsMedal
                        source: root.model.rankPicture
                        fillMode: Image.PreserveAspectFit
                        sourceSize.width: 480
                        sourceSize.height: 480
                        onStatusChanged: {
                            if (rankPicture.status === Image.Ready) root.model.pictureLoaded(true)
                            else if (rankPicture.status === Image.Error) root.model.pictureLoaded(false)
                        }
                    }
                }
                Text {
                    objectName: "welcomeMedal"
                    anchors.centerIn: parent
                    visible: root.model.showsMedal
                    // Material "military_tech".
                    text: "\uea3f"
                    font.family: "Material Icons"
                    font.pixelSize: 80 * ScreenScale.fontFactor
                    color: root.model.rankColor
                    textFormat: Text.PlainText
                }
            }

            Rectangle {
                objectName: "welcomeRankPill"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: rankName.implicitWidth + 32 * ScreenScale.widthFactor
                implicitHeight: rankName.implicitHeight + 12 * ScreenScale.heightFactor
                radius: height / 2
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: root.model.rankColor80 }
                    GradientStop { position: 1; color: root.model.rankColor50 }
                }
                Text {
                    id: rankName
                    objectName: "welcomeRankName"
                    anchors.centerIn: parent
                    text: root.model.rankName
                    textFormat: Text.PlainText
                    color: CelebrationColours.white
                    font.weight: Font.Bold
                    font.pixelSize: 16 * ScreenScale.fontFactor
                }
            }

            // The statistics box.
            Rectangle {
                objectName: "welcomeStatistics"
                Layout.fillWidth: true
                Layout.topMargin: 6 * ScreenScale.heightFactor
                implicitHeight: stats.implicitHeight + 28 * ScreenScale.heightFactor
                radius: 16 * ScreenScale.radiusFactor
                color: CelebrationColours.white5
                border.width: 1
                border.color: CelebrationColours.white10
                component Stat: ColumnLayout {
                    id: stat
                    required property string glyph
                    required property color tint
                    required property string value
                    required property string label
                    required property string name
                    width: (stats.width - 2) / 3
                    spacing: 4 * ScreenScale.heightFactor
                    // Each line fills its column and centres itself, so that the
                    // three columns share the box's width equally.
                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: stat.glyph
                        font.family: "Material Icons"
                        font.pixelSize: 24 * ScreenScale.fontFactor
                        color: stat.tint
                        textFormat: Text.PlainText
                    }
                    Text {
                        objectName: stat.name
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: stat.value
                        textFormat: Text.PlainText
                        color: CelebrationColours.white
                        font.weight: Font.Black
                        font.pixelSize: 22 * ScreenScale.fontFactor
                    }
                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: stat.label
                        textFormat: Text.PlainText
                        color: CelebrationColours.white60
                        font.pixelSize: 12 * ScreenScale.fontFactor
                    }
                }
                // Three equal columns between two thin dividers.
                Row {
                    id: stats
                    anchors.centerIn: parent
                    width: parent.width - 16 * ScreenScale.widthFactor
                    spacing: 0
                    // Material "bolt", "fitness_center", "local_fire_department".
                    Stat { id: xpStat; glyph: "\uea0b"; tint: CelebrationColours.gold; value: root.model.xpText; label: root.model.xpLabel; name: "welcomeXp" }
                    Rectangle { width: 1; height: xpStat.implicitHeight; color: CelebrationColours.white10 }
                    Stat { glyph: "\ueb43"; tint: CelebrationColours.green; value: root.model.workoutsText; label: root.model.workoutsLabel; name: "welcomeWorkouts" }
                    Rectangle { width: 1; height: xpStat.implicitHeight; color: CelebrationColours.white10 }
                    Stat { glyph: "\uef55"; tint: CelebrationColours.flame; value: root.model.streakText; label: root.model.streakLabel; name: "welcomeStreak" }
                }
            }

            Text {
                objectName: "welcomeBadgesLine"
                Layout.fillWidth: true
                Layout.topMargin: 4 * ScreenScale.heightFactor
                visible: root.model.showsBadges
                horizontalAlignment: Text.AlignHCenter
                text: root.model.badgesText
                textFormat: Text.PlainText
                color: CelebrationColours.white70
                font.weight: Font.DemiBold
                font.pixelSize: 14 * ScreenScale.fontFactor
            }
            // The badges in centred rows of as many tiles as the width takes.
            Column {
                id: badgeRows
                objectName: "welcomeBadges"
                readonly property real tileSize: 60 * ScreenScale.widthFactor
                readonly property int perRow: Math.max(1, Math.floor((column.width + badgeRows.spacing)
                                                                     / (badgeRows.tileSize + badgeRows.spacing)))
                readonly property var tiles: root.model.badgeTiles
                Layout.fillWidth: true
                visible: root.model.showsBadges
                spacing: 8 * ScreenScale.widthFactor
                Repeater {
                    model: Math.ceil(badgeRows.tiles.length / badgeRows.perRow)
                    delegate: Row {
                        id: badgeRow
                        required property int index
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: badgeRows.spacing
                        Repeater {
                            model: badgeRows.tiles.slice(badgeRow.index * badgeRows.perRow,
                                                         (badgeRow.index + 1) * badgeRows.perRow)
                            delegate: Rectangle {
                                id: tile
                                required property var modelData
                                required property int index
                                readonly property int badgeIndex: badgeRow.index * badgeRows.perRow + tile.index
                                width: badgeRows.tileSize
                                height: width
                                radius: width / 2
                                color: CelebrationColours.white10
                                border.width: 1
                                border.color: CelebrationColours.white20
                                Image {
                                    id: badgePicture
                                    objectName: "welcomeBadgePicture"
                                    anchors.fill: parent
                                    anchors.margins: 6 * ScreenScale.widthFactor
                                    visible: !tile.modelData.showsTrophy
                                    source: tile.modelData.picture
                                    fillMode: Image.PreserveAspectFit
                                    sourceSize.width: 160
                                    sourceSize.height: 160
                                    onStatusChanged: {
                                        if (badgePicture.status === Image.Ready) root.model.badgePictureLoaded(tile.badgeIndex, true)
                                        else if (badgePicture.status === Image.Error) root.model.badgePictureLoaded(tile.badgeIndex, false)
                                    }
                                }
                                Text {
                                    objectName: "welcomeBadgeTrophy"
                                    anchors.centerIn: parent
                                    visible: tile.modelData.showsTrophy
                                    // Material "emoji_events".
                                    text: "\uea23"
                                    font.family: "Material Icons"
                                    font.pixelSize: 28 * ScreenScale.fontFactor
                                    color: CelebrationColours.amber
                                    textFormat: Text.PlainText
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                objectName: "welcomeContinue"
                Layout.fillWidth: true
                Layout.topMargin: 12 * ScreenScale.heightFactor
                implicitHeight: 54 * ScreenScale.heightFactor
                radius: 16 * ScreenScale.radiusFactor
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: root.model.rankColor }
                    GradientStop { position: 1; color: root.model.rankColor70 }
                }
                Text {
                    objectName: "welcomeContinueText"
                    anchors.centerIn: parent
                    text: root.model.continueText
                    textFormat: Text.PlainText
                    color: CelebrationColours.white
                    font.weight: Font.Black
                    font.letterSpacing: 2
                    font.pixelSize: 17 * ScreenScale.fontFactor
                }
                MouseArea {
                    objectName: "welcomeContinueArea"
                    anchors.fill: parent
                    onClicked: root.model.dismiss()
                }
            }
        }
    }
}
