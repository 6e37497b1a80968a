// The data analysis service: the sessions and day logs it follows, the
// chart order, the workout statistics and the equipment and muscle shares,
// and its caches.

#include "services/data_analysis/analysis_fixture.h"

#include "core/blocking_wait.h"
#include "core/korvella_logger.h"

#include <QSignalSpy>

namespace korvella::test::data_analysis_service_test {

using Shares = DataAnalysisServiceProtocol::MuscleShares;

class Analysis : public AnalysisTest {
protected:
    // A session with its rebuilt workout.
    WorkoutSessionItemPtr sessionWith(const QString &id, std::optional<QDateTime> start,
                                      std::vector<WorkoutItemPtr> items, int duration = 1800) {
        generator.workouts[id] = workoutOf(std::move(items));
        return sessionOf(id, std::move(start), duration);
    }
    WorkoutExercisePtr muscles(QStringList primary, QStringList secondary = {}) {
        return exerciseOf(&catalogue, QStringLiteral("e"), std::move(primary), std::move(secondary));
    }
    WorkoutExercisePtr equipment(const QString &name) {
        return exerciseOf(&catalogue, QStringLiteral("e"), {QStringLiteral("chest")}, {}, name);
    }
    Shares muscleShares(const QString &key, const DataAnalysisServiceProtocol::SessionList &sessions) {
        return blockingWait(service->calculateMuscleDistribution(key, &generator, sessions));
    }
    static double at(const Shares &shares, SplitCategory category) {
        for (const auto &[c, v] : shares) {
            if (c == category) return v;
        }
        ADD_FAILURE() << "no " << toString(category);
        return -1;
    }
};

TEST_F(Analysis, MuscleSharesAreRescaledAfterEverySession) {
    make();
    const QString c = QStringLiteral("chest"), t = QStringLiteral("triceps"), s = QStringLiteral("shoulders");
    const auto first = sessionWith(QStringLiteral("s1"), time.now(), {muscles({c}, {t}), muscles({c}, {t}), muscles({}, {s})});
    const Shares one = muscleShares(QStringLiteral("k1"), {first});
    EXPECT_NEAR(at(one, SplitCategory::chest), 1.0, 1e-9);
    EXPECT_NEAR(at(one, SplitCategory::triceps), 0.4, 1e-9);
    EXPECT_NEAR(at(one, SplitCategory::shoulders), 0.1, 1e-9);

    const auto second = sessionWith(QStringLiteral("s2"), time.now(), {muscles({QStringLiteral("lats")}, {QStringLiteral("biceps")})});
    const Shares two = muscleShares(QStringLiteral("k2"), {first, second});
    ASSERT_EQ(two.size(), 5u);
    EXPECT_EQ(two[3].first, SplitCategory::back);  // keys in the order first added
    EXPECT_NEAR(at(two, SplitCategory::chest), 1.0, 1e-9);
    EXPECT_NEAR(at(two, SplitCategory::triceps), 0.4, 1e-9);
    EXPECT_NEAR(at(two, SplitCategory::shoulders), 0.1, 1e-9);
    EXPECT_NEAR(at(two, SplitCategory::back), 1.0, 1e-9);
    EXPECT_NEAR(at(two, SplitCategory::biceps), 0.5, 1e-9);
}

TEST_F(Analysis, MuscleNamesAndGroups) {
    make();
    struct Case {
        const char *name;
        std::vector<WorkoutItemPtr> items;
        Shares expected;
    };
    std::vector<Case> table;
    table.push_back({"SecondaryLatsStaysLats",
                     {muscles({QStringLiteral("chest")}, {QStringLiteral("lats")}),
                      muscles({QStringLiteral("chest")}, {QStringLiteral("lats")})},
                     {{SplitCategory::chest, 1.0}, {SplitCategory::lats, 0.1}}});
    table.push_back({"UnknownNameIsCustom",
                     {muscles({QStringLiteral("neck")}), muscles({QStringLiteral("neck")}), muscles({QStringLiteral("glutes")})},
                     {{SplitCategory::custom, 1.0}, {SplitCategory::legs, 0.1}}});
    table.push_back({"OneGroupIsWhole", {muscles({QStringLiteral("abs")}), muscles({QStringLiteral("obliques")})},
                     {{SplitCategory::core, 1.0}}});
    int n = 0;
    for (Case &c : table) {
        SCOPED_TRACE(c.name);
        const QString id = QStringLiteral("m%1").arg(++n);
        const Shares shares = muscleShares(id, {sessionWith(id, time.now(), std::move(c.items))});
        ASSERT_EQ(shares.size(), c.expected.size());
        for (std::size_t i = 0; i < shares.size(); ++i) {
            EXPECT_EQ(shares[i].first, c.expected[i].first);
            EXPECT_NEAR(shares[i].second, c.expected[i].second, 1e-9);
        }
    }
}

TEST_F(Analysis, EquipmentSharesOfAllExercises) {
    make();
    const auto a = sessionWith(QStringLiteral("a"), time.now(),
                               {equipment(QStringLiteral("barbell")), equipment(QStringLiteral("barbell")),
                                equipment(QStringLiteral("dumbbell"))});
    const auto b = sessionWith(QStringLiteral("b"), time.now(), {equipment(QStringLiteral("body weight"))});
    const auto shares = blockingWait(service->calculateEquipmentDistribution(QStringLiteral("k"), &generator, {a, b}));
    const DataAnalysisServiceProtocol::EquipmentShares expected{
        {QStringLiteral("barbell"), 0.5}, {QStringLiteral("dumbbell"), 0.25}, {QStringLiteral("body weight"), 0.25}};
    EXPECT_EQ(shares, expected);
}

TEST_F(Analysis, NoSessionsGiveZerosAndEmptyMaps) {
    make();
    EXPECT_EQ(service->calculateWorkoutStatistics(QStringLiteral("k"), user.user, {}, generator),
              WorkoutStatisticsSummary{});
    EXPECT_TRUE(muscleShares(QStringLiteral("k"), {}).empty());
    EXPECT_TRUE(blockingWait(service->calculateEquipmentDistribution(QStringLiteral("k"), &generator, {})).empty());
    EXPECT_EQ(generator.asks, 0);
}

TEST_F(Analysis, StatisticsCountTodayByTheLocalDate) {
    make();
    time.setNow(berlin(2025, 6, 10, 20));
    auto bench = exerciseOf(&catalogue, QStringLiteral("bench"), {QStringLiteral("chest")});
    auto set = ExerciseStandardSet::create(Json(), false);
    set->setTrackedValue(TrackedValue::fromValueAndUnit(50, UnitKilograms::instance()));
    set->setReps(10);
    set->setLogged = true;
    bench->setWorkingSets({set});
    const auto today = sessionWith(QStringLiteral("t"), berlin(2025, 6, 10, 0, 5), {bench}, 1800);
    const auto yesterday = sessionWith(QStringLiteral("y"), berlin(2025, 6, 9, 23, 59), {bench}, 600);
    const WorkoutStatisticsSummary s =
        service->calculateWorkoutStatistics(QStringLiteral("k"), user.user, {today, yesterday}, generator);
    EXPECT_EQ(s.totalWorkouts, 2);
    EXPECT_EQ(s.todayWorkouts, 1);
    EXPECT_EQ(s.totalDuration, 2400);
    EXPECT_EQ(s.todayDuration, 1800);
    EXPECT_DOUBLE_EQ(s.todayVolume.value, 500);
    EXPECT_DOUBLE_EQ(s.totalVolume.value, 1000);
    EXPECT_DOUBLE_EQ(s.todayCalories.value, 198);
    EXPECT_DOUBLE_EQ(s.totalCalories.value, 198 + 66);
}

TEST_F(Analysis, AnExerciseLogChangeRecomputesAndANutritionChangeServesTheCache) {
    NotifyingNutrition food;
    make(food.feed());
    const auto s = sessionWith(QStringLiteral("s"), time.now(), {muscles({QStringLiteral("chest")})});
    const int version = service->dataVersion();
    muscleShares(QStringLiteral("k"), {s});
    service->calculateWorkoutStatistics(QStringLiteral("k"), user.user, {s}, generator);
    EXPECT_EQ(generator.asks, 2);

    food.notify();
    muscleShares(QStringLiteral("k"), {s});
    service->calculateWorkoutStatistics(QStringLiteral("k"), user.user, {s}, generator);
    EXPECT_EQ(generator.asks, 2);
    EXPECT_EQ(service->dataVersion(), version);

    logs.notify();
    EXPECT_EQ(service->dataVersion(), version + 1);
    muscleShares(QStringLiteral("k"), {s});
    EXPECT_EQ(generator.asks, 3);
}

TEST_F(Analysis, TheSameRangeKeyWithOtherSessionsRecomputes) {
    make();
    const auto one = sessionWith(QStringLiteral("one"), time.now(), {equipment(QStringLiteral("barbell"))});
    const auto other = sessionWith(QStringLiteral("other"), time.now(), {equipment(QStringLiteral("dumbbell"))});
    const QString key = ChartRange::custom(time.now(), time.now()).cacheKey(time.now());
    const auto first = blockingWait(service->calculateEquipmentDistribution(key, &generator, {one}));
    const auto second = blockingWait(service->calculateEquipmentDistribution(key, &generator, {one, other}));
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.size(), 2u);
    const auto again = blockingWait(service->calculateEquipmentDistribution(key, &generator, {one}));
    EXPECT_EQ(again, first);
    EXPECT_EQ(generator.asks, 3);  // the third was served from the cache
}

