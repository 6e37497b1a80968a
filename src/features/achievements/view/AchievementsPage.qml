pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Korvella

// The achievements page: the dark ground with its gradient and the rank's
// two orbs, and over it one scrolling column with the hero header (title,
// rank settings, the XP ring, the total) and the three cards, which fade in
// rising after 100, 200 and 500 ms. Everything shown is the page model's.
Item {
    id: root
    objectName: "achievementsPage"
    required property AchievementsPageModel model

    readonly property real unit: ScreenScale.widthFactor
    readonly property real vunit: ScreenScale.heightFactor

    component Entrance: Item {
        id: entrance
        required property int delay
        default property alias content: holder.data
        implicitHeight: holder.childrenRect.height
        Item {
            id: holder
            width: entrance.width
            height: childrenRect.height
            opacity: 0
            y: root.model.cardRise * root.vunit
        }
        SequentialAnimation {
            running: true
            PauseAnimation { duration: entrance.delay }
            ParallelAnimation {
                NumberAnimation { target: holder; property: "opacity"; to: 1; duration: root.model.cardFadeMs; easing.type: Easing.OutQuad }
                NumberAnimation { target: holder; property: "y"; to: 0; duration: root.model.cardFadeMs; easing.type: Easing.OutQuad }
            }
        }
    }

    // The ground, which the cards' frost blurs.
    Item {
        id: ground
        anchors.fill: parent
        Rectangle {
            anchors.fill: parent
            color: AchievementsTokens.background
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: AchievementsTokens.tinted(AchievementsTokens.backgroundTop, 0.95) }
                GradientStop { position: 1; color: AchievementsTokens.background }
            }
        }
        RankOrb {
            objectName: "firstOrb"
            size: 220 * root.unit
            x: -60 * root.unit
            y: -80 * root.vunit
            color: root.model.firstColour
            orbOpacity: 0.12
        }
        RankOrb {
            objectName: "secondOrb"
            size: 180 * root.unit
            x: root.width - width + 40 * root.unit
            y: root.height - height - 80 * root.vunit
            color: root.model.secondColour
            orbOpacity: 0.10
        }
    }

    Flickable {
        id: scroller
        objectName: "achievementsScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.DragAndOvershootBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            width: scroller.width
            spacing: 0

            // The hero header.
            Item { Layout.preferredHeight: 24 * root.vunit }
            Item {
                Layout.fillWidth: true
                Layout.leftMargin: 16 * root.unit
                Layout.rightMargin: 16 * root.unit
                implicitHeight: Math.max(title.implicitHeight, settings.height)
                Text {
                    id: title
                    objectName: "achievementsTitle"
                    anchors.centerIn: parent
                    text: root.model.title
                    textFormat: Text.PlainText
                    color: AchievementsTokens.tinted(AchievementsTokens.white, 0.4)
                    font.pixelSize: 12 * ScreenScale.fontFactor
                    font.weight: Font.Black
                    font.letterSpacing: 3
                }
                ToolButton {
                    id: settings
                    objectName: "rankSettingsButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40 * root.unit
                    height: width
                    ToolTip.visible: hovered
                    ToolTip.text: root.model.settingsTooltip
                    contentItem: Text {
                        text: root.model.settingsIcon.glyph
                        font.family: root.model.settingsIcon.family
                        font.weight: root.model.settingsIcon.weight
                        font.pixelSize: root.model.settingsIcon.size * ScreenScale.fontFactor
                        color: root.model.settingsColour
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Item {}
                    onClicked: root.model.openRankTools()
                }
            }
            Item { Layout.preferredHeight: 20 * root.vunit + 10 * root.vunit }
            XpRing {
                Layout.alignment: Qt.AlignHCenter
                model: root.model
                backdrop: ground
            }
            Item { Layout.preferredHeight: 32 * root.vunit + 15 * root.vunit }
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 10 * root.unit
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28 * root.unit
                    height: width
                    source: root.model.boltPicture
                    sourceSize.width: 2 * width
                }
                Text {
                    objectName: "heroTotalXp"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.totalXpText
                    textFormat: Text.PlainText
                    color: AchievementsTokens.white
                    font.pixelSize: 34 * ScreenScale.fontFactor
                    font.weight: Font.Black
                }
            }
            Item { Layout.preferredHeight: 16 * root.vunit }
            Rectangle {
                objectName: "startTrainingPill"
                visible: root.model.showsStartPill
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: startRow.implicitWidth + 28 * root.unit
                implicitHeight: startRow.implicitHeight + 14 * root.vunit
                radius: height / 2
                color: AchievementsTokens.tinted(AchievementsTokens.white, 0.06)
                border.width: 1
                border.color: AchievementsTokens.tinted(AchievementsTokens.white, 0.12)
                Row {
                    id: startRow
                    anchors.centerIn: parent
                    spacing: 8 * root.unit
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.flameIcon.glyph
                        font.family: root.model.flameIcon.family
                        font.weight: root.model.flameIcon.weight
                        font.pixelSize: root.model.flameIcon.size * ScreenScale.fontFactor
                        color: AchievementsTokens.orange
                    }
                    Text {
                        objectName: "startTrainingText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.model.startPillText
                        textFormat: Text.PlainText
                        color: AchievementsTokens.tinted(AchievementsTokens.white, 0.8)
                        font.pixelSize: 13 * ScreenScale.fontFactor
                        font.weight: Font.DemiBold
                    }
                }
            }
            Item { Layout.preferredHeight: 16 * root.vunit }

            // The cards.
            Item { Layout.preferredHeight: 24 * root.vunit }
            Entrance {
                delay: root.model.cardDelaysMs[0]
                Layout.fillWidth: true
                Layout.leftMargin: 16 * root.unit
                Layout.rightMargin: 16 * root.unit
                RankProgressCard {
                    width: parent.width
                    card: root.model.rankCard
                    backdrop: ground
                }
            }
            Item { Layout.preferredHeight: 20 * root.vunit }
            Entrance {
                delay: root.model.cardDelaysMs[1]
                Layout.fillWidth: true
                Layout.leftMargin: 16 * root.unit
                Layout.rightMargin: 16 * root.unit
                XpBreakdownCard {
                    width: parent.width
                    card: root.model.xpCard
                    backdrop: ground
                }
            }
            Item { Layout.preferredHeight: 20 * root.vunit }
            Entrance {
                delay: root.model.cardDelaysMs[2]
                Layout.fillWidth: true
                Layout.leftMargin: 16 * root.unit
                Layout.rightMargin: 16 * root.unit
                BadgesGallery {
                    width: parent.width
                    gallery: root.model.gallery
                    backdrop: ground
                }
            }
            Item { Layout.preferredHeight: 120 * root.vunit }
        }
    }
}
