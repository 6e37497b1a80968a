#include "features/assistant/domain/tools/coach_tools_fixture.h"

#include "core/blocking_wait.h"
#include "support/app_registry.h"
#include "services/user/user_service.h"

#include <QTemporaryDir>

namespace weight_tools_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

Json errorOf(const std::string &message) { return Json{{"status", "error"}, {"message", message}}; }

// log_weight on the app's own user service, with a local user.
class LogWeight : public CoachToolsTest {
protected:
    void SetUp() override {
        CoachToolsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        registry = std::make_unique<AppRegistry>(dir.path());
        service = registry->get<UserService>();
        blockingWait(service->createLocalUser(QStringLiteral("Ada")), 60s);
        ASSERT_TRUE(service->currentUser());
        service->currentUser()->bodyMetrics->weightHistory.clear();
    }
    void TearDown() override {
        service.reset();
        registry.reset();
        CoachToolsTest::TearDown();
    }
    Json log(Json args) {
        GeminiToolHandler::Services s;
        s.users = service.get();
        return callWith(s, "log_weight", std::move(args));
    }
    const std::vector<TrackedValuePtr> &stored() { return service->currentUser()->bodyMetrics->weightHistory; }

    QTemporaryDir dir;
    std::unique_ptr<AppRegistry> registry;
    std::shared_ptr<UserService> service;
};

struct LogCase {
    const char *name;
    Json args;
    Json answer;
    const char *storedUnit;  // null: nothing stored
    double storedValue;
};
void PrintTo(const LogCase &c, std::ostream *os) { *os << c.name; }

const LogCase kLogCases[] = {
    {"NoWeight", Json::object(), errorOf("Invalid weight value. Must be a positive number."), nullptr, 0},
    {"Zero", Json{{"weight", 0}}, errorOf("Invalid weight value. Must be a positive number."), nullptr, 0},
    {"NoUnitIsKilograms", Json{{"weight", 80.5}}, Json{{"status", "success"}, {"weight", 80.5}, {"unit", "kg"}}, "kg",
     80.5},
    {"Lb", Json{{"weight", 180}, {"unit", "lb"}}, Json{{"status", "success"}, {"weight", 180}, {"unit", "lb"}}, "lb", 180},
    // Every common way of writing pounds is pounds, echoed as received.
    {"Lbs", Json{{"weight", 180}, {"unit", "lbs"}}, Json{{"status", "success"}, {"weight", 180}, {"unit", "lbs"}}, "lb",
     180},
    {"Pounds", Json{{"weight", 180}, {"unit", "Pounds"}}, Json{{"status", "success"}, {"weight", 180}, {"unit", "Pounds"}},
     "lb", 180},
    {"Kilograms", Json{{"weight", 80}, {"unit", "kilograms"}},
     Json{{"status", "success"}, {"weight", 80}, {"unit", "kilograms"}}, "kg", 80},
    {"StoneRefused", Json{{"weight", 12}, {"unit", "stone"}}, errorOf("Unknown weight unit \"stone\". Use kg or lb."),
     nullptr, 0},
    {"HugeStone", Json{{"weight", 1e308}, {"unit", "stone"}}, errorOf("Unknown weight unit \"stone\". Use kg or lb."),
     nullptr, 0},
    {"TonneRefused", Json{{"weight", 1000}}, errorOf("weight must be between 20 and 400 kg."), nullptr, 0},
    {"PoundsRange", Json{{"weight", 881}, {"unit", "lb"}}, errorOf("weight must be between 44 and 880 lb."), nullptr, 0},
    {"PoundsLowEnd", Json{{"weight", 44}, {"unit", "lb"}}, Json{{"status", "success"}, {"weight", 44}, {"unit", "lb"}},
     "lb", 44},
    {"WeightAsText", Json{{"weight", "80"}},
     errorOf("Failed to log weight: weight must be a number."), nullptr, 0},
};

class LogWeightTable : public LogWeight, public ::testing::WithParamInterface<LogCase> {};