TEST_F(Analysis, TheStoresSessionsEndNewestFirstWithUndatedLast) {
    const auto undatedA = sessionOf(QStringLiteral("ua"), std::nullopt);
    const auto old = sessionOf(QStringLiteral("old"), berlin(2025, 1, 1));
    const auto undatedB = sessionOf(QStringLiteral("ub"), std::nullopt);
    const auto recent = sessionOf(QStringLiteral("new"), berlin(2025, 6, 1));
    logs.setSessions({undatedA, old, undatedB, recent});
    make();
    const auto &held = logs.workoutSessions();
    EXPECT_EQ(service->workoutSessions(), held);  // the store's own list object
    ASSERT_EQ(held->size(), 4u);
    EXPECT_EQ((*held)[0], recent);
    EXPECT_EQ((*held)[1], old);
    EXPECT_EQ((*held)[2], undatedA);
    EXPECT_EQ((*held)[3], undatedB);

    // Many undated sessions among dated ones: a notification sorts without failing.
    ExerciseLogServiceProtocol::SessionList many;
    for (int i = 0; i < 200; ++i) {
        many.push_back(sessionOf(QString::number(i), i % 3 ? std::optional(berlin(2025, 1, 1 + i % 28)) : std::nullopt));
    }
    logs.setSessions(many);
    logs.notify();
    const auto &sorted = *service->workoutSessions();
    ASSERT_EQ(sorted.size(), 200u);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) {
        if (!a->startTime || !b->startTime) return a->startTime.has_value() && !b->startTime.has_value();
        return *a->startTime > *b->startTime;
    }));
}

