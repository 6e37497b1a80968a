// The day-log and custom-food store: loading and merging, saving, the
// queries, custom foods, reset, and the failures of its loads.

#include "services/nutrition/nutrition_store_fixture.h"

#include <gtest/gtest.h>

namespace nutrition_store_test {

using namespace korvella;
using namespace korvella::test;

// --- Loading and merging ---

struct SameDayCase {
    const char *name;
    int firstEntries;
    int secondEntries;
    const char *survivor;  // "a" or "b"
};
void PrintTo(const SameDayCase &c, std::ostream *os) { *os << c.name; }

class SameDayLogs : public NutritionStoreTest, public ::testing::WithParamInterface<SameDayCase> {};

// Two stored logs of one day load as one, the decision is stored, and an
// entry removed afterwards stays removed after a restart.
TEST_P(SameDayLogs, BecomeOneLogAndStayOneAfterARestart) {
    const SameDayCase &c = GetParam();
    std::vector<FoodLogItemPtr> first, second;
    for (int i = 0; i < c.firstEntries; ++i) first.push_back(entry(QStringLiteral("a%1").arg(i), 100));
    for (int i = 0; i < c.secondEntries; ++i) second.push_back(entry(QStringLiteral("b%1").arg(i), 100));
    auto a = dayLog(QStringLiteral("a"), berlinClock(2024, 3, 5, 9), first);
    a->plannedCalories = 1800;
    auto b = dayLog(QStringLiteral("b"), berlinClock(2024, 3, 5, 20), second);
    b->plannedCarbs = 200;
    storeLocally(*a);
    storeLocally(*b);
    startSignedIn();

    ASSERT_EQ(store->nutritionDayLogs().size(), 1u);
    const auto kept = store->nutritionDayLogs().front();
    EXPECT_EQ(kept->identifier, QString::fromLatin1(c.survivor));
    EXPECT_EQ(entryIds(*kept).size(), c.firstEntries + c.secondEntries);
    EXPECT_EQ(kept->plannedCalories, 1800) << "unset totals are taken over";
    EXPECT_EQ(kept->plannedCarbs, 200);
    settle();
    EXPECT_EQ(localDayLogs(), QStringList{kept->identifier});
    EXPECT_EQ(cloudDayLogs(), QStringList{kept->identifier});

    const FoodLogItemPtr removed = kept->breakfast->foodLogs.front();
    kept->breakfast->foodLogs.erase(kept->breakfast->foodLogs.begin());
    EXPECT_TRUE(store->saveNutritionDayLog(kept));
    settle();
    restartSignedIn();
    ASSERT_EQ(store->nutritionDayLogs().size(), 1u);
    EXPECT_FALSE(entryIds(*store->nutritionDayLogs().front()).contains(removed->identifier));
    EXPECT_EQ(entryIds(*store->nutritionDayLogs().front()).size(), c.firstEntries + c.secondEntries - 1);
}

const SameDayCase kSameDay[] = {
    {"the fuller later log wins", 3, 5, "b"},
    {"the fuller earlier log wins", 5, 3, "a"},
    {"equal counts keep the earlier", 2, 2, "a"},
};
INSTANTIATE_TEST_SUITE_P(Table, SameDayLogs, ::testing::ValuesIn(kSameDay));

TEST_F(NutritionStoreTest, AWaterOnlyLogIsNeverLoaded) {
    auto log = dayLog(QStringLiteral("w"), berlinClock(2024, 3, 6, 9), {});
    log->water->foodLogs.push_back(entry(QStringLiteral("glass"), 0));
    storeLocally(*log);
    storeLocally(*dayLog(QStringLiteral("f"), berlinClock(2024, 3, 6, 9), {entry(QStringLiteral("toast"), 200)}));
    startGuest();
    EXPECT_EQ(idsOf(store->nutritionDayLogs()), QStringList{QStringLiteral("f")});
}

// --- Saving ---

TEST_F(NutritionStoreTest, RemovingTheLastEntryDeletesTheLogEverywhereAndAnUnstoredEmptyLogChangesNothing) {
    startSignedIn();
    auto log = dayLog(QStringLiteral("d1"), time.now(), {entry(QStringLiteral("egg"), 80)});
    ASSERT_TRUE(store->saveNutritionDayLog(log));
    settle();
    ASSERT_EQ(localDayLogs(), QStringList{QStringLiteral("d1")});
    ASSERT_EQ(cloudDayLogs(), QStringList{QStringLiteral("d1")});

    log->breakfast->foodLogs.clear();
    store->saveNutritionDayLog(log);
    settle();
    EXPECT_TRUE(store->nutritionDayLogs().empty());
    EXPECT_TRUE(localDayLogs().isEmpty());
    EXPECT_TRUE(cloudDayLogs().isEmpty());

    const int before = notifications;
    EXPECT_FALSE(store->saveNutritionDayLog(dayLog(QStringLiteral("never"), time.now(), {})));
    EXPECT_TRUE(store->nutritionDayLogs().empty());
    EXPECT_EQ(notifications, before);
}

TEST_F(NutritionStoreTest, ANewLogForADayStoredUnderAnotherIdentifierTakesItsEntriesAndReplacesIt) {
    startSignedIn();
    ASSERT_TRUE(store->saveNutritionDayLog(dayLog(QStringLiteral("old"), time.now(), {entry(QStringLiteral("egg"), 80)})));
    settle();
    auto fresh = dayLog(QStringLiteral("new"), time.now().addSecs(600), {entry(QStringLiteral("toast"), 120)});
    ASSERT_TRUE(store->saveNutritionDayLog(fresh));
    settle();
    ASSERT_EQ(idsOf(store->nutritionDayLogs()), QStringList{QStringLiteral("new")});
    EXPECT_EQ(entryIds(*fresh), (QStringList{QStringLiteral("toast"), QStringLiteral("egg")}));
    EXPECT_EQ(localDayLogs(), QStringList{QStringLiteral("new")});
    EXPECT_EQ(cloudDayLogs(), QStringList{QStringLiteral("new")});
}

TEST_F(NutritionStoreTest, PlannedTotalsAreKeptForYesterdayAndRefreshedForToday) {
    startSignedIn();
    auto plan = std::make_shared<NutritionPlan>();
    plan->calories = 2000;
    plan->nutrientRatioArray = {0.5, 0.3, 0.2};
    userService->setNutritionPlan(plan);
    auto yesterday = dayLog(QStringLiteral("y"), time.now().addDays(-1), {entry(QStringLiteral("egg"), 80)});
    yesterday->plannedCalories = 1500;
    auto today = dayLog(QStringLiteral("t"), time.now(), {entry(QStringLiteral("toast"), 120)});
    today->plannedCalories = 1500;
    store->saveNutritionDayLog(yesterday);
    store->saveNutritionDayLog(today);
    EXPECT_EQ(yesterday->plannedCalories, 1500);
    EXPECT_EQ(today->plannedCalories, 2000);
    EXPECT_DOUBLE_EQ(*today->plannedCarbs, 250);   // 2000 x 0.5 / 4
    EXPECT_DOUBLE_EQ(*today->plannedProtein, 150);  // 2000 x 0.3 / 4
    EXPECT_NEAR(*today->plannedFat, 44.44, 0.01);    // 2000 x 0.2 / 9
}

TEST_F(NutritionStoreTest, AFailedLocalWriteAnswersFalseAndKeepsTheLogInMemory) {
    startGuest();
    local->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("set") && op.path.startsWith(QLatin1String("nutrition_day_logs"))) {
            return Fault::failure();
        }
        return std::nullopt;
    });
    auto log = dayLog(QStringLiteral("d1"), time.now(), {entry(QStringLiteral("egg"), 80)});
    EXPECT_FALSE(store->saveNutritionDayLog(log));
    EXPECT_EQ(idsOf(store->nutritionDayLogs()), QStringList{QStringLiteral("d1")});
    local->faults().clear();
    EXPECT_TRUE(store->saveNutritionDayLog(log)) << "the next save writes it";
    EXPECT_EQ(localDayLogs(), QStringList{QStringLiteral("d1")});
}

