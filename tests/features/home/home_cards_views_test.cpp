// The home page with its nutrition, achievements and body cards over fake
// services, headless: each card's content on its carousel page, the
// overlay's button, and screenshots left to right and right to left (under
// xvfb-run the blurs and gradients are drawn too).

#include "cards_fixture.h"
#include "home_fixture.h"

#include "domain/nutrition/nutrition_plan.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "features/home/cubit/cards/achievements_card_model.h"
#include "features/home/cubit/cards/body_card_cubit.h"
#include "features/home/cubit/cards/nutrition_card_cubit.h"
#include "support/view_harness.h"
#include "ui/icons/icon_fonts.h"

#include <QQuickItem>

namespace korvella::test::home_cards_views_test {
namespace {

using namespace home_fixture;
using namespace cards_fixture;

class HomeCardsViews : public HomeTest {
protected:
    void SetUp() override {
        IconFonts::ensureLoaded();
        loadUser(true);
        users.user->bodyMetrics->nutritionPlan->calories = 2200;
        auto &history = users.user->bodyMetrics->weightHistory;
        for (double kg : {84.0, 83.1, 82.4}) {
            history.push_back(TrackedValue::fromValueAndUnit(kg, UnitKilograms::instance()));
            history.back()->dateAdded = QDateTime(QDate(2024, 1, int(history.size())), QTime(8, 0), Qt::UTC);
        }
        users.user->bodyMetrics->targetWeight = TrackedValue::fromValueAndUnit(78, UnitKilograms::instance());
        body.prefs = BodyTrackingPreferences({BodyMeasurementType::waist, BodyMeasurementType::chest});
        body.entries = {MeasurementEntry::create(BodyMeasurementType::waist, UnitSystem::metric, 84)};
        days.eat(MealType::breakfast, 420, 50, 12, 25);
        days.eat(MealType::lunch, 650.4, 70, 20, 40);
        sessions.add(time.now().addSecs(-3600));
        gamification.setXp(1260);
        plans.announce(plan());
        cubit = std::make_unique<HomeCubit>(0, navigation, users, plans, &feedback,
                                            HomeCubitOptions{.clock = &time, .scheduler = &time, .haptics = &haptics});
        nutrition = std::make_unique<NutritionHomeCardCubit>(NutritionHomeCardCubit::Services{
            .users = users, .nutrition = days, .logs = sessions, .dataAnalysis = &estimate, .coach = &coach,
            .clock = &time, .frame = cubit.get()});
        achievements = std::make_unique<AchievementsCardModel>(&gamification, cubit.get());
        bodyCard = std::make_unique<BodyHomeCardCubit>(
            BodyHomeCardCubit::Services{.bodyTracking = body, .users = users, .documents = nullptr, .frame = cubit.get()});
    }
    QVariantMap properties() const {
        return {{"cubit", QVariant::fromValue(cubit.get())},
                {"nutritionCard", QVariant::fromValue(nutrition.get())},
                {"achievementsCard", QVariant::fromValue(achievements.get())},
                {"bodyCard", QVariant::fromValue(bodyCard.get())}};
    }
    bool loadPage(bool rightToLeft) {
        if (!rightToLeft) return view.load(QStringLiteral("features/home/view/HomePage.qml"), properties());
        return view.loadSource(R"(
import QtQuick
import Korvella
Item {
    required property HomeCubit cubit
    required property NutritionHomeCardCubit nutritionCard
    required property AchievementsCardModel achievementsCard
    required property BodyHomeCardCubit bodyCard
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    HomePage {
        anchors.fill: parent
        cubit: parent.cubit
        nutritionCard: parent.nutritionCard
        achievementsCard: parent.achievementsCard
        bodyCard: parent.bodyCard
    }
})",
                               properties());
    }
    QQuickItem *inCard(int page, const char *name) const {
        QQuickItem *card = view.item(QStringLiteral("homeCard_%1").arg(page));
        return card ? ViewHarness::findIn(card, QLatin1String(name)) : nullptr;
    }
    QString textIn(int page, const char *name) const {
        QQuickItem *item = inCard(page, name);
        return item ? item->property("text").toString() : QString();
    }
    bool showPage(int page) {
        // The page fades in when first shown.
        if (!view.waitUntil([&] { return view.item(QStringLiteral("homePage")) &&
                                         view.item(QStringLiteral("homePage"))->opacity() == 1.0; }))
            return false;
        cubit->carouselController()->jumpToPage(page);
        return view.waitUntil([&] { return cubit->currentPage() == page && inCard(page, "homeCardContent"); });
    }
    void walkAndShoot(const QString &direction) {
        ASSERT_TRUE(showPage(1));
        ASSERT_TRUE(view.waitUntil([&] { return textIn(1, "nutritionRemaining") == QStringLiteral("1430"); }));
        EXPECT_EQ(textIn(1, "nutritionRemainingLabel"), QStringLiteral(" left"));
        EXPECT_FALSE(inCard(1, "nutritionOverlay")->isVisible());
        view.screenshot(QStringLiteral("nutrition_card_") + direction);

        ASSERT_TRUE(showPage(2));
        ASSERT_TRUE(view.waitUntil([&] { return textIn(2, "rankName") == achievements->rankName(); }));
        EXPECT_EQ(textIn(2, "xpToGo"), achievements->xpText());
        view.screenshot(QStringLiteral("achievements_card_") + direction);

        ASSERT_TRUE(showPage(3));
        ASSERT_TRUE(view.waitUntil([&] { return textIn(3, "bannerLabel") == QStringLiteral("TREND"); }));
        EXPECT_TRUE(inCard(3, "goalRing")->isVisible());
        EXPECT_TRUE(inCard(3, "measurementChip"));
        view.screenshot(QStringLiteral("body_card_") + direction);
    }

