// The weight page's figures as the refresh computes them from the body
// metrics, over the edge cases of the weight state, in Berlin on a fixed
// clock.

#include "features/body/cubit/weight/body_weight_refresh.h"

#include "features/body/cubit/weight/weight_page_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvella::test::body_weight_refresh_test {
namespace {

const QDateTime kNow = local(2025, 3, 20, 10);

struct Refresh : ::testing::Test {
    void SetUp() override {
        time.setNow(kNow);
        time.install();
        metrics->weightHistory.clear();
        metrics->targetWeight = nullptr;
    }
    WeightRefreshResult run(UnitSystem unit = UnitSystem::metric, const QString &locale = QStringLiteral("en_US"),
                            WeightTimeRange kept = WeightTimeRange::oneMonth) {
        return computeBodyWeightState({.metrics = metrics, .unitSystem = unit, .keptRange = kept, .revision = 3,
                                       .now = time.now(), .locale = locale});
    }
    // One entry a day, the last today, of the given values.
    void daily(const std::vector<double> &values, bool pounds = false) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const QDateTime date = kNow.addDays(-qint64(values.size() - 1 - i));
            metrics->weightHistory.push_back(pounds ? lb(values[i], date) : kg(values[i], date));
        }
    }

    LocalZone zone{"Europe/Berlin"};
    VirtualTime time;
    UserBodyMetricsPtr metrics = UserBodyMetrics::create();
};

TEST_F(Refresh, AnEmptyHistoryTakesTheCurrentWeightOrStaysInitial) {
    metrics->weight = kg(81, kNow.addDays(-3));
    WeightRefreshResult r = run();
    EXPECT_TRUE(r.seeded);
    ASSERT_EQ(metrics->weightHistory.size(), 1u);
    EXPECT_EQ(metrics->weightHistory[0], metrics->weight);  // the object itself
    EXPECT_EQ(r.state.latestEntry, metrics->weight);
    EXPECT_EQ(r.state.startEntry, metrics->weight);
    EXPECT_EQ(r.state.history.list.get(), &metrics->weightHistory);  // shared, not copied
    EXPECT_EQ(r.state.history.revision, 3u);

    metrics->weightHistory.clear();
    metrics->weight->measurement.reset();
    r = run(UnitSystem::metric, QStringLiteral("en_US"), WeightTimeRange::oneYear);
    EXPECT_FALSE(r.seeded);
    BodyWeightState initial;
    initial.isLoaded = true;
    EXPECT_EQ(r.state, initial);
    EXPECT_EQ(r.state.timeRange, WeightTimeRange::oneMonth);  // the kept range is dropped
}

TEST_F(Refresh, OneEntryHasNoRateAndUndatedMilestones) {
    daily({80});
    metrics->targetWeight = kg(75, kNow);
    const BodyWeightState s = run(UnitSystem::metric, QStringLiteral("en_US"), WeightTimeRange::oneYear).state;
    EXPECT_EQ(s.latestEntry, s.startEntry);
    EXPECT_FALSE(s.weeklyRate);
    EXPECT_FALSE(s.trendWeeklyRate);
    EXPECT_FALSE(s.projectedGoalDate);
    EXPECT_FALSE(s.projectedGoalDateText);
    ASSERT_FALSE(s.milestones.empty());
    for (const auto &m : s.milestones) EXPECT_FALSE(m.estimatedDate);
    EXPECT_EQ(s.currentMilestoneIndex, 0);
    EXPECT_EQ(s.timeRange, WeightTimeRange::oneYear);  // kept
    EXPECT_EQ(s.highestWeight, 80);
    EXPECT_EQ(s.lowestWeight, 80);
    EXPECT_EQ(s.weighInStreak, 1);
}

struct ProjectionCase {
    const char *name;
    double goal;
    const char *locale;
    const char *text;  // null: no projection
};
void PrintTo(const ProjectionCase &c, std::ostream *os) { *os << c.name; }
const ProjectionCase kProjections[] = {
    {"TowardGoal_en_US", 75, "en_US", "May 8, 2025"},
    {"TowardGoal_de_DE", 75, "de_DE", "8. Mai 2025"},
    {"GoalAboveAFallingWeight", 85, "en_US", nullptr},
    {"AtTheGoal", 78.5, "en_US", nullptr},
};
struct Projection : Refresh, ::testing::WithParamInterface<ProjectionCase> {};

