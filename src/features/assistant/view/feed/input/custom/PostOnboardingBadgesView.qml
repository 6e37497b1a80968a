pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// The badge showcase on the showcase card: the title and subtitle, the page
// indicator, and one page per category (its name in a tinted pill over its
// three badges). The pages turn when the model asks and may be swiped; the
// view reports the page nearest the middle while they scroll. Each badge's
// scale and opacity follow its position's entrance in the model; a picture
// that cannot be read gives a white medal on a disc in the category colour.
Item {
    id: root
    objectName: "postOnboardingBadgesView"

    required property PostOnboardingBadgesModel model
    readonly property real sidePadding: 16 * ScreenScale.widthFactor

    implicitHeight: card.height

    ShowcaseCard {
        id: card
        x: root.sidePadding
        width: root.width - 2 * root.sidePadding
        frame: root.model.card
        fade: root.model.fade

        Column {
            id: heading
            y: 18 * ScreenScale.heightFactor
            x: 16 * ScreenScale.widthFactor
            width: card.width - 32 * ScreenScale.widthFactor
            spacing: 4 * ScreenScale.heightFactor
            Text {
                objectName: "badgesTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: root.model.title
                color: root.model.textColor
                font.pixelSize: 22 * ScreenScale.fontFactor
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                objectName: "badgesSubtitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: root.model.subtitle
                color: root.model.mutedTextColor
                font.pixelSize: 14 * ScreenScale.fontFactor
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Item { width: 1; height: 6 * ScreenScale.heightFactor }
            Row {
                objectName: "badgesIndicator"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6 * ScreenScale.widthFactor
                Repeater {
                    model: root.model.indicators
                    delegate: Rectangle {
                        required property int index
                        required property var modelData
                        objectName: "badgesIndicator" + index
                        width: modelData.width * ScreenScale.widthFactor
                        height: 8 * ScreenScale.heightFactor
                        radius: height / 2
                        color: modelData.color
                        Behavior on width { NumberAnimation { duration: root.model.indicatorMs } }
                        Behavior on color { ColorAnimation { duration: root.model.indicatorMs } }
                    }
                }
            }
        }

        ListView {
            id: pages
            objectName: "badgePages"
            anchors.top: heading.bottom
            anchors.topMargin: 10 * ScreenScale.heightFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10 * ScreenScale.heightFactor
            width: card.width
            clip: true
            orientation: ListView.Horizontal
            // The pages turn the same way in every language (their scroll
            // offsets are the model's pages).
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            cacheBuffer: Math.max(0, pages.width * 3)
            boundsBehavior: Flickable.StopAtBounds
            model: root.model.pages
            // One page per view: a swipe settles on a page; a turn scrolls
            // the pages over the model's turn.
            snapMode: ListView.SnapOneItem
            // The page under the middle of the view, while the pages scroll by
            // a swipe or a turn (not while they are laid out).
            function pageAtMiddle() {
                return pages.indexAt(pages.contentX + pages.width / 2, pages.height / 2)
            }
            onContentXChanged: {
                if (!pages.laidOut || !(pages.moving || turn.running)) return
                const page = pages.pageAtMiddle()
                if (page >= 0) root.model.reportPage(page)
            }
            readonly property bool laidOut: pages.width > 0 && pages.count === 3
            function syncLaidOut() { root.model.setPagesLaidOut(pages.laidOut) }
            onLaidOutChanged: pages.syncLaidOut()
            Component.onCompleted: pages.syncLaidOut()
            // A swipe that takes over a turn wins.
            onDraggingChanged: if (pages.dragging) turn.stop()

            NumberAnimation {
                id: turn
                objectName: "badgeTurn"
                target: pages
                property: "contentX"
                easing.type: Easing.Bezier
                easing.bezierCurve: root.model.turnCurve
            }
            Connections {
                target: root.model
                function onScrollRequested(page, durationMs) {
                    turn.stop()
                    turn.from = pages.contentX
                    turn.to = pages.originX + page * pages.width
                    turn.duration = durationMs
                    turn.start()
                }
            }

            delegate: Item {
                id: page
                required property int index
                required property var modelData
                objectName: "badgePage" + page.index
                width: pages.width
                height: pages.height

                Rectangle {
                    id: categoryPill
                    objectName: "badgeCategory" + page.index
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: categoryName.implicitWidth + 24 * ScreenScale.widthFactor
                    height: categoryName.implicitHeight + 8 * ScreenScale.heightFactor
                    radius: height / 2
                    color: page.modelData.pillColor
                    Text {
                        id: categoryName
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: page.modelData.name
                        color: page.modelData.color
                        font.pixelSize: 12 * ScreenScale.fontFactor
                        font.weight: Font.Bold
                        font.letterSpacing: 1.2
                    }
                }
                Row {
                    anchors.top: categoryPill.bottom
                    anchors.topMargin: 12 * ScreenScale.heightFactor
                    anchors.horizontalCenter: parent.horizontalCenter
                    Repeater {
                        model: page.modelData.badges
                        delegate: Item {
                            id: badge
                            required property int index
                            required property var modelData
                            readonly property real circle: 76 * ScreenScale.widthFactor
                            objectName: "badge" + page.index + "_" + badge.index
                            width: (pages.width - 24 * ScreenScale.widthFactor) / 3
                            height: badgeColumn.implicitHeight
                            scale: root.model.badgeScales[badge.index]
                            opacity: root.model.badgeOpacities[badge.index]

                            Column {
                                id: badgeColumn
                                width: parent.width
                                spacing: 6 * ScreenScale.heightFactor
                                Item {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: badge.circle
                                    height: badge.circle
                                    RadialGradient {
                                        anchors.centerIn: parent
                                        width: badge.circle * 1.4
                                        height: badge.circle * 1.4
                                        opacity: root.model.haloOpacity
                                        gradient: Gradient {
                                            GradientStop { position: 0.3; color: badge.modelData.glow }
                                            GradientStop { position: 0.5; color: badge.modelData.glowEnd }
                                        }
                                    }
                                    Image {
                                        id: picture
                                        anchors.fill: parent
                                        visible: false
                                        source: badge.modelData.hasPicture ? badge.modelData.picture : ""
                                        sourceSize.width: 2 * width
                                        sourceSize.height: 2 * height
                                        fillMode: Image.PreserveAspectCrop
                                    }
                                    Rectangle {
                                        id: disc
                                        anchors.fill: parent
                                        radius: width / 2
                                        visible: !badge.modelData.hasPicture
                                        color: badge.modelData.disc
                                        Text {
                                            objectName: "badgeMedal" + page.index + "_" + badge.index
                                            anchors.centerIn: parent
                                            text: root.model.medalIcon.glyph
                                            font.family: root.model.medalIcon.family
                                            font.pixelSize: root.model.medalIcon.size * ScreenScale.fontFactor
                                            color: root.model.medalColor
                                        }
                                    }
                                    OpacityMask {
                                        anchors.fill: parent
                                        visible: badge.modelData.hasPicture
                                        source: picture
                                        maskSource: disc
                                    }
                                }
                                Text {
                                    objectName: "badgeName" + page.index + "_" + badge.index
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    textFormat: Text.PlainText
                                    text: badge.modelData.name
                                    color: root.model.textColor
                                    font.pixelSize: 12 * ScreenScale.fontFactor
                                    font.weight: Font.DemiBold
                                    maximumLineCount: 1
                                    elide: Text.ElideRight
                                }
                                Rectangle {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: xp.implicitWidth + 12 * ScreenScale.widthFactor
                                    height: xp.implicitHeight + 4 * ScreenScale.heightFactor
                                    radius: height / 2
                                    color: root.model.xpTint
                                    Text {
                                        id: xp
                                        objectName: "badgeXp" + page.index + "_" + badge.index
                                        anchors.centerIn: parent
                                        textFormat: Text.PlainText
                                        text: badge.modelData.xp
                                        color: root.model.xpColor
                                        font.pixelSize: 11 * ScreenScale.fontFactor
                                        font.weight: Font.Bold
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
