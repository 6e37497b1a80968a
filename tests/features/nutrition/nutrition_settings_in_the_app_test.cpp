// The nutrition settings and custom foods in the running app, by simulated
// input only, on a seeded user with a nutrition plan: from home's nutrition
// card to the journal and its settings icon; the calorie goal edited (the
// journal's target follows); Eating Style, 16:8, Save (the fasting card
// shows the window); the macronutrient row and Keto; on the search page the
// folder, a new custom food made, opened and logged (back on the journal
// with the food); the detail's edit icon opens the form for that food.
// Pictures of the four pages, left to right and right to left, go to
// screenshots/nutrition/.

#include "nutrition_app_fixture.h"

#include "core/async.h"
#include "core/date_pattern_formatter.h"
#include "domain/nutrition/nutrition_plan.h"
#include "features/nutrition/cubit/day_journal/day_journal_cubit.h"
#include "features/nutrition/cubit/settings/nutrition_settings_cubit.h"
#include "navigation/route.h"
#include "shell/root/app_root.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "support/screenshot_dir.h"
#include "support/seed_local_user.h"
#include "support/seed_nutrition.h"

#include <QDeadlineTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace korvella::test::nutrition_settings_in_the_app_test {
namespace {

class NutritionSettingsInTheApp : public NutritionAppTest {
protected:
    void replaceText(QQuickItem *field, const QString &text) {
        tapItem(field);
        ASSERT_TRUE(waitFor([&] { return field->hasActiveFocus(); }));
        QTest::keyClick(startup->window(), Qt::Key_A, Qt::ControlModifier);
        type(text);
    }
    NutritionSettingsCubit *settings() const {
        QQuickItem *page = visibleItem(QStringLiteral("nutritionSettingsPage"));
        return page ? page->property("cubit").value<NutritionSettingsCubit *>() : nullptr;
    }
    void openSettings() {
        tap(QStringLiteral("settingsIconArea"));
        ASSERT_TRUE(waitFor([&] { return settings() != nullptr; }));
    }
    void openCustomFoods() {
        ASSERT_NO_FATAL_FAILURE(addFood());
        tap(QStringLiteral("actionSheetOptionArea_2"));
        ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("searchFoodsPage")) != nullptr; }));
        tap(QStringLiteral("customFoodsButton"));
        ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("customFoodsPage")) != nullptr; }));
    }
    void seed() {
        start();
        ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
        seedNutritionDays(di::ServiceLocator::instance(), 3, true);
        shutDown();
        start();
    }
};