// 80.0 kg three weeks ago and 78.5 kg today: -0.5 kg a week; 3.5 kg to go
// is seven weeks, 49 days.
TEST_P(Projection, FollowsTheRateTowardTheGoal) {
    const ProjectionCase &c = GetParam();
    metrics->weightHistory = {kg(80.0, kNow.addDays(-21)), kg(78.5, kNow)};
    metrics->targetWeight = kg(c.goal, kNow);
    const BodyWeightState s = run(UnitSystem::metric, QString::fromLatin1(c.locale)).state;
    ASSERT_TRUE(s.weeklyRate);
    EXPECT_DOUBLE_EQ(*s.weeklyRate, -0.5);
    ASSERT_TRUE(s.trendWeeklyRate);
    EXPECT_DOUBLE_EQ(*s.trendWeeklyRate, -0.5);
    if (!c.text) {
        EXPECT_FALSE(s.projectedGoalDate);
        EXPECT_FALSE(s.projectedGoalDateText);
        return;
    }
    ASSERT_TRUE(s.projectedGoalDate);
    EXPECT_EQ(*s.projectedGoalDate, kNow.addSecs(49 * 86400));
    EXPECT_EQ(s.projectedGoalDateText, QString::fromUtf8(c.text));
}
INSTANTIATE_TEST_SUITE_P(Table, Projection, ::testing::ValuesIn(kProjections),
                         [](const auto &info) { return std::string(info.param.name); });

struct StreakCase {
    const char *name;
    QDateTime now;
    std::vector<QDateTime> dates;
    int streak;
};

TEST_F(Refresh, TheStreakCountsCalendarDaysBackFromToday) {
    const StreakCase cases[] = {
        {"TodayAndYesterday", kNow, {kNow.addDays(-3), kNow.addDays(-1), kNow.addSecs(-3600)}, 2},
        {"NoneToday", kNow, {kNow.addDays(-2), kNow.addDays(-1)}, 0},
        {"LateAndEarly", local(2025, 3, 20, 23, 59), {local(2025, 3, 19, 0, 1), local(2025, 3, 20, 0, 0)}, 2},
        // The night after the clocks went forward: 24 hours before 00:30 on
        // the 31st is still the 29th, and the 30th would be skipped.
        {"AcrossTheSpringChange", local(2025, 3, 31, 0, 30), {local(2025, 3, 30, 12), local(2025, 3, 31, 0, 10)}, 2},
    };
    for (const StreakCase &c : cases) {
        SCOPED_TRACE(c.name);
        time.setNow(c.now);
        metrics->weightHistory.clear();
        for (const QDateTime &d : c.dates) metrics->weightHistory.push_back(kg(80, d));
        EXPECT_EQ(run().state.weighInStreak, c.streak);
    }
}

TEST_F(Refresh, APlateauIsAFlatWindowOfTheLastFourteenPoints) {
    // Twenty daily entries: the first six far off, the last fourteen within 0.4 kg.
    daily({90, 89, 88, 87, 86, 85, 80.0, 80.1, 80.2, 80.3, 80.4, 80.0, 80.1, 80.2, 80.3, 80.4, 80.0, 80.1, 80.2, 80.3});
    BodyWeightState s = run().state;
    EXPECT_TRUE(s.isPlateau);
    EXPECT_EQ(s.plateauSpanDays, 13);

    metrics->weightHistory.clear();
    daily({180.0, 180.5, 180.9, 180.2, 180.4, 180.8, 180.1, 180.0}, true);
    s = run(UnitSystem::imperial).state;
    EXPECT_TRUE(s.isPlateau);  // within 0.9 lb, under the imperial 1.0
    EXPECT_EQ(s.plateauSpanDays, 7);

    metrics->weightHistory.clear();
    daily({80.0, 80.1, 80.6, 80.2, 80.3, 80.4, 80.0});
    s = run().state;
    EXPECT_FALSE(s.isPlateau);
    EXPECT_EQ(s.plateauSpanDays, 0);

    metrics->weightHistory.clear();
    daily({80.0, 80.1, 80.2, 80.3, 80.2, 80.1});  // six points: too few
    EXPECT_FALSE(run().state.isPlateau);
}

