// Food logging in the running app, by simulated input only, on a seeded
// user with a nutrition plan: from home's nutrition card to the journal;
// breakfast's "Add Food", Quick Add, typed values, Save (the new row shows
// highlighted); "Add Food", Search, "apple" from the embedded food table, a
// row, quantity 2, Save; the row's options; the row's tap opens the detail
// in edit mode and Delete brings back the journal; Take a Photo opens the
// coach's camera; a 16:8 plan shows the fasting card. Pictures of each
// sheet and page, left to right and right to left, go to
// screenshots/nutrition/.

#include "nutrition_app_fixture.h"

#include "core/async.h"
#include "domain/nutrition/nutrition_plan.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "features/nutrition/cubit/day_journal/day_journal_cubit.h"
#include "features/nutrition/cubit/fasting/fasting_timer_cubit.h"
#include "features/nutrition/cubit/meal_input/meal_input_section.h"
#include "features/nutrition/cubit/nutrition_detail/nutrition_detail_cubit.h"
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

namespace korvella::test::food_logging_in_the_app_test {
namespace {

class FoodLoggingInTheApp : public NutritionAppTest {
protected:
    MealInputSection *breakfast() const {
        QQuickItem *section = visibleItem(QStringLiteral("mealInputSection"));
        return section ? section->property("section").value<MealInputSection *>() : nullptr;
    }
    void openJournalFromHome() {
        ASSERT_NO_FATAL_FAILURE(openJournal());
        ASSERT_TRUE(waitFor([&] { return journal()->eatenText() == QStringLiteral("1250"); }));
    }
};

TEST_F(FoodLoggingInTheApp, QuickAddSearchOptionsEditDeleteCameraAndFasting) {
    start();
    ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
    seedNutritionDays(di::ServiceLocator::instance(), 3, true);
    shutDown();
    start();
    ASSERT_NO_FATAL_FAILURE(openJournalFromHome());
    const std::size_t before = breakfastMeal()->foodLogs.size();

    // Quick add from breakfast's "Add Food".
    addFood();
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("addFoodOptionsPage")) != nullptr; }));
    picture(QStringLiteral("add_food_options"));
    tap(QStringLiteral("actionSheetOptionArea_1"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("quickAddPage")) != nullptr; }));
    type(QStringLiteral("Banana"));
    QTest::qWait(500);
    QQuickItem *calories = within(visibleItem(QStringLiteral("nutrientRow_0")), QStringLiteral("nutrientBox"));
    tapItem(calories);
    ASSERT_TRUE(waitFor([&] { return calories->hasActiveFocus(); }));
    QTest::keyClick(startup->window(), Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("105"));
    picture(QStringLiteral("quick_add"));
    tap(QStringLiteral("quickAddSave"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("quickAddPage")) == nullptr &&
                                     visibleItem(QStringLiteral("addFoodOptionsPage")) == nullptr; }));
    ASSERT_TRUE(waitFor([&] { return breakfastMeal()->foodLogs.size() == before + 1; }));
    const auto quick = std::dynamic_pointer_cast<LoggedCalories>(breakfastMeal()->foodLogs.back());
    ASSERT_NE(quick, nullptr);
    EXPECT_DOUBLE_EQ(quick->calories, 105);
    EXPECT_EQ(quick->description, QStringLiteral("Banana"));
    EXPECT_TRUE(waitFor([&] { return breakfast() && breakfast()->highlighted().contains(quick->identifier); }));
    picture(QStringLiteral("journal_highlighted"));

    // Search for apple, open a result, quantity 2, Save.
    addFood();
    tap(QStringLiteral("actionSheetOptionArea_2"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("searchFoodsPage")) != nullptr; }));
    picture(QStringLiteral("search_foods_saved"));
    tap(QStringLiteral("searchField"));
    type(QStringLiteral("apple"));
    QTest::keyClick(startup->window(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("searchResult_0")) != nullptr; }));
    EXPECT_EQ(within(visibleItem(QStringLiteral("searchResult_0")), QStringLiteral("searchResultName"))->property("text").toString(),
              QStringLiteral("Apple"));
    picture(QStringLiteral("search_foods_results"));
    tap(QStringLiteral("searchResult_0"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("nutritionDetailPage")) != nullptr; }));
    tap(QStringLiteral("nutritionDetailQuantity"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("nutritionDetailQuantity"))->hasActiveFocus(); }));
    QTest::keyClick(startup->window(), Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("2"));
    picture(QStringLiteral("nutrition_detail_add"));
    tap(QStringLiteral("nutritionDetailSave"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("nutritionDetailPage")) == nullptr &&
                                     visibleItem(QStringLiteral("searchFoodsPage")) == nullptr &&
                                     visibleItem(QStringLiteral("addFoodOptionsPage")) == nullptr; }));
    ASSERT_TRUE(waitFor([&] { return breakfastMeal()->foodLogs.size() == before + 2; }));
    const auto apple = std::dynamic_pointer_cast<LoggedFood>(breakfastMeal()->foodLogs.back());
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->food->name, QStringLiteral("Apple"));
    EXPECT_DOUBLE_EQ(apple->quantity.value_or(0), 2);
    const QString appleRow = QStringLiteral("foodRow_") + apple->identifier;
    ASSERT_TRUE(waitFor([&] { return visibleItem(appleRow) != nullptr; }));

    // The row's options: the sheet with its three options. "Add to
    // Favorites" closes it, and the search page lists the food under
    // Favorites.
    auto nutrition = di::ServiceLocator::instance().get<NutritionServiceProtocol>();
    EXPECT_FALSE(nutrition->isFavoriteFood(*apple));
    tapItem(within(visibleItem(appleRow), QStringLiteral("foodRowOptions")));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("foodLogOptionsPage")) != nullptr; }));
    picture(QStringLiteral("food_log_options"));
    tap(QStringLiteral("actionSheetOptionArea_0"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("foodLogOptionsPage")) == nullptr; }));
    ASSERT_TRUE(waitFor([&] { return nutrition->isFavoriteFood(*apple); }));
    addFood();
    tap(QStringLiteral("actionSheetOptionArea_2"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("favoritesHeader")) != nullptr; }));
    QQuickItem *favorite = nullptr;
    ASSERT_TRUE(waitFor([&] { return (favorite = visibleItem(QStringLiteral("favoriteResult_0"))) != nullptr; }));
    EXPECT_EQ(within(favorite, QStringLiteral("searchResultName"))->property("text").toString(), QStringLiteral("Apple"));
    picture(QStringLiteral("search_foods_favorites"));
    // Back from the search page: the add-food sheet closes with it.
    swipeBack();
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("searchFoodsPage")) == nullptr &&
                                     visibleItem(QStringLiteral("addFoodOptionsPage")) == nullptr; }));
    ASSERT_TRUE(waitFor([&] { return visibleItem(appleRow) != nullptr; }));
    tapItem(within(visibleItem(appleRow), QStringLiteral("foodRowOptions")));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("foodLogOptionsPage")) != nullptr; }));
    // Edit: the sheet closes and the detail opens in edit mode.
    tap(QStringLiteral("actionSheetOptionArea_1"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("nutritionDetailPage")) != nullptr; }));
    EXPECT_EQ(visibleItem(QStringLiteral("nutritionDetailTitle"))->property("text").toString(), QStringLiteral("Edit Food"));
    picture(QStringLiteral("nutrition_detail_edit"));
    tap(QStringLiteral("nutritionDetailDelete"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("adaptiveDialog")) != nullptr; }));
    picture(QStringLiteral("nutrition_detail_delete_dialog"));
    tap(QStringLiteral("adaptiveDialogAction:1"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("nutritionDetailPage")) == nullptr; }));
    EXPECT_TRUE(waitFor([&] { return visibleItem(appleRow) == nullptr; }));
    EXPECT_EQ(breakfastMeal()->foodLogs.size(), before + 1);
    EXPECT_NE(journal(), nullptr) << "back on the journal's content page";

    // Take a Photo opens the coach's camera.
    addFood();
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("addFoodOptionsPage")) != nullptr; }));
    tap(QStringLiteral("actionSheetOptionArea_0"));
    EXPECT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("nutritionCamera")) != nullptr; }));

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
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("homePage")) != nullptr; }));
    QObject *home = visibleItem(QStringLiteral("homePage"))->property("cubit").value<QObject *>();
    QMetaObject::invokeMethod(home, "openPage", Q_ARG(int, 1));
    ASSERT_TRUE(waitFor([&] { return journal() != nullptr && breakfastMeal() != nullptr; }));
    addFood();
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("addFoodOptionsPage")) != nullptr; }));
    picture(QStringLiteral("add_food_options_rtl"));
    tap(QStringLiteral("actionSheetOptionArea_1"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("quickAddPage")) != nullptr; }));
    picture(QStringLiteral("quick_add_rtl"));
    QTest::keyClick(startup->window(), Qt::Key_Escape);
    shutDown();
}

TEST_F(FoodLoggingInTheApp, A16To8PlanShowsTheFastingCard) {
    start();
    ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
    seedNutritionDays(di::ServiceLocator::instance(), 1, true);
    shutDown();
    start();
    ASSERT_NO_FATAL_FAILURE(openJournalFromHome());
    EXPECT_EQ(visibleItem(QStringLiteral("fastingTimerCard")), nullptr);
    auto users = di::ServiceLocator::instance().get<UserService>();
    auto plan = std::make_shared<NutritionPlan>(*users->currentUser()->bodyMetrics->nutritionPlan);
    plan->eatingStyleConfig = EatingStyleConfig::defaultConfigForStyle(EatingStyle::if_16_8);
    users->setNutritionPlan(plan);
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("fastingTimerCard")) != nullptr; }));
    QQuickItem *second = visibleItem(QStringLiteral("fastingSecondLine"));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->property("text").toString().contains(QStringLiteral(" \u2013 ")));
    picture(QStringLiteral("fasting_card"));
}

}  // namespace
}  // namespace korvella::test::food_logging_in_the_app_test