// --- Queries ---

TEST_F(NutritionStoreTest, ADayWithoutALogGivesAFreshUnstoredLogAndAHitCarriesTheAppVersion) {
    startGuest();
    const auto first = store->nutritionDayLogForDate(time.now());
    const auto second = store->nutritionDayLogForDate(time.now());
    EXPECT_NE(first->identifier, second->identifier);
    EXPECT_TRUE(first->hasNoLogs());
    EXPECT_TRUE(store->nutritionDayLogs().empty());
    first->breakfast->foodLogs.push_back(entry(QStringLiteral("egg"), 80));
    ASSERT_TRUE(store->saveNutritionDayLog(first));
    const auto hit = store->nutritionDayLogForDate(berlinClock(2024, 3, 7, 23, 30));
    EXPECT_EQ(hit, first) << "the same shared record";
    EXPECT_EQ(hit->createdByAppVersion, QStringLiteral("3.2.1"));
    EXPECT_EQ(store->returnTodaysNutritionDayLog(), first);
}

TEST_F(NutritionStoreTest, BoundsGivenEarlierFirstGiveNothingUnlessEqual) {
    startGuest();
    const QDateTime at = time.now();
    store->saveNutritionDayLog(dayLog(QStringLiteral("d1"), at, {entry(QStringLiteral("egg"), 80)}));
    EXPECT_EQ(store->returnNutritionDayLogsBetween(at, at.addDays(-7)).size(), 1u);
    EXPECT_TRUE(store->returnNutritionDayLogsBetween(at.addDays(-7), at).empty());
    EXPECT_EQ(store->returnNutritionDayLogsBetween(at, at).size(), 1u);
    EXPECT_TRUE(store->returnNutritionDayLogsBetween(at.addSecs(-1), at.addDays(-7)).empty());
}

