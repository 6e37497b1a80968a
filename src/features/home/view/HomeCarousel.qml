import QtQuick
import Korvella

// The five section cards in a horizontal pager: each card takes 80 % of the
// width with its neighbours showing, no wrap-around, bouncing at both ends,
// the centre card enlarged. The whole carousel zooms in while a section opens.
// The pages keep their order in right-to-left layouts (the tab bar mirrors);
// each card's own content mirrors with the page.
Item {
    id: root
    objectName: "homeCarousel"
    required property HomeCubit cubit
    property WorkoutCardHolder workoutCard: null
    property InsightsCardHolder insightsCard: null
    property NutritionHomeCardCubit nutritionCard: null
    property AchievementsCardModel achievementsCard: null
    property BodyHomeCardCubit bodyCard: null

    HomeCarouselAdapter {
        id: adapter
        controller: root.cubit.carouselController
        onScrolled: position => root.cubit.onPageChanged(position)
        onJumpRequested: page => {
            scroll.stop();
            list.positionViewAtIndex(page, ListView.Center);
            list.currentIndex = page;
            root.cubit.onPageChanged(page);
        }
        onAnimateRequested: (page, durationMs, curve) => {
            scroll.stop();
            scroll.page = page;
            scroll.to = adapter.contentXFor(page, list.originX, list.itemWidth);
            scroll.duration = durationMs;
            scroll.easing.bezierCurve = curve;
            scroll.start();
        }
    }

    NumberAnimation {
        id: scroll
        property int page: 0
        target: list
        property: "contentX"
        easing.type: Easing.BezierSpline
        onFinished: list.currentIndex = scroll.page
    }

    Component {
        id: workoutContent
        WorkoutCardBody { model: root.workoutCard.model }
    }
    Component {
        id: insightsContent
        InsightsCardBody { model: root.insightsCard.model }
    }

    ListView {
        id: list
        objectName: "homeCarouselList"
        readonly property real itemWidth: width * 0.8
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: Math.min(parent.height, 450 * ScreenScale.heightFactor)
        orientation: ListView.Horizontal
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        model: root.cubit.pageCount
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: (width - itemWidth) / 2
        preferredHighlightEnd: (width + itemWidth) / 2
        highlightMoveDuration: 0
        boundsBehavior: Flickable.DragAndOvershootBounds
        cacheBuffer: width * 2
        clip: false

        scale: root.cubit.sectionOpen ? 1.9 : 1.0
        Behavior on scale {
            NumberAnimation { duration: 400; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0] }
        }

        onContentXChanged: adapter.reportScroll(contentX, originX, itemWidth)
        onMovementEnded: root.cubit.onPageChanged(currentIndex)
        onCountChanged: adapter.ready = count > 0 && width > 0
        onWidthChanged: adapter.ready = count > 0 && width > 0
        Component.onCompleted: adapter.ready = count > 0 && width > 0

        // The delegate reads the view's own ids, which this qmllint cannot follow into it.
        // qmllint disable unqualified
        delegate: Item {
            id: slot
            required property int index
            width: list.itemWidth
            height: list.height
            scale: adapter.pageScale(slot.index, adapter.position)

            HomeCard {
                objectName: "homeCard_" + slot.index
                anchors.fill: parent
                anchors.leftMargin: 4 * ScreenScale.widthFactor
                anchors.rightMargin: 4 * ScreenScale.widthFactor
                LayoutMirroring.enabled: root.LayoutMirroring.enabled
                LayoutMirroring.childrenInherit: true
                title: Translations.current.text(root.cubit.pageTitleKeys[slot.index])
                sectionOpen: root.cubit.sectionOpen
                onTapped: root.cubit.openPage(slot.index)
                // The card's content comes with its section's card.
                Loader {
                    anchors.fill: parent
                    active: (slot.index === 0 && !!root.workoutCard) || (slot.index === 4 && !!root.insightsCard && !!root.insightsCard.model)
                    sourceComponent: slot.index === 0 ? workoutContent : insightsContent
                }
                Loader {
                    anchors.fill: parent
                    active: slot.index === 1 && root.nutritionCard !== null
                    sourceComponent: NutritionHomeCard { cubit: root.nutritionCard }
                }
                Loader {
                    anchors.fill: parent
                    active: slot.index === 2 && root.achievementsCard !== null
                    sourceComponent: AchievementsHomeCard {
                        model: root.achievementsCard
                        onScreen: list.currentIndex === slot.index
                    }
                }
                Loader {
                    anchors.fill: parent
                    active: slot.index === 3 && root.bodyCard !== null
                    sourceComponent: BodyHomeCard { cubit: root.bodyCard }
                }
            }
        }
        // qmllint enable unqualified
    }
}