TEST_P(LogWeightTable, StoresOrRefuses) {
    const LogCase &c = GetParam();
    const Json answer = log(c.args);
    if (c.answer["status"] == "error" && c.answer["message"].get<std::string>().rfind("Failed to log weight: ", 0) == 0) {
        EXPECT_EQ(answer["status"], "error");
        EXPECT_EQ(answer["message"].get<std::string>().rfind("Failed to log weight: weight", 0), 0u) << answer.dump();
    } else {
        EXPECT_EQ(answer, c.answer);
    }
    if (!c.storedUnit) {
        EXPECT_TRUE(stored().empty());
        return;
    }
    ASSERT_EQ(stored().size(), 1u);
    ASSERT_TRUE(stored().back()->measurement);
    EXPECT_EQ(stored().back()->measurement->unit().storedSymbol(), c.storedUnit);
    EXPECT_DOUBLE_EQ(stored().back()->measurement->value, c.storedValue);
    EXPECT_EQ(stored().back()->dateAdded.dateTime(), time.now());
    ASSERT_TRUE(service->currentUser()->bodyMetrics->weight);
    EXPECT_DOUBLE_EQ(service->currentUser()->bodyMetrics->weight->measurement->value, c.storedValue);
}
INSTANTIATE_TEST_SUITE_P(Table, LogWeightTable, ::testing::ValuesIn(kLogCases),
                         [](const auto &info) { return std::string(info.param.name); });

class WeightTrends : public CoachToolsTest {
protected:
    void weighIn(double kg, const QDateTime &date) {
        auto entry = TrackedValue::fromValueAndUnit(kg, UnitKilograms::instance());
        entry->dateAdded = StoredDateTime(date);
        users.user->bodyMetrics->weightHistory.push_back(entry);
    }
    void target(double kg) {
        users.user->bodyMetrics->targetWeight = TrackedValue::fromValueAndUnit(kg, UnitKilograms::instance());
    }
    Json analyze(const char *type) {
        return call("analyze_weight_trends", type ? Json{{"analysis_type", type}} : Json::object());
    }
    QDateTime daysAgo(int days) const { return time.now().addSecs(-qint64(days) * 86400); }
};

TEST_F(WeightTrends, AnEmptyHistoryHasNoData) {
    EXPECT_EQ(analyze(nullptr),
              (Json{{"status", "success"},
                    {"has_data", false},
                    {"message", "No weight entries found. The user hasn't logged any weight yet."},
                    {"suggestion", "Encourage them to start logging their weight regularly. Consistent tracking (daily "
                                   "or several times per week) provides the most accurate trend data."}}));
}

TEST_F(WeightTrends, AHistoryWithoutAMassFails) {
    auto length = TrackedValue::fromValueAndUnit(18, UnitPercentage::instance());
    users.user->bodyMetrics->weightHistory.push_back(length);
    const Json result = analyze(nullptr);
    EXPECT_EQ(result["status"], "error");
    EXPECT_EQ(result["message"].get<std::string>().rfind("Failed to analyze weight trends: ", 0), 0u);
}

TEST_F(WeightTrends, OneEntryGivesTheBaseKeysAndNoAnalysis) {
    weighIn(80.04, daysAgo(1));
    target(80.04);
    const Json base{{"status", "success"},
                    {"has_data", true},
                    {"analysis_type", "overview"},
                    {"total_entries", 1},
                    {"current_weight", 80.0},
                    {"trend_weight", 80.0},
                    {"unit", "kg"},
                    {"tracking_days", 0},
                    {"first_entry_date", "2024-04-01"},
                    {"latest_entry_date", "2024-04-01"},
                    {"goal_weight", 80.0},
                    {"distance_to_goal", 0.0},
                    {"goal_direction", "gaining"}};
    EXPECT_EQ(analyze(nullptr), base);
    Json consistency = base;
    consistency["analysis_type"] = "consistency";
    consistency["consistency_score"] = "new";
    consistency["consistency_message"] = "Just getting started! Try to log weight at least 3-4 times per week.";
    EXPECT_EQ(analyze("consistency"), consistency);
    EXPECT_EQ(analyze("rate_check")["rate_status"], "insufficient_data");
    EXPECT_EQ(analyze("plateau_advice")["plateau_status"], "insufficient_data");
    Json unknown = base;
    unknown["analysis_type"] = "body_fat";
    EXPECT_EQ(analyze("body_fat"), unknown);
}

TEST_F(WeightTrends, TenDailyEntriesAreExcellentConsistency) {
    for (int i = 9; i >= 0; --i) weighIn(80 - i * 0.1, daysAgo(i));
    const Json result = analyze("consistency");
    EXPECT_EQ(result["tracking_days"], 9);
    EXPECT_EQ(result["entries_per_week"], 7.0);
    EXPECT_EQ(result["total_tracking_days"], 9);
    EXPECT_EQ(result["consistency_score"], "excellent");
}