TEST_F(Refresh, TheWeekdayPatternNeedsSevenEntriesAndTwoWeekdaysTwice) {
    // 2025-03-20 is a Thursday.
    daily({81, 80, 79, 78, 77, 76});
    BodyWeightState s = run().state;
    EXPECT_FALSE(s.lightestWeekday);
    EXPECT_FALSE(s.heaviestWeekday);

    metrics->weightHistory.clear();
    daily({81, 80, 79, 78, 77, 76, 75});  // Friday .. Thursday: no day twice
    metrics->weightHistory.push_back(kg(70, kNow.addSecs(60)));  // Thursday twice
    s = run().state;
    EXPECT_FALSE(s.lightestWeekday);

    // Thursday (first met) and Friday, twice each, with equal averages: the
    // first met is both.
    metrics->weightHistory = {kg(80, local(2025, 3, 13)), kg(81, local(2025, 3, 14)), kg(82, local(2025, 3, 15)),
                              kg(80, local(2025, 3, 20)), kg(79, local(2025, 3, 21)), kg(85, local(2025, 3, 16)),
                              kg(86, local(2025, 3, 17))};
    s = run().state;
    EXPECT_EQ(s.lightestWeekday, 4);
    EXPECT_EQ(s.heaviestWeekday, 4);

    metrics->weightHistory.push_back(kg(90, local(2025, 3, 22)));  // Saturday twice, heavier
    s = run().state;
    EXPECT_EQ(s.lightestWeekday, 4);
    EXPECT_EQ(s.heaviestWeekday, 6);
}

TEST_F(Refresh, AllMilestonesReachedPointsAtTheLast) {
    metrics->weightHistory = {kg(80, kNow.addDays(-60)), kg(69, kNow)};
    metrics->targetWeight = kg(70, kNow);
    const BodyWeightState s = run().state;
    ASSERT_GE(s.milestones.size(), 2u);
    for (const auto &m : s.milestones) EXPECT_TRUE(m.isReached);
    EXPECT_EQ(s.currentMilestoneIndex, int(s.milestones.size()) - 1);
}

TEST_F(Refresh, EntriesWithoutAWeightAreSkippedByEveryFigure) {
    auto empty = kg(0, kNow.addDays(-2));
    empty->measurement.reset();
    auto height = TrackedValue::fromValueAndUnit(180, UnitCentimeters::instance());
    height->dateAdded = kNow.addDays(-1);
    metrics->weightHistory = {kg(80, kNow.addDays(-7)), empty, height, kg(79, kNow)};
    const BodyWeightState s = run().state;
    ASSERT_EQ(s.trendData.size(), 2u);
    EXPECT_EQ(s.highestWeight, 80);
    EXPECT_EQ(s.lowestWeight, 79);
    ASSERT_TRUE(s.weeklyRate);
    EXPECT_DOUBLE_EQ(*s.weeklyRate, -1.0);
    EXPECT_EQ(s.weighInStreak, 3);  // every entry's day counts, with a value or without
}

TEST(WeightTimeRange, NamesAndSpans) {
    for (const WeightTimeRange r : EnumTraits<WeightTimeRange>::values)
        EXPECT_EQ(fromString(toString(r), WeightTimeRange::all), r);
    EXPECT_EQ(fromString("fortnight", WeightTimeRange::oneMonth), WeightTimeRange::oneMonth);
    EXPECT_EQ(weightTimeRangeSpanSeconds(WeightTimeRange::oneWeek), 604800);
    EXPECT_EQ(weightTimeRangeSpanSeconds(WeightTimeRange::oneYear), 31536000);
    EXPECT_FALSE(weightTimeRangeSpanSeconds(WeightTimeRange::all));
}

}  // namespace
}  // namespace korvella::test::body_weight_refresh_test
