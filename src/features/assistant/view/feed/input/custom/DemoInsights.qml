pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Korvella

// The insights demo under the coach's bubble: eleven chart cards on a
// carousel, each page 85 % of the width with its neighbours peeking in, and
// a row of page dots under it. The model turns the carousel one page at a
// time and stops for good once the user drags it; each page's opacity and
// scale follow the position the view reports on every scroll. In a right to
// left language the first card is on the right and the cards come in from
// the left. The whole demo fades and grows in once. What lies behind the
// carousel is blurred once for all the cards (and again only when it
// changes): each card shows its own window of that one picture.
Item {
    id: root
    objectName: "demoInsights"

    required property DemoInsightsModel model
    readonly property bool rtl: root.model.rightToLeft
    // What the cards blur: the coach page's blur source, on the nearest
    // ancestor that has one.
    property Item backdrop: null

    function lookUpBackdrop() {
        for (let p = root.parent; p !== null; p = p.parent) {
            if (p.blurSource !== undefined) {
                root.backdrop = p.blurSource
                return
            }
        }
        root.backdrop = null
    }
    Component.onCompleted: root.lookUpBackdrop()
    onParentChanged: root.lookUpBackdrop()
    readonly property int pages: root.model.pageCount

    implicitHeight: (root.model.topGap + root.model.designHeight) * ScreenScale.heightFactor

    Item {
        id: stage
        objectName: "insightsStage"
        y: root.model.topGap * ScreenScale.heightFactor
        width: root.width
        height: root.model.designHeight * ScreenScale.heightFactor
        opacity: root.model.fade
        scale: root.model.growth

        // The one blur behind every card, not drawn itself.
        BackdropBlur {
            id: sharedBlur
            objectName: "insightsSharedBlur"
            x: carousel.x
            y: carousel.y
            width: carousel.width
            height: carousel.height
            sourceItem: root.backdrop
            sigma: root.model.blurSigma
            downsample: 4
            behind: true
            drawn: false
            // The app's pages leave parts of the window unpainted.
            baseColor: root.Window.window ? root.Window.window.color : "transparent"
        }

        ListView {
            id: carousel
            objectName: "insightsCarousel"
            anchors.top: parent.top
            anchors.bottom: dotsRow.top
            anchors.bottomMargin: 12 * ScreenScale.heightFactor
            width: parent.width
            orientation: ListView.Horizontal
            // Laid out left to right always; a right-to-left language shows
            // the pages in the other order (index i holds page 10 − i).
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: false
            // Whole pixels: the list places its items on whole pixels.
            readonly property real pageWidth: Math.round(carousel.width * root.model.pageFraction)
            leftMargin: (carousel.width - carousel.pageWidth) / 2
            rightMargin: (carousel.width - carousel.pageWidth) / 2
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.HorizontalFlick
            cacheBuffer: Math.max(0, carousel.width)
            model: root.pages
            // The index under the middle of the view, continuous.
            readonly property real indexPosition: carousel.pageWidth > 0
                ? (carousel.contentX - carousel.originX + carousel.leftMargin) / carousel.pageWidth : 0
            readonly property real pagePosition: root.rtl ? root.pages - 1 - carousel.indexPosition : carousel.indexPosition
            property real dragStart: 0
            // Laid out with every page: before that, positions say nothing.
            // Until the list has laid its pages out (no content width yet)
            // it holds its content at the start whatever it is told: the
            // first page of a right-to-left carousel, the last one on the
            // left, is put in the middle only once they are laid out.
            readonly property bool ready: carousel.width > 0 && carousel.count === root.pages && carousel.contentWidth > 0
            onReadyChanged: {
                root.model.setSized(carousel.ready)
                if (!carousel.ready) return
                carousel.placedWidth = carousel.width
                carousel.contentX = carousel.xOfPage(root.model.currentPage)
            }
            // The width the pages were last put in place for: while the list's
            // size changes, positions say nothing (the change puts the
            // current page back in the middle).
            property real placedWidth: -1
            onPagePositionChanged: {
                if (carousel.ready && carousel.width === carousel.placedWidth)
                    root.model.reportPosition(carousel.pagePosition)
            }
            function xOfPage(page) {
                const index = root.rtl ? root.pages - 1 - page : page
                return carousel.originX + index * carousel.pageWidth - carousel.leftMargin
            }
            onWidthChanged: {
                if (!carousel.ready) return
                carousel.placedWidth = carousel.width
                if (!turn.running && !settle.running) carousel.contentX = carousel.xOfPage(root.model.currentPage)
            }
            onDraggingChanged: {
                if (carousel.dragging) {
                    carousel.dragStart = carousel.pagePosition
                    // Reported while a turn of the model's still runs: that
                    // drag keeps the automatic turns going.
                    root.model.scrollStarted()
                    settle.stop()
                    if (turn.running) {
                        turn.stop()
                        root.model.turnFinished()
                    }
                } else {
                    carousel.cancelFlick()
                    settle.to = carousel.xOfPage(root.model.settlePage(carousel.dragStart, carousel.pagePosition))
                    settle.start()
                }
            }

            NumberAnimation {
                id: turn
                objectName: "insightsTurn"
                target: carousel
                property: "contentX"
                easing.type: Easing.OutCubic
                onFinished: root.model.turnFinished()
            }
            NumberAnimation {
                id: settle
                target: carousel
                property: "contentX"
                duration: 300
                easing.type: Easing.OutCubic
            }
            Connections {
                target: root.model
                function onTurnRequested(page, durationMs) {
                    settle.stop()
                    turn.stop()
                    turn.to = carousel.xOfPage(page)
                    turn.duration = durationMs
                    turn.start()
                }
            }

            delegate: Item {
                id: slot
                required property int index
                readonly property int page: root.rtl ? root.pages - 1 - slot.index : slot.index
                readonly property var look: root.model.looks[slot.page]
                objectName: "insightsPage" + slot.page
                width: carousel.pageWidth
                height: carousel.height
                opacity: slot.look.opacity
                scale: slot.look.scale
                // A page beside the middle one shrinks towards the middle, so
                // its inner edge stays where it peeks in.
                transformOrigin: slot.index < carousel.indexPosition ? Item.Right
                    : slot.index > carousel.indexPosition ? Item.Left : Item.Center
                LayoutMirroring.enabled: root.rtl
                LayoutMirroring.childrenInherit: true

                InsightsChartCard {
                    anchors.fill: parent
                    anchors.leftMargin: 8 * ScreenScale.widthFactor
                    anchors.rightMargin: 8 * ScreenScale.widthFactor
                    model: root.model
                    page: root.model.pages[slot.page]
                    // Only the cards in view and their neighbours show the blur.
                    blur: Math.abs(root.model.position - slot.page) < 1.5 ? sharedBlur : null
                    InsightsPageContent {
                        objectName: "insightsContent" + slot.page
                        anchors.fill: parent
                        anchors.margins: 12 * ScreenScale.widthFactor
                        model: root.model
                        page: slot.page
                        rtl: root.rtl
                    }
                }
            }
        }

        Row {
            id: dotsRow
            objectName: "insightsDots"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            Repeater {
                model: root.model.dots
                delegate: Item {
                    id: dot
                    required property int index
                    required property var modelData
                    objectName: "insightsDot" + dot.index
                    readonly property bool current: dot.modelData.current
                    width: dot.modelData.width * ScreenScale.widthFactor + 8 * ScreenScale.widthFactor
                    height: 8 * ScreenScale.widthFactor
                    Behavior on width { NumberAnimation { duration: root.model.dotMs; easing.type: Easing.OutCubic } }
                    RectangularGlow {
                        anchors.fill: pill
                        visible: dot.current
                        glowRadius: 6 * ScreenScale.radiusFactor
                        spread: 0.2
                        cornerRadius: pill.radius + glowRadius
                        color: root.model.cyanGlow
                    }
                    Rectangle {
                        id: pill
                        x: 4 * ScreenScale.widthFactor
                        width: dot.width - 8 * ScreenScale.widthFactor
                        height: dot.height
                        radius: height / 2
                        color: root.model.dotColor
                        opacity: 1
                        gradient: dot.current ? currentGradient : null
                        Gradient {
                            id: currentGradient
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: root.model.cyan }
                            GradientStop { position: 1; color: root.model.cyanLight }
                        }
                    }
                }
            }
        }
    }
}