TEST_F(NutritionStoreTest, RecentFoodsAreTheFirst20OfTheNewestDayInMealOrderWithRepeats) {
    startGuest();
    const auto food = [](const QString &id) {
        auto f = std::make_shared<LoggedFood>();
        f->identifier = id;
        return f;
    };
    std::vector<FoodLogItemPtr> breakfast, snacks;
    for (int i = 0; i < 15; ++i) breakfast.push_back(food(QStringLiteral("b%1").arg(i)));
    breakfast.push_back(entry(QStringLiteral("quick"), 100));  // quick add: not a logged food
    for (int i = 0; i < 10; ++i) snacks.push_back(food(QStringLiteral("s%1").arg(i)));
    snacks.push_back(breakfast.front());  // the same food eaten again
    auto older = dayLog(QStringLiteral("old"), time.now().addDays(-1), {food(QStringLiteral("older"))});
    auto newest = dayLog(QStringLiteral("new"), time.now(), breakfast);
    newest->lunch->foodLogs = {breakfast.front()};
    newest->snacks->foodLogs = snacks;
    store->saveNutritionDayLog(newest);
    store->saveNutritionDayLog(older);
    const auto recent = store->returnRecentlyLoggedFoods();
    QStringList ids;
    for (const auto &f : recent) ids << f->identifier;
    QStringList expected;
    for (int i = 0; i < 15; ++i) expected << QStringLiteral("b%1").arg(i);
    expected << QStringLiteral("b0");  // lunch
    for (int i = 0; i < 4; ++i) expected << QStringLiteral("s%1").arg(i);
    EXPECT_EQ(ids, expected);
}

// --- Custom foods and settings ---

TEST_F(NutritionStoreTest, IncludeWorkoutCaloriesWithoutAPlanStillSavesAndNotifies) {
    startGuest();
    ASSERT_FALSE(userService->currentUser()->bodyMetrics->nutritionPlan);
    userService->setUserFirstName(QStringLiteral("Lou B"));
    const int before = notifications;
    store->setIncludeWorkoutCalories(false);
    EXPECT_EQ(notifications, before + 1);
    settle();
    const Json stored = awaitTask(localBackend->readDocument(QStringLiteral("users"), userService->unauthenticatedUserId()));
    EXPECT_EQ(stored["account_details"]["first_name"], "Lou B") << "the user document was saved";
}

