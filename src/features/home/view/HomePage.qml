import QtQuick
import QtQuick.Layouts
import Korvella

// The home page: the logo, the carousel of section cards, the tab bar and the
// two bottom buttons, all bound to the one holder the route's builder made.
Rectangle {
    id: root
    objectName: "homePage"
    required property HomeCubit cubit
    property WorkoutCardHolder workoutCard: null
    property InsightsCardHolder insightsCard: null
    // The cards' holders; null: the card keeps its empty frame.
    property NutritionHomeCardCubit nutritionCard: null
    property AchievementsCardModel achievementsCard: null
    property BodyHomeCardCubit bodyCard: null

    color: "#1E213E"
    // The whole page fades in when first shown.
    opacity: 0
    Component.onCompleted: fadeIn.start()
    NumberAnimation {
        id: fadeIn
        target: root
        property: "opacity"
        from: 0
        to: 1
        duration: 1500
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.0, 0.0, 0.58, 1.0, 1.0, 1.0]
    }

    BottomNavigationButtons {
        anchors.fill: parent
        cubit: root.cubit
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item { Layout.preferredHeight: 10 * ScreenScale.heightFactor }
        AnimatedHeader {
            Layout.fillWidth: true
            sectionOpen: root.cubit.sectionOpen
        }
        Item { Layout.preferredHeight: 10 * ScreenScale.heightFactor }
        HomeCarousel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            cubit: root.cubit
            workoutCard: root.workoutCard
            insightsCard: root.insightsCard
            nutritionCard: root.nutritionCard
            achievementsCard: root.achievementsCard
            bodyCard: root.bodyCard
        }
        Item { Layout.preferredHeight: 10 * ScreenScale.heightFactor }
        AnimatedTabBar {
            Layout.fillWidth: true
            cubit: root.cubit
        }
        // Keeps the tab bar clear of the bottom buttons.
        Item { Layout.preferredHeight: 120 * ScreenScale.heightFactor }
    }
}
