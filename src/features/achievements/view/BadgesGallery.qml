pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Korvella

// The badges gallery: the trophy-case header with its bar and count, the
// detail card of the selected badge, and the four category sections with
// their badges. A tap on a badge goes to the gallery model, which decides
// what is selected; the detail card's entrance replays when the model
// counts a new one.
AchievementsCard {
    id: root
    objectName: "badgesGallery"
    required property BadgesGalleryModel gallery
    tint: AchievementsTokens.amber

    readonly property real unit: ScreenScale.widthFactor

    Column {
        id: column
        width: parent.width
        spacing: 0

        // 1. The header.
        RowLayout {
            width: parent.width
            spacing: 12 * root.unit
            Item {
                implicitWidth: 48 * root.unit
                implicitHeight: 48 * root.unit
                RectangularGlow {
                    anchors.fill: parent
                    visible: root.shaders
                    glowRadius: 8 * root.unit
                    cornerRadius: width / 2 + glowRadius
                    color: AchievementsTokens.tinted(AchievementsTokens.amber, 0.4)
                }
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: AchievementsTokens.amber600 }
                        GradientStop { position: 1; color: AchievementsTokens.orange700 }
                    }
                }
                Text {
                    anchors.centerIn: parent
                    text: root.gallery.trophyIcon.glyph
                    font.family: root.gallery.trophyIcon.family
                    font.weight: root.gallery.trophyIcon.weight
                    font.pixelSize: root.gallery.trophyIcon.size * ScreenScale.fontFactor
                    color: AchievementsTokens.white
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8 * ScreenScale.heightFactor
                Text {
                    text: root.gallery.title
                    textFormat: Text.PlainText
                    color: AchievementsTokens.white
                    font.pixelSize: 16 * ScreenScale.fontFactor
                    font.weight: Font.Black
                }
                Rectangle {
                    id: headerTrack
                    Layout.fillWidth: true
                    implicitHeight: 5 * ScreenScale.heightFactor
                    radius: 3
                    color: AchievementsTokens.tinted(AchievementsTokens.white, 0.1)
                    Rectangle {
                        objectName: "trophyBarFill"
                        x: root.LayoutMirroring.enabled ? headerTrack.width - width : 0
                        width: headerTrack.width * root.gallery.unlockedFraction
                        height: parent.height
                        radius: 3
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: AchievementsTokens.amber }
                            GradientStop { position: 1; color: AchievementsTokens.orange }
                        }
                    }
                }
            }
            Rectangle {
                implicitWidth: count.implicitWidth + 20 * root.unit
                implicitHeight: count.implicitHeight + 10 * ScreenScale.heightFactor
                radius: 12 * ScreenScale.radiusFactor
                color: AchievementsTokens.tinted(AchievementsTokens.amber, 0.15)
                border.width: 1
                border.color: AchievementsTokens.tinted(AchievementsTokens.amber, 0.3)
                Text {
                    id: count
                    objectName: "trophyCount"
                    anchors.centerIn: parent
                    text: root.gallery.countText
                    textFormat: Text.PlainText
                    color: AchievementsTokens.amber
                    font.pixelSize: 13 * ScreenScale.fontFactor
                    font.weight: Font.Black
                }
            }
        }

        Item { width: 1; height: 20 * ScreenScale.heightFactor }

        // 2. The detail card.
        Item {
            id: detailHolder
            width: parent.width
            visible: root.gallery.hasSelection
            height: root.gallery.hasSelection ? detail.implicitHeight + 20 * ScreenScale.heightFactor : 0
            property real entrance: 1
            NumberAnimation {
                id: entranceAnimation
                target: detailHolder
                property: "entrance"
                from: 0; to: 1
                duration: root.gallery.detailEntranceMs
                easing.type: Easing.OutCubic
            }
            Connections {
                target: root.gallery
                function onDetailEntranceChanged() { entranceAnimation.restart() }
            }
            Rectangle {
                id: detail
                objectName: "badgeDetail"
                width: parent.width
                implicitHeight: detailColumn.implicitHeight + 28 * root.unit
                opacity: detailHolder.entrance
                scale: 0.95 + 0.05 * detailHolder.entrance
                radius: 16 * ScreenScale.radiusFactor
                border.width: 1.5
                border.color: AchievementsTokens.tinted(root.gallery.detailColour, 0.4)
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: AchievementsTokens.tinted(root.gallery.detailColour, 0.2) }
                    GradientStop { position: 1; color: AchievementsTokens.tinted(root.gallery.detailColour, 0.05) }
                }
                ColumnLayout {
                    id: detailColumn
                    x: 14 * root.unit
                    y: 14 * root.unit
                    width: parent.width - 28 * root.unit
                    spacing: 12 * ScreenScale.heightFactor
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12 * root.unit
                        Item {
                            implicitWidth: 56 * root.unit
                            implicitHeight: 56 * root.unit
                            RectangularGlow {
                                anchors.fill: parent
                                visible: root.gallery.detailUnlocked && root.shaders
                                glowRadius: 8 * root.unit
                                spread: 0.2
                                cornerRadius: width / 2 + glowRadius
                                color: AchievementsTokens.tinted(root.gallery.detailColour, 0.4)
                            }
                            Image {
                                objectName: "badgeDetailPicture"
                                anchors.fill: parent
                                source: root.gallery.detailPicture
                                sourceSize.width: 2 * width
                                opacity: root.gallery.detailPictureOpacity
                                fillMode: Image.PreserveAspectFit
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4 * ScreenScale.heightFactor
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 6 * root.unit
                                Text {
                                    objectName: "badgeDetailName"
                                    Layout.fillWidth: true
                                    Layout.maximumWidth: implicitWidth
                                    text: root.gallery.detailName
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    color: AchievementsTokens.white
                                    font.pixelSize: 15 * ScreenScale.fontFactor
                                    font.weight: Font.ExtraBold
                                }
                                Text {
                                    objectName: "badgeDetailVerified"
                                    visible: root.gallery.detailUnlocked
                                    text: root.gallery.verifiedIcon.glyph
                                    font.family: root.gallery.verifiedIcon.family
                                    font.weight: root.gallery.verifiedIcon.weight
                                    font.pixelSize: root.gallery.verifiedIcon.size * ScreenScale.fontFactor
                                    color: root.gallery.detailColour
                                }
                                Item { Layout.fillWidth: true }
                            }
                            Text {
                                objectName: "badgeDetailDescription"
                                Layout.fillWidth: true
                                text: root.gallery.detailDescription
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                lineHeight: 1.3
                                color: AchievementsTokens.tinted(AchievementsTokens.white, 0.6)
                                font.pixelSize: 12 * ScreenScale.fontFactor
                            }
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8 * root.unit
                        Rectangle {
                            objectName: "badgeRequirementPill"
                            Layout.fillWidth: true
                            Layout.maximumWidth: requirementRow.implicitWidth + 32 * root.unit
                            implicitHeight: requirementRow.implicitHeight + 16 * ScreenScale.heightFactor
                            radius: 8 * ScreenScale.radiusFactor
                            color: root.gallery.requirementFill
                            RowLayout {
                                id: requirementRow
                                x: 16 * root.unit
                                width: parent.width - 32 * root.unit
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 6 * root.unit
                                Text {
                                    text: root.gallery.requirementIcon.glyph
                                    font.family: root.gallery.requirementIcon.family
                                    font.weight: root.gallery.requirementIcon.weight
                                    font.pixelSize: root.gallery.requirementIcon.size * ScreenScale.fontFactor
                                    color: root.gallery.requirementColour
                                }
                                Text {
                                    objectName: "badgeRequirementText"
                                    Layout.fillWidth: true
                                    text: root.gallery.requirementText
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    color: root.gallery.requirementColour
                                    font.pixelSize: 11 * ScreenScale.fontFactor
                                    font.weight: Font.Bold
                                }
                            }
                        }
                        Rectangle {
                            implicitWidth: xpRow.implicitWidth + 32 * root.unit
                            implicitHeight: xpRow.implicitHeight + 16 * ScreenScale.heightFactor
                            radius: 8 * ScreenScale.radiusFactor
                            color: AchievementsTokens.tinted(AchievementsTokens.amber, 0.15)
                            Row {
                                id: xpRow
                                anchors.centerIn: parent
                                spacing: 4 * root.unit
                                Image {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 10 * root.unit
                                    height: width
                                    source: root.gallery.boltPicture
                                    sourceSize.width: 4 * width
                                }
                                Text {
                                    objectName: "badgeDetailXp"
                                    text: root.gallery.detailXpText
                                    textFormat: Text.PlainText
                                    color: AchievementsTokens.amber
                                    font.pixelSize: 12 * ScreenScale.fontFactor
                                    font.weight: Font.Black
                                }
                            }
                        }
                    }
                }
            }
        }

        // 3. The sections.
        Repeater {
            model: root.gallery.sections
            delegate: Column {
                id: section
                required property string rowKey
                required property var icon
                required property color colour
                required property string title
                required property string countText
                required property color countColour
                required property AchievementRowsModel badges
                objectName: "badgeSection" + rowKey
                width: column.width
                bottomPadding: 16 * ScreenScale.heightFactor
                spacing: 12 * ScreenScale.heightFactor
                RowLayout {
                    width: parent.width
                    spacing: 8 * root.unit
                    Text {
                        text: section.icon.glyph
                        font.family: section.icon.family
                        font.weight: section.icon.weight
                        font.pixelSize: section.icon.size * ScreenScale.fontFactor
                        color: section.colour
                    }
                    Text {
                        Layout.fillWidth: true
                        text: section.title
                        textFormat: Text.PlainText
                        color: AchievementsTokens.tinted(AchievementsTokens.white, 0.6)
                        font.pixelSize: 12 * ScreenScale.fontFactor
                        font.weight: Font.ExtraBold
                        font.letterSpacing: 1.2
                    }
                    Text {
                        objectName: "sectionCount"
                        text: section.countText
                        textFormat: Text.PlainText
                        color: section.countColour
                        font.pixelSize: 12 * ScreenScale.fontFactor
                        font.weight: Font.Bold
                    }
                }
                Row {
                    id: items
                    width: parent.width
                    readonly property real gap: 8 * root.unit
                    readonly property real itemWidth: root.gallery.itemWidth(width, section.badges.count, gap)
                    spacing: gap
                    Repeater {
                        model: section.badges
                        delegate: Item {
                            id: item
                            required property string badgeId
                            required property string name
                            required property url picture
                            required property real pictureOpacity
                            required property color fill
                            required property color border
                            required property real borderWidth
                            required property bool glows
                            required property color glowColour
                            required property bool locked
                            required property color nameColour
                            objectName: "badge_" + badgeId
                            readonly property real diameter: root.gallery.circleDiameter(items.itemWidth, root.unit)
                            width: items.itemWidth
                            height: diameter + 6 * ScreenScale.heightFactor + label.implicitHeight
                            RectangularGlow {
                                x: circle.x
                                width: circle.width
                                height: circle.height
                                visible: item.glows && root.shaders
                                glowRadius: 6 * root.unit
                                spread: 0.1
                                cornerRadius: width / 2 + glowRadius
                                color: item.glowColour
                            }
                            Rectangle {
                                id: circle
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: item.diameter
                                height: width
                                radius: width / 2
                                color: item.fill
                                border.width: item.borderWidth
                                border.color: item.border
                                Behavior on border.width { NumberAnimation { duration: root.gallery.itemAnimationMs } }
                                Behavior on border.color { ColorAnimation { duration: root.gallery.itemAnimationMs } }
                                Behavior on color { ColorAnimation { duration: root.gallery.itemAnimationMs } }
                                Behavior on width { NumberAnimation { duration: root.gallery.itemAnimationMs } }
                                Image {
                                    anchors.centerIn: parent
                                    width: parent.width * 0.65
                                    height: width
                                    source: item.picture
                                    sourceSize.width: 2 * width
                                    opacity: item.pictureOpacity
                                    fillMode: Image.PreserveAspectFit
                                }
                                Rectangle {
                                    objectName: "badgeLock"
                                    visible: item.locked
                                    anchors.centerIn: parent
                                    width: 20 * root.unit
                                    height: width
                                    radius: width / 2
                                    color: AchievementsTokens.tinted(AchievementsTokens.black, 0.54)
                                    Text {
                                        anchors.centerIn: parent
                                        text: root.gallery.lockIcon.glyph
                                        font.family: root.gallery.lockIcon.family
                                        font.weight: root.gallery.lockIcon.weight
                                        font.pixelSize: root.gallery.lockIcon.size * ScreenScale.fontFactor
                                        color: AchievementsTokens.tinted(AchievementsTokens.white, 0.38)
                                    }
                                }
                            }
                            Text {
                                id: label
                                objectName: "badgeName"
                                y: circle.height + 6 * ScreenScale.heightFactor
                                width: item.width
                                text: item.name
                                textFormat: Text.PlainText
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                color: item.nameColour
                                font.pixelSize: 11 * ScreenScale.fontFactor
                                font.weight: Font.DemiBold
                            }
                            MouseArea {
                                objectName: "badgeTapArea"
                                anchors.fill: parent
                                onClicked: root.gallery.tap(item.badgeId)
                            }
                        }
                    }
                }
            }
        }
    }
}