TEST_F(Analysis, DayLogsWithFoodNewestFirst) {
    NotifyingNutrition food;
    const auto older = dayLogOf(berlin(2025, 6, 1), 500);
    const auto empty = dayLogOf(berlin(2025, 6, 5), 0);
    const auto newer = dayLogOf(berlin(2025, 6, 8), 300);
    const auto undated = dayLogOf(std::nullopt, 200);
    food.dayLogs = {undated, older, empty, newer};
    make(food.feed());
    EXPECT_EQ(food.dayLogs, (std::vector<std::shared_ptr<NutritionDayLogItem>>{newer, empty, older, undated}));
    EXPECT_EQ(service->nutritionDayLogs(), (DataAnalysisServiceProtocol::DayLogList{newer, older, undated}));
}

TEST_F(Analysis, ChartOrder) {
    NotifyingNutrition food;
    using C = ChartType;
    const std::vector<C> caloriesFirst{C::calorieDistribution, C::workoutStatistics, C::muscleBalance,
                                       C::muscleHeatmap, C::mainEquipmentUsed};
    const std::vector<C> workoutFirst{C::workoutStatistics, C::muscleBalance, C::muscleHeatmap,
                                      C::mainEquipmentUsed, C::calorieDistribution};
    struct Case {
        const char *name;
        bool plan;
        std::optional<QDateTime> session;  // the newest session's date; none: no sessions
        std::optional<QDateTime> dayLog;   // the newest day log's date; none: no day logs
        std::vector<C> expected;
    };
    const QDateTime d = berlin(2025, 6, 8, 12);
    const std::vector<Case> table{
        {"NoPlanPutsCaloriesFirst", false, d.addDays(1), d, caloriesFirst},
        {"NoPlanNoDataPutsCaloriesFirst", false, std::nullopt, std::nullopt, caloriesFirst},
        {"PlanWithoutFoodLogsPutsWorkoutsFirst", true, d, std::nullopt, workoutFirst},
        {"PlanWithoutSessionsPutsWorkoutsFirst", true, std::nullopt, d, workoutFirst},
        {"NewerSessionPutsWorkoutsFirst", true, d.addSecs(1), d, workoutFirst},
        {"EqualDatesPutCaloriesFirst", true, d, d, caloriesFirst},
        {"NewerDayLogPutsCaloriesFirst", true, d, d.addDays(1), caloriesFirst},
    };
    for (const Case &c : table) {
        SCOPED_TRACE(c.name);
        plans.plan = c.plan ? std::make_shared<WorkoutPlan>(nullptr, nullptr) : nullptr;
        logs.setSessions(c.session ? ExerciseLogServiceProtocol::SessionList{sessionOf(QStringLiteral("s"), c.session)}
                                   : ExerciseLogServiceProtocol::SessionList{});
        food.dayLogs = c.dayLog ? std::vector{dayLogOf(c.dayLog, 400)} : std::vector<std::shared_ptr<NutritionDayLogItem>>{};
        make(food.feed());
        EXPECT_EQ(service->prioritizedCharts(), c.expected);
    }
}

