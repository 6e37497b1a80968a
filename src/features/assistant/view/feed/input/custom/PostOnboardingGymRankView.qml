pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// The rank carousel on the showcase card: the title and subtitle, then the
// twelve ranks as pages 35 % of the carousel's width with the centred one in
// the middle, fading out at both edges. Each page's scale, opacity and
// centring come from the model at the position the view reports on every
// scroll; the model asks for its one automatic scroll, and a drag ends it.
Item {
    id: root
    objectName: "postOnboardingGymRankView"

    required property PostOnboardingGymRankModel model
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
                objectName: "gymRankTitle"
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
                objectName: "gymRankSubtitle"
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
        }

        Item {
            id: carouselArea
            objectName: "rankCarouselArea"
            anchors.top: heading.bottom
            anchors.topMargin: 8 * ScreenScale.heightFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8 * ScreenScale.heightFactor
            width: card.width
            layer.enabled: true
            layer.effect: OpacityMask { maskSource: edgeMask }

            ListView {
                id: carousel
                objectName: "rankCarousel"
                anchors.fill: parent
                orientation: ListView.Horizontal
                // The pages run left to right in every language, as the ranks climb.
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                readonly property real pageWidth: carousel.width * root.model.pageFraction
                leftMargin: (carousel.width - carousel.pageWidth) / 2
                rightMargin: (carousel.width - carousel.pageWidth) / 2
                boundsBehavior: Flickable.DragAndOvershootBounds
                cacheBuffer: Math.max(0, carousel.width * 4)
                model: root.model.ranks
                // The page under the middle of the view, continuous.
                readonly property real pagePosition: carousel.pageWidth > 0
                    ? (carousel.contentX - carousel.originX + carousel.leftMargin) / carousel.pageWidth : 0
                onPagePositionChanged: root.model.reportPosition(carousel.pagePosition)
                function xOfPage(page) {
                    return carousel.originX + page * carousel.pageWidth - carousel.leftMargin
                }
                function syncLaidOut() {
                    root.model.setLaidOut(carousel.width > 0 && carousel.count === 12)
                }
                onWidthChanged: carousel.syncLaidOut()
                onCountChanged: carousel.syncLaidOut()
                Component.onCompleted: {
                    carousel.contentX = carousel.xOfPage(0)
                    carousel.syncLaidOut()
                }
                onDraggingChanged: if (carousel.dragging) root.model.dragStarted()

                NumberAnimation {
                    id: autoScroll
                    objectName: "rankAutoScroll"
                    target: carousel
                    property: "contentX"
                    easing.type: Easing.Bezier
                    easing.bezierCurve: [0.42, 0, 1, 1, 1, 1]
                }
                Connections {
                    target: root.model
                    function onScrollRequested(page, durationMs) {
                        autoScroll.stop()
                        autoScroll.to = carousel.xOfPage(page)
                        autoScroll.duration = durationMs
                        autoScroll.start()
                    }
                    function onScrollStopped() { autoScroll.stop() }
                }

                delegate: Item {
                    id: page
                    required property int index
                    required property var modelData
                    readonly property var look: root.model.looks[page.index]
                    readonly property bool centred: page.look.centred
                    readonly property real circle: 130 * ScreenScale.widthFactor
                    objectName: "rankPage" + page.index
                    width: carousel.pageWidth
                    height: carousel.height
                    scale: page.look.scale
                    opacity: page.look.opacity
                    Behavior on opacity { NumberAnimation { duration: root.model.opacityMs } }

                    Column {
                        anchors.centerIn: parent
                        spacing: 6 * ScreenScale.heightFactor
                        Item {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: page.circle
                            height: page.circle
                            RectangularGlow {
                                anchors.fill: parent
                                glowRadius: (page.centred ? 14 : 5) * ScreenScale.radiusFactor
                                spread: 0.2
                                cornerRadius: width / 2 + glowRadius
                                color: page.centred ? page.modelData.ring : page.modelData.faintRing
                            }
                            Rectangle {
                                anchors.fill: parent
                                radius: width / 2
                                color: root.model.card.insideEnd
                                border.width: (page.centred ? 3 : 1.5) * ScreenScale.radiusFactor
                                border.color: page.centred ? page.modelData.ring : page.modelData.faintRing
                            }
                            RankPictureShine {
                                objectName: "rankShine" + page.index
                                anchors.centerIn: parent
                                size: page.circle * 0.86
                                source: page.modelData.picture
                                t: root.model.shine
                                sweeping: false
                                visible: page.modelData.hasPicture && page.centred
                            }
                            Image {
                                anchors.centerIn: parent
                                width: page.circle * 0.86
                                height: page.circle * 0.86
                                source: page.modelData.hasPicture && !page.centred ? page.modelData.picture : ""
                                sourceSize.width: 2 * width
                                sourceSize.height: 2 * height
                                fillMode: Image.PreserveAspectFit
                                visible: page.modelData.hasPicture && !page.centred
                            }
                            Text {
                                objectName: "rankMedal" + page.index
                                anchors.centerIn: parent
                                visible: !page.modelData.hasPicture
                                text: root.model.medalIcon.glyph
                                font.family: root.model.medalIcon.family
                                font.pixelSize: root.model.medalIcon.size * ScreenScale.fontFactor
                                color: page.modelData.color
                            }
                        }
                        Text {
                            objectName: "rankName" + page.index
                            anchors.horizontalCenter: parent.horizontalCenter
                            textFormat: Text.PlainText
                            text: page.modelData.name
                            color: page.centred ? root.model.textColor : root.model.mutedTextColor
                            font.pixelSize: (page.centred ? 20 : 15) * ScreenScale.fontFactor
                            font.weight: page.centred ? Font.ExtraBold : Font.Medium
                        }
                        Text {
                            objectName: "rankRange" + page.index
                            anchors.horizontalCenter: parent.horizontalCenter
                            textFormat: Text.PlainText
                            text: page.modelData.range
                            color: root.model.rangeColor
                            font.pixelSize: 12 * ScreenScale.fontFactor
                        }
                    }
                }
            }
        }
        LinearGradient {
            id: edgeMask
            anchors.fill: carouselArea
            visible: false
            start: Qt.point(0, 0)
            end: Qt.point(width, 0)
            gradient: Gradient {
                GradientStop { position: 0; color: root.model.card.clear }
                GradientStop { position: 0.15; color: root.model.card.solid }
                GradientStop { position: 0.85; color: root.model.card.solid }
                GradientStop { position: 1; color: root.model.card.clear }
            }
        }
    }
}