TEST_F(NutritionStoreTest, AGuestsDeletedCustomFoodStaysDeletedAfterARestart) {
    startGuest();
    auto oats = std::make_shared<Food>();
    oats->foodId = QStringLiteral("oats");
    auto rice = std::make_shared<Food>();
    rice->foodId = QStringLiteral("rice");
    store->saveCustomFood(oats);
    store->saveCustomFood(rice);
    settle();
    store->deleteCustomFood(oats);
    settle();
    store.reset();
    reopenLocal();
    startGuest(false);
    ASSERT_EQ(store->customFoods().size(), 1u);
    EXPECT_EQ(store->customFoods().front()->foodId, QStringLiteral("rice"));
}

// --- Reset and failed loads ---

TEST_F(NutritionStoreTest, AfterResetTheNextNotificationLoadsAgain) {
    startSignedIn();
    ASSERT_TRUE(store->saveNutritionDayLog(dayLog(QStringLiteral("d1"), time.now(), {entry(QStringLiteral("egg"), 80)})));
    settle();
    store->reset();
    EXPECT_TRUE(store->nutritionDayLogs().empty());
    EXPECT_FALSE(store->hasLoadedLocalNutritionDayLogs());
    EXPECT_FALSE(store->hasLoadedNutritionDayLogsFromDatabase());
    userNotifies();
    ASSERT_TRUE(waitUntil([&] {
        return store->hasLoadedLocalNutritionDayLogs() && store->hasLoadedNutritionDayLogsFromDatabase() &&
               store->hasLoadedLocalCustomFoods() && store->hasLoadedCustomFoodsFromDatabase();
    }));
    EXPECT_EQ(idsOf(store->nutritionDayLogs()), QStringList{QStringLiteral("d1")});
}

TEST_F(NutritionStoreTest, AFailedCloudReadIsTriedAgainAtTheNextNotification) {
    uid = signUp();
    realTime->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("query") && op.path.startsWith(QLatin1String("nutrition_day_logs"))) {
            return Fault::failure();
        }
        return std::nullopt;
    });
    fireStore->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("query") && op.path.contains(QLatin1String("custom_foods"))) return Fault::failure();
        return std::nullopt;
    });
    start();
    ASSERT_TRUE(waitUntil([&] { return store->hasLoadedLocalNutritionDayLogs() && userService->isServerUserDataLoaded(); }));
    turnEventLoop();
    EXPECT_FALSE(store->hasLoadedNutritionDayLogsFromDatabase());
    EXPECT_FALSE(store->hasLoadedCustomFoodsFromDatabase());

    realTime->faults().clear();
    fireStore->faults().clear();
    userNotifies();
    EXPECT_TRUE(waitUntil([&] {
        return store->hasLoadedNutritionDayLogsFromDatabase() && store->hasLoadedCustomFoodsFromDatabase();
    }));
}

TEST_F(NutritionStoreTest, AResetDuringAStalledCloudReadLeavesNoOldLogInMemoryOrLocally) {
    uid = signUp();
    // The old user's day log is in the cloud only.
    startSignedIn();
    ASSERT_TRUE(store->saveNutritionDayLog(dayLog(QStringLiteral("old"), time.now(), {entry(QStringLiteral("egg"), 80)})));
    settle();
    awaitTask(localBackend->deleteCollection(QStringLiteral("nutrition_day_logs")));
    store.reset();
    restart();
    realTime->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("query") && op.path.startsWith(QLatin1String("nutrition_day_logs"))) {
            return Fault::stall();
        }
        return std::nullopt;
    });
    start();
    ASSERT_TRUE(waitUntil([&] { return realTime->faults().stalledCount() > 0; }));
    store->reset();
    realTime->faults().clear();
    realTime->faults().releaseStalled();
    turnEventLoop();
    turnEventLoop();
    EXPECT_TRUE(store->nutritionDayLogs().empty());
    EXPECT_TRUE(localDayLogs().isEmpty());
}

}  // namespace nutrition_store_test

