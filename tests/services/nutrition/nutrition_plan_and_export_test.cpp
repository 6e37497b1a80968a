// The nutrition plan as the store generates and saves it, and the export of
// meals to Apple Health with its record of what was sent.

#include "services/nutrition/nutrition_store_fixture.h"

#include "domain/record_reading.h"
#include "services/nutrition/nutrition_plan_calculation.h"

#include <gtest/gtest.h>

namespace nutrition_plan_and_export_test {

using namespace korvella;
using namespace korvella::test;

// --- Plan ---

TEST_F(NutritionStoreTest, AGeneratedPlanIsSavedWithItsFractionThenNotifiesOnce) {
    startSignedIn();
    giveBodyMetrics(80);
    auto user = userService->currentUser();
    auto previous = std::make_shared<NutritionPlan>();
    previous->eatingStyle = EatingStyle::omad;
    user->bodyMetrics->nutritionPlan = previous;
    QStringList order;
    QObject::connect(userService.get(), &UserServiceProtocol::changed, [&] { order << QStringLiteral("user"); });
    QObject::connect(store.get(), &NutritionServiceProtocol::changed, [&] {
        const Json cloud = cloudUser(uid);
        order << (cloud.dump().find("2373.1296") != std::string::npos ? QStringLiteral("nutrition after save")
                                                                        : QStringLiteral("nutrition before save"));
    });
    awaitTask(store->generateNutritionPlan(ActivityLevel::moderatelyActive, NutritionGoalType::lose_weight,
                                           NutritionNutrientRatio::standard, user, 500));
    EXPECT_EQ(order, (QStringList{QStringLiteral("user"), QStringLiteral("nutrition after save")}));
    const auto plan = user->bodyMetrics->nutritionPlan;
    EXPECT_DOUBLE_EQ(plan->calories, 2373.1296);
    EXPECT_FALSE(plan->eatingStyle) << "no style carried over";
    const Json stored = awaitTask(localBackend->readDocument(QStringLiteral("users"), uid));
    EXPECT_DOUBLE_EQ(stored["body_metrics"]["nutrition_plan"]["calories"].get<double>(), 2373.1296);
}

TEST_F(NutritionStoreTest, PlanFloorsSurplusAndAMissingWeight) {
    startGuest();
    auto user = userService->currentUser();
    for (const auto &[gender, floor] : {std::pair{UserGender::female, 1200.0}, std::pair{UserGender::male, 1500.0}}) {
        giveBodyMetrics(50, gender);
        const double need = basalMetabolicRate(gender, 50, 180, 30) * activityFactor(ActivityLevel::sedentary);
        awaitTask(store->generateNutritionPlan(ActivityLevel::sedentary, NutritionGoalType::lose_weight,
                                               NutritionNutrientRatio::standard, user, need - 1100));
        EXPECT_DOUBLE_EQ(user->bodyMetrics->nutritionPlan->calories, floor);
    }
    awaitTask(store->generateNutritionPlan(ActivityLevel::sedentary, NutritionGoalType::gain_weight,
                                           NutritionNutrientRatio::standard, user, -300));
    const double need = basalMetabolicRate(UserGender::male, 50, 180, 30) * 1.2;
    EXPECT_NEAR(user->bodyMetrics->nutritionPlan->calories, need + 300, 1e-9);

    const auto kept = user->bodyMetrics->nutritionPlan;
    user->bodyMetrics->weight.reset();
    const int before = notifications;
    EXPECT_THROW(awaitTask(store->generateNutritionPlan(ActivityLevel::sedentary, NutritionGoalType::lose_weight,
                                                        NutritionNutrientRatio::standard, user, 500)),
                 NutritionPlanCalculationError);
    EXPECT_EQ(user->bodyMetrics->nutritionPlan, kept);
    EXPECT_EQ(notifications, before);
}

// --- Apple Health ---

class MealExport : public NutritionStoreTest {
protected:
    void SetUp() override {
        NutritionStoreTest::SetUp();
        startGuest();
    }
    // Saves and lets the export answer.
    void save(const NutritionDayLogItemPtr &log) {
        store->saveNutritionDayLog(log);
        settle();
    }
    NutritionDayLogItemPtr oatmeal() {
        return dayLog(QStringLiteral("d1"), berlinClock(2024, 3, 7, 9),
                      {entry(QStringLiteral("oats"), 300, 54, 10, 5, QStringLiteral("Oatmeal"))});
    }
};

TEST_F(MealExport, NotConnectedWritesNothing) {
    health.granted = false;
    save(oatmeal());
    EXPECT_TRUE(health.meals.empty());
}

TEST_F(MealExport, EachNewEntryIsSentOnceAtItsMealsHour) {
    auto log = oatmeal();
    log->snacks->foodLogs.push_back(entry(QStringLiteral("apple"), 95, 25, 0.5, 0.3, QStringLiteral("Apple")));
    save(log);
    ASSERT_EQ(health.meals.size(), 2u);
    EXPECT_EQ(health.meals[0].type, HealthMealType::breakfast);
    EXPECT_EQ(health.meals[0].name, QStringLiteral("Oatmeal"));
    EXPECT_EQ(health.meals[0].start, berlinClock(2024, 3, 7, 8));
    EXPECT_EQ(health.meals[0].kilocalories, 300);
    EXPECT_EQ(health.meals[0].carbohydrates, 54);
    EXPECT_EQ(health.meals[0].protein, 10);
    EXPECT_EQ(health.meals[0].fat, 5);
    EXPECT_EQ(health.meals[1].type, HealthMealType::snack);
    EXPECT_EQ(health.meals[1].start, berlinClock(2024, 3, 7, 15));

    save(log);
    EXPECT_EQ(health.meals.size(), 2u) << "saving again writes nothing";

    log->breakfast->foodLogs.push_back(entry(QStringLiteral("milk"), 120, 12, 8, 5));
    log->breakfast->foodLogs.push_back(entry(QStringLiteral("honey"), 60, 17, 0, 0));
    save(log);
    ASSERT_EQ(health.meals.size(), 3u);
    // The meal's label (the texts this test loads may leave it the key), then the count.
    EXPECT_EQ(health.meals[2].name.compare(QStringLiteral("Breakfast (2 items)"), Qt::CaseInsensitive), 0)
        << health.meals[2].name.toStdString();
    EXPECT_EQ(health.meals[2].kilocalories, 180) << "only the new entries";

    log->breakfast->foodLogs.pop_back();
    save(log);
    EXPECT_EQ(health.meals.size(), 3u) << "a removed entry writes nothing";
}

TEST_F(MealExport, ARestartASignOutAndAMergeSendNothingAgain) {
    auto log = oatmeal();
    save(log);
    ASSERT_EQ(health.meals.size(), 1u);
    // A restart.
    store.reset();
    reopenLocal();
    startGuest(false);
    save(store->nutritionDayLogForDate(berlinClock(2024, 3, 7, 12)));
    // Sign-out wipes the user's local data, not the export records.
    ASSERT_TRUE(awaitTask(dataService->deleteAllLocalData()));
    store->reset();
    // A second log of the day under another identifier takes the entry in.
    auto other = dayLog(QStringLiteral("d2"), berlinClock(2024, 3, 7, 10), log->breakfast->foodLogs);
    save(other);
    EXPECT_EQ(health.meals.size(), 1u);
}

TEST_F(MealExport, ZeroMealsAreSkippedAndARefusedWriteIsTriedAgain) {
    auto log = dayLog(QStringLiteral("d1"), berlinClock(2024, 3, 7, 9), {entry(QStringLiteral("tea"), 0)});
    save(log);
    EXPECT_TRUE(health.meals.empty());

    health.logFoodAnswer = false;
    log->lunch->foodLogs.push_back(entry(QStringLiteral("soup"), 250, 30, 10, 8));
    save(log);
    ASSERT_EQ(health.meals.size(), 1u);
    health.logFoodAnswer = true;
    save(log);
    ASSERT_EQ(health.meals.size(), 2u);
    EXPECT_EQ(health.meals[1].name, QStringLiteral("soup"));
    save(log);
    EXPECT_EQ(health.meals.size(), 2u);
}

TEST_F(MealExport, AnUnreadableRecordCountsItsMealAsExported) {
    awaitTask(localBackend->writeDocument(MealExportRecord::collection, QStringLiteral("2024-03-07_breakfast"),
                                          Json{{"entries", "oats"}}));
    auto log = oatmeal();
    log->dinner->foodLogs.push_back(entry(QStringLiteral("pasta"), 600, 80, 20, 15));
    save(log);
    ASSERT_EQ(health.meals.size(), 1u);
    EXPECT_EQ(health.meals[0].type, HealthMealType::dinner);
}

TEST(MealExportRecordReader, ReadsAListOfTextsAndRefusesAnythingElse) {
    EXPECT_TRUE(MealExportRecord::fromJson(Json()).entries.isEmpty());
    EXPECT_EQ(MealExportRecord::fromJson(Json{{"entries", {"a", "b"}}}).entries,
              (QSet<QString>{QStringLiteral("a"), QStringLiteral("b")}));
    for (const Json &bad : {Json::array(), Json{{"entries", "a"}}, Json{{"entries", {"a", 1}}}}) {
        EXPECT_THROW(MealExportRecord::fromJson(bad), RecordReadError) << bad.dump();
    }
    const MealExportRecord record{{QStringLiteral("b"), QStringLiteral("a")}};
    EXPECT_EQ(MealExportRecord::fromJson(record.toJson()).entries, record.entries);
    EXPECT_EQ(MealExportRecord::key(QDate(2024, 3, 7), QStringLiteral("breakfast")), QStringLiteral("2024-03-07_breakfast"));
}

}  // namespace nutrition_plan_and_export_test