TEST_F(NutritionSettingsInTheApp, CalorieGoalEatingStyleRatioAndACustomFoodFromTheJournal) {
    ASSERT_NO_FATAL_FAILURE(seed());
    ASSERT_NO_FATAL_FAILURE(openJournal());

    // The calorie goal: the editor, 2222, Save; back on the journal the target follows.
    ASSERT_NO_FATAL_FAILURE(openSettings());
    picture(QStringLiteral("nutrition_settings"));
    tap(QStringLiteral("calorieGoalRow"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("calorieGoalField")) != nullptr; }));
    QTest::qWait(500);
    replaceText(visibleItem(QStringLiteral("calorieGoalField")), QStringLiteral("2222"));
    picture(QStringLiteral("calorie_goal_editor"));
    tap(QStringLiteral("calorieGoalSave"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("calorieGoalSheet")) == nullptr; }));
    EXPECT_TRUE(waitFor([&] { return settings()->calorieGoalText() == QStringLiteral("2222 Calories"); }));
    swipeBack();
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("nutritionSettingsPage")) == nullptr && journal() != nullptr; }));
    EXPECT_TRUE(waitFor([&] { return journal()->targetText() == QStringLiteral("2222"); }))
        << journal()->targetText().toStdString();

    // Eating Style, 16:8, Save: the fasting card shows the window.
    ASSERT_NO_FATAL_FAILURE(openSettings());
    tap(QStringLiteral("eatingStyleRow"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("eatingStyleSelectionPage")) != nullptr; }));
    tap(QStringLiteral("eatingStyleTile_1"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("eatingWindowSection")) != nullptr; }));
    picture(QStringLiteral("eating_style"));
    tap(QStringLiteral("eatingStyleSave"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("eatingStyleSelectionPage")) == nullptr; }));
    EXPECT_TRUE(waitFor([&] { return settings() && settings()->eatingStyleText() == QStringLiteral("16:8 Intermittent Fasting"); }));

    // The macronutrient row, then Keto: the card shows it.
    tap(QStringLiteral("macroRatioRow"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("macronutrientRatioSelectionPage")) != nullptr; }));
    picture(QStringLiteral("macro_ratio"));
    tap(QStringLiteral("dietCard_") + QString::number(int(NutritionNutrientRatio::keto)));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("macronutrientRatioSelectionPage")) == nullptr; }));
    EXPECT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("macroRatioName")) &&
                                     visibleItem(QStringLiteral("macroRatioName"))->property("text").toString() == QStringLiteral("Keto"); }));
    swipeBack();
    ASSERT_TRUE(waitFor([&] { return journal() != nullptr && visibleItem(QStringLiteral("fastingTimerCard")) != nullptr; }));
    const QString window = formatDateWithSkeleton(QDateTime(QDate::currentDate(), QTime(12, 0)), QStringLiteral("jm")) +
                           QStringLiteral(" \u2013 ") +
                           formatDateWithSkeleton(QDateTime(QDate::currentDate(), QTime(20, 0)), QStringLiteral("jm"));
    EXPECT_TRUE(waitFor([&] {
        QQuickItem *line = visibleItem(QStringLiteral("fastingSecondLine"));
        return line && line->property("text").toString().contains(window);
    })) << window.toStdString();

    // The search page's folder: a new custom food, opened and logged.
    const std::size_t before = breakfastMeal()->foodLogs.size();
    ASSERT_NO_FATAL_FAILURE(openCustomFoods());
    EXPECT_NE(visibleItem(QStringLiteral("customFoodsPlaceholder")), nullptr);
    picture(QStringLiteral("custom_foods_empty"));
    tap(QStringLiteral("customFoodsAdd"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("addCustomFoodPage")) != nullptr; }));
    QTest::qWait(500);
    replaceText(visibleItem(QStringLiteral("customFoodName")), QStringLiteral("Porridge"));
    replaceText(within(visibleItem(QStringLiteral("customNutrient_0")), QStringLiteral("nutrientBox")), QStringLiteral("350"));
    picture(QStringLiteral("add_custom_food"));
    tap(QStringLiteral("addCustomFoodSave"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("addCustomFoodPage")) == nullptr &&
                                     visibleItem(QStringLiteral("customFood_0")) != nullptr; }));
    picture(QStringLiteral("custom_foods"));
    tap(QStringLiteral("customFood_0"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("nutritionDetailPage")) != nullptr; }));
    tap(QStringLiteral("nutritionDetailSave"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("nutritionDetailPage")) == nullptr &&
                                     visibleItem(QStringLiteral("customFoodsPage")) == nullptr &&
                                     visibleItem(QStringLiteral("searchFoodsPage")) == nullptr; }));
    ASSERT_TRUE(waitFor([&] { return journal() != nullptr && breakfastMeal()->foodLogs.size() == before + 1; }));
    const auto logged = std::dynamic_pointer_cast<LoggedFood>(breakfastMeal()->foodLogs.back());
    ASSERT_NE(logged, nullptr);
    EXPECT_EQ(logged->food->name, QStringLiteral("Porridge"));
    EXPECT_DOUBLE_EQ(logged->food->caloriesPerGram, 3.5);

    // The detail's edit icon opens the form for that food.
    ASSERT_NO_FATAL_FAILURE(openCustomFoods());
    tap(QStringLiteral("customFood_0"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("nutritionDetailPage")) != nullptr; }));
    tap(QStringLiteral("nutritionDetailEditFood"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("addCustomFoodPage")) != nullptr; }));
    EXPECT_EQ(visibleItem(QStringLiteral("addCustomFoodTitle"))->property("text").toString(), QStringLiteral("Edit Custom Food"));
    EXPECT_EQ(visibleItem(QStringLiteral("customFoodName"))->property("text").toString(), QStringLiteral("Porridge"));
    picture(QStringLiteral("edit_custom_food"));

    // Right to left: the language is set once the stored user is read, which
    // would otherwise put its own back.
    shutDown();
    start();
    ASSERT_NE(waitForNutritionPlan(di::ServiceLocator::instance()), nullptr);
    {
        auto users = di::ServiceLocator::instance().get<UserService>();
        users->setLangauge(QStringLiteral("ar"));
        ASSERT_TRUE(waitFor([&] { return startup->root()->appCubit()->rightToLeft(); }));
    }
    ASSERT_NO_FATAL_FAILURE(openJournal());
    ASSERT_NO_FATAL_FAILURE(openSettings());
    picture(QStringLiteral("nutrition_settings_rtl"));
    tap(QStringLiteral("eatingStyleRow"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("eatingWindowSection")) != nullptr; }));
    picture(QStringLiteral("eating_style_rtl"));
    tap(QStringLiteral("eatingStyleSave"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("eatingStyleSelectionPage")) == nullptr; }));
    tap(QStringLiteral("macroRatioRow"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("macronutrientRatioSelectionPage")) != nullptr; }));
    picture(QStringLiteral("macro_ratio_rtl"));
    tap(QStringLiteral("dietCard_") + QString::number(int(NutritionNutrientRatio::keto)));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("macronutrientRatioSelectionPage")) == nullptr; }));
    shutDown();
    start();
    ASSERT_NO_FATAL_FAILURE(openJournal());
    ASSERT_NO_FATAL_FAILURE(openCustomFoods());
    picture(QStringLiteral("custom_foods_rtl"));
    tap(QStringLiteral("customFoodsAdd"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("addCustomFoodPage")) != nullptr; }));
    picture(QStringLiteral("add_custom_food_rtl"));
    shutDown();
}

}  // namespace
}  // namespace korvella::test::nutrition_settings_in_the_app_test