TEST_F(WeightTrends, RateCheckAtEightyKilograms) {
    struct RateCase {
        double from;
        const char *status;
    };
    const RateCase cases[] = {{80.9, "too_fast"}, {80.5, "optimal"}, {80.2, "slow"}, {79.7, "maintaining"}, {79.6, "gaining"}};
    for (const RateCase &c : cases) {
        users.user->bodyMetrics->weightHistory.clear();
        weighIn(c.from, daysAgo(7));
        weighIn(80, time.now());
        const Json result = analyze("rate_check");
        EXPECT_EQ(result["rate_status"], c.status) << c.from;
        EXPECT_EQ(result["actual_weekly_rate"], std::round((80 - c.from) * 100) / 100) << c.from;
        EXPECT_EQ(result["recommended_max_weekly_loss"], 0.8);
        EXPECT_EQ(result["recommended_min_weekly_loss"], 0.4);
        EXPECT_TRUE(result.contains("rate_message"));
    }
}

TEST_F(WeightTrends, PlateauAdvice) {
    for (int i = 5; i >= 0; --i) weighIn(80, daysAgo(i));
    EXPECT_EQ(analyze("plateau_advice")["plateau_status"], "insufficient_data");
    weighIn(80, time.now().addSecs(60));
    const Json flat = analyze("plateau_advice");
    EXPECT_EQ(flat["plateau_status"], "on_plateau");
    EXPECT_EQ(flat["plateau_days"], 5);  // 5 days and a minute
    EXPECT_EQ(flat["plateau_suggestions"].size(), 6u);
    users.user->bodyMetrics->weightHistory.clear();
    for (int i = 6; i >= 0; --i) weighIn(80 - i * 0.5, daysAgo(i));
    const Json trending = analyze("plateau_advice");
    EXPECT_EQ(trending["plateau_status"], "not_on_plateau");
    EXPECT_EQ(trending["plateau_message"], "Weight is still trending. No plateau detected.");
    EXPECT_FALSE(trending.contains("plateau_days"));
}

TEST_F(WeightTrends, OverviewKeepsTheFiveLatestNotes) {
    weighIn(81, daysAgo(10));
    weighIn(80, daysAgo(1));
    for (int day = 1; day <= 8; ++day) {
        users.user->bodyMetrics->weightNotes.emplace_back(QStringLiteral("2024-03-0%1").arg(day),
                                                          QStringLiteral("note %1").arg(day));
    }
    const Json result = analyze("overview");
    EXPECT_EQ(result["total_trend_change"], -1.0);
    EXPECT_EQ(result["highest_trend"], 81.0);
    EXPECT_EQ(result["highest_trend_date"], "2024-03-23");
    EXPECT_EQ(result["lowest_trend_date"], "2024-04-01");
    EXPECT_FALSE(result.contains("recent_7d_fluctuation"));  // one point in the last week
    ASSERT_EQ(result["weight_notes"].size(), 5u);
    EXPECT_EQ(result["weight_notes"][0], (Json{{"date", "2024-03-08"}, {"note", "note 8"}}));
    EXPECT_EQ(result["weight_notes"][4]["date"], "2024-03-04");
}

TEST_F(WeightTrends, WaistSignalOnlyWithLoadedBodyTracking) {
    struct WaistCase {
        double newestWaist;
        std::optional<double> change;
        bool signal;
        bool loaded;
        bool present;
    };
    const WaistCase cases[] = {
        {89.4, -0.6, true, true, true},
        {89.5, -0.5, false, true, true},  // exactly 0.5 is no signal
        {89.4, std::nullopt, false, false, true},
        {89.4, std::nullopt, false, true, false},
    };
    weighIn(80, daysAgo(20));
    weighIn(81, daysAgo(2));
    for (const WaistCase &c : cases) {
        body.measurementList.clear();
        body.measure(BodyMeasurementType::waist, c.newestWaist, daysAgo(1));
        body.measure(BodyMeasurementType::waist, 90, daysAgo(19));
        body.loaded = c.loaded;
        withBody = c.present;
        const Json result = analyze(nullptr);
        EXPECT_EQ(result.contains("waist_change"), c.change.has_value()) << c.newestWaist << c.loaded << c.present;
        if (c.change) {
            EXPECT_EQ(result["waist_change"], *c.change);
        }
        EXPECT_EQ(result.contains("body_composition_signal"), c.signal);
        if (c.signal) {
            EXPECT_EQ(result["body_composition_signal"], "possible_recomposition");
        }
    }
}

}  // namespace weight_tools_test
