pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Korvella

// The achievements card's content: the glowing XP ring with the rank's
// emblem in a frosted disc (a light sweeping over it), the rank badge over
// the ring's lower edge, and the footer with the points still to go and the
// current and next emblems, or the top-rank banner. Every value is the
// model's; the blurs and gradients need shaders and are left out where
// they do not run.
Item {
    id: root
    objectName: "achievementsHomeCard"
    required property AchievementsCardModel model

    readonly property real side: 220 * ScreenScale.widthFactor
    readonly property real stroke: 14 * ScreenScale.widthFactor
    readonly property bool shaded: GraphicsInfo.api !== GraphicsInfo.Software
                                   && GraphicsInfo.api !== GraphicsInfo.Unknown
    readonly property color c1: root.model.primaryColour
    readonly property color c2: root.model.secondaryColour
    function tinted(c, a) { return Qt.rgba(c.r, c.g, c.b, a) }

    // The carousel's current card: only then the lights move, so a card
    // off the screen asks for no frame.
    property bool onScreen: true
    // The shimmer's clock, 2500 ms a sweep, while the card is on the screen.
    property real shimmer: 0
    NumberAnimation on shimmer {
        from: 0; to: 1; duration: RankStyle.shineCycleMs; loops: Animation.Infinite; running: root.onScreen
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 16 * ScreenScale.widthFactor
        anchors.rightMargin: 16 * ScreenScale.widthFactor
        anchors.topMargin: 12 * ScreenScale.heightFactor
        anchors.bottomMargin: 12 * ScreenScale.heightFactor
        spacing: 0

        Item { Layout.preferredHeight: 8 * ScreenScale.heightFactor }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                id: ringBox
                objectName: "xpRingBox"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                width: root.side
                height: root.side + 50 * ScreenScale.heightFactor

                Item {
                    id: ringLayer
                    width: root.side
                    height: root.side

                    RectangularGlow {
                        objectName: "xpRingGlow"
                        anchors.fill: parent
                        visible: root.shaded
                        glowRadius: 20 * ScreenScale.widthFactor
                        spread: 0.1
                        cornerRadius: width / 2 + glowRadius
                        color: root.tinted(root.c1, 0.4)
                    }
                    ProgressRing {
                        objectName: "xpRingTrack"
                        radius: root.model.ringRadius(root.side, root.stroke)
                        lineWidth: root.stroke
                        value: 0
                        trackColor: Qt.rgba(1, 1, 1, 0.1)
                    }
                    ProgressRing {
                        id: arc
                        objectName: "xpRingArc"
                        radius: root.model.ringRadius(root.side, root.stroke)
                        lineWidth: root.stroke
                        value: root.model.progress
                        // Under shaders the arc is the mask of the sweep gradient.
                        progressColor: root.shaded ? "white" : root.c1
                        visible: !root.shaded
                        layer.enabled: root.shaded
                    }
                    ConicalGradient {
                        anchors.fill: parent
                        visible: root.shaded
                        source: root.shaded ? arc : null
                        angle: 0
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: root.c1 }
                            GradientStop { position: 0.5; color: root.c2 }
                            GradientStop { position: 1.0; color: root.tinted(root.c1, 0.5) }
                        }
                    }
                    Item {
                        id: endDots
                        objectName: "xpRingEndDots"
                        readonly property point at: root.model.ringEndPoint(root.side, root.stroke, root.model.progress)
                        visible: root.model.hasEndDots
                        RectangularGlow {
                            x: endDots.at.x - width / 2
                            y: endDots.at.y - height / 2
                            width: 0.8 * root.stroke * 2
                            height: width
                            glowRadius: 8
                            cornerRadius: width / 2 + glowRadius
                            color: root.tinted(root.c2, 0.6)
                            visible: root.shaded
                        }
                        Rectangle {
                            objectName: "xpRingWhiteDot"
                            x: endDots.at.x - width / 2
                            y: endDots.at.y - height / 2
                            width: 0.4 * root.stroke * 2
                            height: width
                            radius: width / 2
                            color: "white"
                        }
                    }
                }

                // The frosted disc with the emblem.
                Item {
                    id: disc
                    objectName: "xpRingDisc"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 0.125 * root.side
                    width: 0.75 * root.side
                    height: width

                    BackdropFrost {
                        anchors.fill: parent
                        backdrop: ringLayer
                        sigma: 12
                        radius: width / 2
                    }
                    Rectangle {
                        id: discMask
                        anchors.fill: parent
                        radius: width / 2
                        visible: !root.shaded
                        color: root.tinted(root.model.discColour, 0.2)
                    }
                    RadialGradient {
                        anchors.fill: parent
                        visible: root.shaded
                        source: discMask
                        horizontalOffset: -width / 2
                        verticalOffset: -height / 2
                        horizontalRadius: width
                        verticalRadius: height
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: root.tinted(root.c1, 0.15) }
                            GradientStop { position: 1.0; color: root.tinted(root.model.discColour, 0.2) }
                        }
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: "transparent"
                        border.width: 1
                        border.color: root.tinted(root.c1, 0.2)
                    }
                    RectangularGlow {
                        anchors.centerIn: parent
                        width: parent.width * 0.6
                        height: width
                        visible: root.shaded && root.model.emblem.toString() !== ""
                        glowRadius: 12
                        spread: 0.2
                        cornerRadius: width / 2 + glowRadius
                        color: root.tinted(root.c1, 0.4)
                    }
                    RankPictureShine {
                        objectName: "achievementsEmblem"
                        anchors.centerIn: parent
                        size: parent.width * 0.6
                        source: root.model.emblem
                        sweeping: false
                        t: root.shimmer
                        visible: root.model.emblem.toString() !== ""
                    }
                }

                // The rank badge over the ring's lower edge.
                Rectangle {
                    objectName: "rankBadge"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: root.side - 15 * ScreenScale.heightFactor
                    width: badgeColumn.implicitWidth + 36 * ScreenScale.widthFactor
                    height: badgeColumn.implicitHeight + 16 * ScreenScale.heightFactor
                    radius: 16
                    color: root.tinted(root.model.discColour, 0.6)
                    border.width: 1
                    border.color: root.tinted(root.c1, 0.3)
                    Column {
                        id: badgeColumn
                        anchors.centerIn: parent
                        spacing: 2 * ScreenScale.heightFactor
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: Translations.current.text("yourGymRankTitle")
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: 8 * ScreenScale.fontFactor
                            font.weight: Font.DemiBold
                            font.letterSpacing: 1.2
                        }
                        Text {
                            objectName: "rankName"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: root.model.rankName
                            textFormat: Text.PlainText
                            color: "white"
                            font.pixelSize: 13 * ScreenScale.fontFactor
                            font.weight: Font.ExtraBold
                            font.letterSpacing: 1.2
                        }
                    }
                }
            }
        }
        Item { Layout.preferredHeight: 16 * ScreenScale.heightFactor }

        // The footer: the points to go between the two emblems, or the banner.
        Rectangle {
            objectName: "maxRankPill"
            visible: root.model.atTopRank
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: maxText.implicitWidth + 40 * ScreenScale.widthFactor
            implicitHeight: maxText.implicitHeight + 24 * ScreenScale.heightFactor
            radius: 16
            border.width: 1
            border.color: root.tinted(root.model.amber, 0.3)
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: root.tinted(root.model.amber, 0.2) }
                GradientStop { position: 1; color: root.tinted(root.model.orange, 0.1) }
            }
            Text {
                id: maxText
                anchors.centerIn: parent
                text: Translations.current.text("maxRankAchieved")
                textFormat: Text.PlainText
                color: root.model.amber
                font.pixelSize: 14 * ScreenScale.fontFactor
                font.weight: Font.ExtraBold
                font.letterSpacing: 1.0
            }
        }
        Rectangle {
            objectName: "xpFooter"
            visible: !root.model.atTopRank
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: footerRow.implicitWidth + 32 * ScreenScale.widthFactor
            implicitHeight: footerRow.implicitHeight + 24 * ScreenScale.heightFactor
            radius: 16
            color: Qt.rgba(1, 1, 1, 0.05)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.08)
            Row {
                id: footerRow
                anchors.centerIn: parent
                spacing: 8
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32; height: 32
                    source: root.model.emblem
                    sourceSize: Qt.size(64, 64)
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.chevron.glyph
                    font.family: root.model.chevron.family
                    font.pixelSize: root.model.chevron.size
                    color: Qt.rgba(1, 1, 1, 0.3)
                    textFormat: Text.PlainText
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2 * ScreenScale.heightFactor
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 4
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14; height: 14
                            source: root.model.xpBolt
                            sourceSize: Qt.size(28, 28)
                        }
                        Text {
                            objectName: "xpToGo"
                            text: root.model.xpText
                            textFormat: Text.PlainText
                            color: root.model.amber
                            font.pixelSize: 14 * ScreenScale.fontFactor
                            font.weight: Font.ExtraBold
                        }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Translations.current.text("toLevelUp")
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.54)
                        font.pixelSize: 10 * ScreenScale.fontFactor
                        font.weight: Font.DemiBold
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.chevron.glyph
                    font.family: root.model.chevron.family
                    font.pixelSize: root.model.chevron.size
                    color: Qt.rgba(1, 1, 1, 0.3)
                    textFormat: Text.PlainText
                }
                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32; height: 32
                    Image {
                        id: nextEmblem
                        objectName: "nextEmblem"
                        anchors.fill: parent
                        source: root.model.nextEmblem
                        sourceSize: Qt.size(64, 64)
                        fillMode: Image.PreserveAspectFit
                        // Dimmed: multiplied with white at 24 %.
                        opacity: 0.24
                    }
                }
            }
        }
        Item { Layout.preferredHeight: 12 * ScreenScale.heightFactor }
    }
}