TEST_F(Analysis, EveryChangeReshufflesTheWorkoutChartsAndNotifies) {
    NotifyingNutrition food;
    plans.plan = std::make_shared<WorkoutPlan>(nullptr, nullptr);
    make(food.feed());
    EXPECT_EQ(random.picks, 9);  // three orders made at construction, three picks each
    QSignalSpy changed(service.get(), &DataAnalysisServiceProtocol::changed);
    random.rotate = true;
    const auto before = service->prioritizedCharts();
    logs.notify();
    plans.notifyListeners();
    food.notify();
    user.announce(QString());
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(random.picks, 18);
    EXPECT_NE(service->prioritizedCharts(), before);
    EXPECT_EQ(service->prioritizedCharts().back(), ChartType::calorieDistribution);

    service->dispose();
    logs.notify();
    plans.notifyListeners();
    food.notify();
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(Analysis, WithoutANutritionFeedTheDayLogsStayEmptyAndOneLineSaysSo) {
    QStringList lines;
    KorvellaLogger::setSink([&](const LogEntry &entry) { lines << entry.message; });
    plans.plan = std::make_shared<WorkoutPlan>(nullptr, nullptr);
    logs.setSessions({sessionOf(QStringLiteral("s"), berlin(2025, 6, 1))});
    make();
    KorvellaLogger::setSink(nullptr);
    EXPECT_TRUE(service->nutritionDayLogs().empty());
    EXPECT_EQ(lines.filter(QStringLiteral("no nutrition day logs")).size(), 1);
    EXPECT_EQ(service->prioritizedCharts().front(), ChartType::workoutStatistics);
}

TEST_F(Analysis, CaloriesOverSessionsThroughTheService) {
    make();
    const auto a = sessionOf(QStringLiteral("a"), time.now(), 1800);
    EXPECT_EQ(service->calculateCaloriesBurnedForWorkoutSessions(user.user, {a, a}).value, 396);
    EXPECT_EQ(service->calculateCaloriesBurned(user.user, 1800).value, 198);
    EXPECT_EQ(service->calculateCaloriesBurned(nullptr, 1800).unit(), UnitKilocalories::instance());
}

}  // namespace korvella::test::data_analysis_service_test