    DayLogs days;
    Sessions sessions;
    Estimate estimate;
    Coach coach;
    BodyTracking body;
    Gamification gamification;
    std::unique_ptr<HomeCubit> cubit;
    std::unique_ptr<NutritionHomeCardCubit> nutrition;
    std::unique_ptr<AchievementsCardModel> achievements;
    std::unique_ptr<BodyHomeCardCubit> bodyCard;
    // The view goes first: its bindings read the holders to the end.
    ViewHarness view;
};

TEST_F(HomeCardsViews, ShowTheirContentLeftToRight) {
    ASSERT_TRUE(loadPage(false));
    walkAndShoot(QStringLiteral("ltr"));
}

TEST_F(HomeCardsViews, ShowTheirContentRightToLeft) {
    ASSERT_TRUE(loadPage(true));
    walkAndShoot(QStringLiteral("rtl"));
}

TEST_F(HomeCardsViews, WithoutAPlanTheOverlayCoversTheSummaryAndOpensTheCoach) {
    users.user->bodyMetrics->nutritionPlan = nullptr;
    users.announce();
    ASSERT_TRUE(loadPage(false));
    ASSERT_TRUE(showPage(1));
    ASSERT_TRUE(view.waitUntil([&] { return inCard(1, "nutritionOverlay") && inCard(1, "nutritionOverlay")->isVisible(); }));
    EXPECT_EQ(textIn(1, "nutritionOverlayTitle"), QStringLiteral("Korvella Nutrition"));
    QQuickItem *button = inCard(1, "nutritionGetStarted");
    ASSERT_TRUE(button);
    view.clickAt(button->mapToScene(QPointF(button->width() / 2, button->height() / 2)));
    ASSERT_EQ(coach.toggled.size(), 1u);
    EXPECT_EQ(coach.toggled[0], AssistantMode::guidedNutritionPlan);
    // The card itself opens nothing without a plan.
    cubit->openPage(1);
    EXPECT_TRUE(navigation.pushes.isEmpty());
    view.screenshot(QStringLiteral("nutrition_card_no_plan"));
}

}  // namespace
}  // namespace korvella::test::home_cards_views_test
