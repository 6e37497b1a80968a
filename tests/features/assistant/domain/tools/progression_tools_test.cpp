#include "features/assistant/domain/tools/coach_history_fixture.h"
#include "features/assistant/domain/tools/progression_tools.h"

#include <gtest/gtest.h>

namespace progression_tools_test {

using namespace korvella;
using namespace korvella::test;

// One logged occurrence: its sets as (weight, reps).
using Occurrence = std::vector<std::pair<double, int>>;

class ProgressionToolsTest : public CoachHistoryTest {
protected:
    // Bench press occurrences, the first `firstDaysAgo` days ago and each
    // next one a day later; stored in the order given by `storeOrder` (by
    // index into `occurrences`) when it is not empty.
    void bench(const std::vector<Occurrence> &occurrences, double firstDaysAgo = 20,
               const MeasurementUnit &unit = UnitKilograms::instance(), std::vector<int> storeOrder = {}) {
        if (storeOrder.empty()) {
            for (int i = 0; i < int(occurrences.size()); ++i) storeOrder.push_back(i);
        }
        for (int i : storeOrder) {
            std::vector<HistorySet> sets;
            for (const auto &[weight, reps] : occurrences[std::size_t(i)]) {
                sets.push_back({.weight = weight, .reps = reps, .unit = &unit});
            }
            const int n = ++logs;
            log(QStringLiteral("bench-%1").arg(n), exercise("Bench_Press", "Bench Press", sets),
                daysAgo(firstDaysAgo - i), QStringLiteral("s%1").arg(n));
        }
    }
    static std::vector<Occurrence> weights(std::initializer_list<double> values, int reps = 8) {
        std::vector<Occurrence> out;
        for (double v : values) out.push_back({{v, reps}});
        return out;
    }
    int logs = 0;
};

TEST_F(ProgressionToolsTest, NoHistoryAnswersNoDataAndNotEnough) {
    EXPECT_EQ(call("calculate_progressive_overload", R"({"exercise_name": "bench press"})").dump(),
              R"({"status":"success","exercise_id":"Bench_Press","recommendation":"no_data","message":"No training history found for this exercise. Start with a moderate weight and aim for 3 sets of 8-12 reps."})");
    EXPECT_EQ(call("detect_plateau", R"({"exercise_name": "bench press"})").dump(),
              R"({"status":"success","exercise_id":"Bench_Press","plateau_detected":false,"message":"Not enough data to detect plateau (need at least 3 sessions).","sessions_found":0})");
}

struct OverloadCase {
    const char *name;
    std::vector<Occurrence> occurrences;
    bool imperial;
    const char *recommendation;
    const char *suggestedWeight;
    int suggestedReps;
    int analyzed;
    const char *reasoning;
};
void PrintTo(const OverloadCase &c, std::ostream *os) { *os << c.name; }
const OverloadCase kOverload[] = {
    {"FlatWeightsDeload", {{{100, 8}}, {{100.2, 8}}, {{100.4, 8}}}, false, "deload", "90.4", 8, 3,
     "Weight has been the same for 3 sessions. Deload by 10% and rebuild with higher rep targets."},
    {"OnlyTheLastFourCount", {{{80, 8}}, {{100, 8}}, {{100, 8}}, {{100, 8}}, {{100, 8}}}, false, "deload", "90.0", 8, 4,
     "Weight has been the same for 4 sessions. Deload by 10% and rebuild with higher rep targets."},
    {"TwoEqualWeightsNeverDeload", {{{100, 10}}, {{100, 10}}}, false, "increase_reps", "100.0", 11, 2,
     "You hit 10.0 reps at 100.0. Aim for 11 reps at the same weight."},
    {"TwelveRepsMetric", {{{100, 12}}, {{102.5, 12}}, {{105, 12}}}, false, "increase_weight", "107.5", 8, 3,
     "You hit 12.0 reps at 105.0kg. Time to increase weight and aim for 8 reps."},
    {"TwelveRepsImperial", {{{100, 12}}, {{102.5, 12}}, {{105, 12}}}, true, "increase_weight", "110.0", 8, 3,
     "You hit 12.0 reps at 105.0lbs. Time to increase weight and aim for 8 reps."},
    {"EightReps", {{{90, 6}}, {{105, 8}}}, false, "increase_reps", "105.0", 9, 2,
     "You hit 8.0 reps at 105.0. Aim for 9 reps at the same weight."},
    {"SevenReps", {{{90, 6}}, {{105, 7}}}, false, "maintain", "105.0", 7, 2,
     "Only 7.0 reps at 105.0. Keep the same weight and focus on hitting 8+ reps before increasing."},
    {"ElevenReps", {{{90, 6}}, {{105, 11}}}, false, "increase_reps", "105.0", 12, 2,
     "You hit 11.0 reps at 105.0. Aim for 12 reps at the same weight."},
    // The heaviest weight and the highest reps of the last occurrence come
    // from different sets.
    {"HeaviestAndMostRepsApart", {{{90, 8}}, {{100, 5}, {60, 12}}}, false, "increase_weight", "102.5", 8, 2,
     "You hit 12.0 reps at 100.0kg. Time to increase weight and aim for 8 reps."},
};
class OverloadRules : public ProgressionToolsTest, public ::testing::WithParamInterface<OverloadCase> {};
TEST_P(OverloadRules, Recommend) {
    const OverloadCase &c = GetParam();
    if (c.imperial) imperial();
    bench(c.occurrences, 20, c.imperial ? static_cast<const MeasurementUnit &>(UnitPounds::instance())
                                        : static_cast<const MeasurementUnit &>(UnitKilograms::instance()));
    const Json result = call("calculate_progressive_overload", R"({"exercise_name": "Bench Press"})");
    ASSERT_EQ(result["status"], "success") << result.dump();
    EXPECT_EQ(result["recommendation"], c.recommendation);
    EXPECT_EQ(result["suggested_weight"], c.suggestedWeight);
    EXPECT_EQ(result["suggested_reps"], c.suggestedReps);
    EXPECT_EQ(result["sessions_analyzed"], c.analyzed);
    EXPECT_EQ(result["reasoning"], c.reasoning);
}
INSTANTIATE_TEST_SUITE_P(Table, OverloadRules, ::testing::ValuesIn(kOverload),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProgressionToolsTest, OverloadResultKeysAndOneRepMaximum) {
    bench({{{100, 12}}, {{102.5, 12}}, {{105, 12}}});
    EXPECT_EQ(call("calculate_progressive_overload", R"({"exercise_name": "bench"})").dump(),
              R"({"status":"success","exercise_name":"Bench Press","exercise_id":"Bench_Press","last_weight":105.0,"last_reps":12.0,)"
              R"("estimated_1rm":"147.0","recommendation":"increase_weight","suggested_weight":"107.5","suggested_reps":8,)"
              R"("reasoning":"You hit 12.0 reps at 105.0kg. Time to increase weight and aim for 8 reps.","sessions_analyzed":3})");
}

// The store holds logs in load order: an old occurrence stored last must not
// count as the latest.
TEST_F(ProgressionToolsTest, SeriesStoredOutOfDateOrderAnswerAsSorted) {
    bench({{{100, 12}}, {{102.5, 12}}, {{105, 12}}}, 20, UnitKilograms::instance(), {2, 0, 1});
    const Json shuffled = call("calculate_progressive_overload", R"({"exercise_name": "bench press"})");
    EXPECT_EQ(shuffled["last_weight"], 105.0);
    EXPECT_EQ(shuffled["suggested_weight"], "107.5");
    bench({{{100, 8}}, {{101, 8}}, {{104, 8}}}, 10, UnitKilograms::instance(), {2, 1, 0});
    const Json plateau = call("detect_plateau", R"({"exercise_name": "bench press"})");
    EXPECT_EQ(plateau["earliest_weight"], "100.0");
    EXPECT_EQ(plateau["latest_weight"], "104.0");
}

struct PlateauCase {
    const char *name;
    std::vector<double> weights;
    bool plateau;
    const char *change;
    const char *deviation;
};
void PrintTo(const PlateauCase &c, std::ostream *os) { *os << c.name; }
const PlateauCase kPlateaus[] = {
    {"SmallRise", {100, 101, 101.5}, true, "1.5", "0.8"},
    {"DropSignIsDropped", {100, 99, 97}, false, "3.0", "1.7"},
    {"BodyweightZeros", {0, 0, 0}, true, "0.0", "0.0"},
};
class PlateauRules : public ProgressionToolsTest, public ::testing::WithParamInterface<PlateauCase> {};
TEST_P(PlateauRules, Detect) {
    const PlateauCase &c = GetParam();
    std::vector<Occurrence> occurrences;
    for (double w : c.weights) occurrences.push_back({{w, 8}});
    bench(occurrences);
    const Json result = call("detect_plateau", R"({"exercise_name": "bench press"})");
    ASSERT_EQ(result["status"], "success") << result.dump();
    EXPECT_EQ(result["plateau_detected"], c.plateau);
    EXPECT_EQ(result["weight_change_pct"], c.change);
    EXPECT_EQ(result["max_deviation"], c.deviation);
    EXPECT_EQ(result["sessions_analyzed"], 3);
    EXPECT_EQ(result["period_days"], 30);
    EXPECT_EQ(result.contains("suggestions"), c.plateau);
    if (c.plateau) {
        ASSERT_EQ(result["suggestions"].size(), 5u);
        EXPECT_EQ(result["suggestions"][4],
                  "Review nutrition — ensure adequate protein and calorie surplus for strength gains");
    }
}
INSTANTIATE_TEST_SUITE_P(Table, PlateauRules, ::testing::ValuesIn(kPlateaus),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProgressionToolsTest, PlateauCountsOnlyThePeriod) {
    // Five entries, 60 to 56 days ago, then two of them moved into the window.
    bench(weights({100, 100, 100}), 60);
    bench(weights({100, 100}), 10);
    EXPECT_EQ(call("detect_plateau", R"({"exercise_name": "bench press"})").dump(),
              R"({"status":"success","exercise_id":"Bench_Press","plateau_detected":false,"message":"Not enough data in the last 30 days.","sessions_found":2})");
    const Json wide = call("detect_plateau", R"({"exercise_name": "bench press", "period_days": 90.9})");
    EXPECT_EQ(wide["sessions_analyzed"], 5);
    EXPECT_EQ(wide["period_days"], 90);
}

struct NameCase {
    const char *name;
    const char *tool;
    const char *args;
    const char *status;
    const char *message;
};
void PrintTo(const NameCase &c, std::ostream *os) { *os << c.name; }
const NameCase kNames[] = {
    {"IdAloneIsReadAsAName", "calculate_progressive_overload", R"({"exercise_id": "bench press"})", "success", nullptr},
    {"EmptyNameIsNotReplacedById", "detect_plateau", R"({"exercise_name": "", "exercise_id": "bench press"})", "error",
     "No exercise_name provided."},
    {"NothingGiven", "calculate_progressive_overload", "{}", "error", "No exercise_name provided."},
    {"UnknownName", "detect_plateau", R"({"exercise_name": "Zercher Carry"})", "error",
     "Could not find exercise matching \"Zercher Carry\"."},
    {"PeriodAsText", "detect_plateau", R"({"exercise_name": "bench", "period_days": "30"})", "error",
     "Failed to detect plateau: period_days must be a whole number."},
    {"NameAsNumber", "calculate_progressive_overload", R"({"exercise_name": 5})", "error",
     "Failed to calculate progressive overload: exercise_name must be text."},
};
class ProgressionNames : public ProgressionToolsTest, public ::testing::WithParamInterface<NameCase> {};
TEST_P(ProgressionNames, Resolve) {
    const NameCase &c = GetParam();
    bench(weights({100, 100, 100}));
    const Json result = call(c.tool, c.args);
    EXPECT_EQ(result["status"], c.status) << result.dump();
    if (c.message) {
        EXPECT_EQ(result["message"], c.message);
    }
}
INSTANTIATE_TEST_SUITE_P(Table, ProgressionNames, ::testing::ValuesIn(kNames),
                         [](const auto &info) { return std::string(info.param.name); });

// The series are read as numbers from the store's index; they must say what
// the store's own time series (its entry texts read back) says, sorted.
TEST_F(ProgressionToolsTest, SeriesEqualTheStoresTimeSeries) {
    const auto &lb = UnitPounds::instance();
    // Pounds converted to kilograms round on their second decimal; a
    // warm-up set may be the heaviest; an unlogged set counts as the store
    // counts it; a set without a weight reads 0.
    log(QStringLiteral("a"),
        exercise("Bench_Press", "Bench Press",
                 {{.weight = 135.7, .reps = 5, .warmup = true, .unit = &lb}, {.weight = 60.004, .reps = 8}}),
        daysAgo(9), QStringLiteral("s1"));
    log(QStringLiteral("b"),
        exercise("Bench_Press", "Bench Press", {{.weight = 62.5, .reps = 6, .logged = false}, {.weight = {}, .reps = 12}}),
        daysAgo(7), QStringLiteral("s2"));
    // Stored after a newer one, and inside a superset.
    log(QStringLiteral("c"),
        superSet({exercise("Squat", "Squat", {{.weight = 100, .reps = 5}}),
                  exercise("Bench_Press", "Bench Press", {{.weight = 201.3, .reps = 3, .unit = &lb}})}),
        daysAgo(8), QStringLiteral("s3"));
    log(QStringLiteral("d"), exercise("Bench_Press", "Bench Press", {{.weight = 70, .reps = 10}}), std::nullopt,
        QStringLiteral("s4"));

    for (const UnitSystem system : {UnitSystem::metric, UnitSystem::imperial}) {
        for (const SetFieldType field : {SetFieldType::weight, SetFieldType::reps}) {
            auto expected = store->findTimeSeriedLogsForExercise(QStringLiteral("Bench_Press"), {}, true, field, system);
            std::stable_sort(expected.begin(), expected.end(),
                             [](const auto &a, const auto &b) { return a.first < b.first; });
            const ProgressionSeries series = progressionSeries(*store, QStringLiteral("Bench_Press"), field, system);
            ASSERT_EQ(series.size(), expected.size()) << int(system) << " " << int(field);
            ASSERT_EQ(series.size(), 3u);
            for (std::size_t i = 0; i < series.size(); ++i) {
                EXPECT_EQ(series[i].first.toMSecsSinceEpoch(), expected[i].first.toMSecsSinceEpoch()) << i;
                EXPECT_DOUBLE_EQ(series[i].second, expected[i].second) << int(system) << " " << int(field) << " " << i;
            }
        }
    }
}

}  // namespace progression_tools_test
