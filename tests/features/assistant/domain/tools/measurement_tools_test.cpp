#include "features/assistant/domain/tools/coach_tools_fixture.h"

#include "features/assistant/domain/tools/measurement_tools.h"

namespace measurement_tools_test {

using namespace korvella;
using namespace korvella::test;
using T = BodyMeasurementType;

Json errorOf(const std::string &message) { return Json{{"status", "error"}, {"message", message}}; }

const char *const kTypes =
    "waist, chest, biceps, thighs, hips, neck, forearms, calves, shoulders, bodyFatPercentage";

class Measurements : public CoachToolsTest {
protected:
    QDateTime daysAgo(double days) const { return time.now().addSecs(qint64(-days * 86400)); }
    void track(std::vector<T> types, std::vector<std::pair<QString, double>> goals = {}) {
        body.prefs = BodyTrackingPreferences(std::move(types), std::move(goals));
    }
    // Newest first, as the service holds them.
    void measure(T type, double value, double ago) {
        body.measure(type, value, daysAgo(ago));
        std::stable_sort(body.measurementList.begin(), body.measurementList.end(),
                         [](const auto &a, const auto &b) { return a.dateAdded > b.dateAdded; });
    }
    void weighIn(double kg, const QDateTime &date) {
        auto entry = TrackedValue::fromValueAndUnit(kg, UnitKilograms::instance());
        entry->dateAdded = StoredDateTime(date);
        users.user->bodyMetrics->weightHistory.push_back(entry);
    }
    Json assess() { return call("assess_body_composition"); }
    static Json typeOf(const Json &list, const char *type) {
        for (const Json &data : list) {
            if (data["type"] == type) return data;
        }
        return Json();
    }
};

struct LogCase {
    const char *name;
    Json args;
    Json answer;
    std::optional<const char *> storedUnit;
};
void PrintTo(const LogCase &c, std::ostream *os) { *os << c.name; }

const LogCase kLogCases[] = {
    {"InchesForAMetricUser", Json{{"measurement_type", "waist"}, {"value", 32}, {"unit", "in"}},
     Json{{"status", "success"}, {"measurement_type", "waist"}, {"value", 32}, {"unit", "in"}, {"message", "Logged waist: 32.0 in"}},
     "in"},
    {"NoUnitIsTheUsersOwn", Json{{"measurement_type", "chest"}, {"value", 100}},
     Json{{"status", "success"}, {"measurement_type", "chest"}, {"value", 100}, {"unit", "cm"}, {"message", "Logged chest: 100.0 cm"}},
     "cm"},
    {"BodyFat", Json{{"measurement_type", "bodyFatPercentage"}, {"value", 18}, {"unit", "%"}},
     Json{{"status", "success"},
          {"measurement_type", "bodyFatPercentage"},
          {"value", 18},
          {"unit", "%"},
          {"message", "Logged bodyFatPercentage: 18.0 %"}},
     "%"},
    {"CapitalisedNameIsNotFound", Json{{"measurement_type", "Waist"}, {"value", 80}},
     errorOf(std::string("Unknown measurement type \"Waist\". Valid types: ") + kTypes + "."), std::nullopt},
    {"MissingType", Json{{"value", 80}}, errorOf(std::string("Missing measurement_type. Valid types: ") + kTypes + "."),
     std::nullopt},
    {"ZeroValue", Json{{"measurement_type", "waist"}, {"value", 0}},
     errorOf("Invalid measurement value. Must be a positive number."), std::nullopt},
    {"FiveMetres", Json{{"measurement_type", "waist"}, {"value", 500}}, errorOf("value must be between 5 and 300 cm."),
     std::nullopt},
    {"TooManyInches", Json{{"measurement_type", "waist"}, {"value", 150}, {"unit", "in"}},
     errorOf("value must be between 2 and 120 in."), std::nullopt},
    {"TooMuchBodyFat", Json{{"measurement_type", "bodyFatPercentage"}, {"value", 80}},
     errorOf("value must be between 2 and 75 %."), std::nullopt},
    {"ValueAsText", Json{{"measurement_type", "waist"}, {"value", "80"}},
     errorOf("Failed to log measurement: value must be a number."), std::nullopt},
};

class LogMeasurementTable : public Measurements, public ::testing::WithParamInterface<LogCase> {};

TEST_P(LogMeasurementTable, StoresOrRefuses) {
    const LogCase &c = GetParam();
    const Json answer = call("log_measurement", c.args);
    if (c.answer["message"].get<std::string>().rfind("Failed to", 0) == 0) {
        EXPECT_EQ(answer["message"].get<std::string>().rfind("Failed to log measurement: ", 0), 0u) << answer.dump();
    } else {
        EXPECT_EQ(answer, c.answer);
    }
    if (!c.storedUnit) {
        EXPECT_TRUE(body.measurementList.empty());
        return;
    }
    ASSERT_EQ(body.measurementList.size(), 1u);
    const MeasurementEntry &entry = body.measurementList.front();
    EXPECT_EQ(entry.measurement.unit().storedSymbol(), *c.storedUnit);
    EXPECT_DOUBLE_EQ(entry.measurement.value, c.args["value"].get<double>());
    EXPECT_EQ(entry.dateAdded, time.now());
}
INSTANTIATE_TEST_SUITE_P(Table, LogMeasurementTable, ::testing::ValuesIn(kLogCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct NavyCase {
    const char *name;
    UserGender gender;
    double height;
    double waist;
    double neck;
    std::optional<double> hips;
    std::optional<double> estimate;
};
void PrintTo(const NavyCase &c, std::ostream *os) { *os << c.name; }

const NavyCase kNavyCases[] = {
    {"Man", UserGender::male, 180, 85, 38, std::nullopt, 16.2},
    {"Woman", UserGender::female, 165, 70, 33, 95, 24.6},
    {"WomanWithoutHips", UserGender::female, 165, 70, 33, std::nullopt, std::nullopt},
    {"WaistNotLargerThanNeck", UserGender::male, 180, 38, 38, std::nullopt, std::nullopt},
    {"ClampedTo60", UserGender::male, 100, 300, 20, std::nullopt, 60.0},
};

class NavyTable : public Measurements, public ::testing::WithParamInterface<NavyCase> {};

TEST_P(NavyTable, EstimatesBodyFat) {
    const NavyCase &c = GetParam();
    users.user->bodyMetrics->gender = c.gender;
    users.user->bodyMetrics->height = TrackedValue::fromValueAndUnit(c.height, UnitCentimeters::instance());
    measure(T::waist, c.waist, 1);
    measure(T::neck, c.neck, 1);
    if (c.hips) measure(T::hips, *c.hips, 1);
    const Json result = assess();
    EXPECT_EQ(result.contains("estimated_body_fat"), c.estimate.has_value()) << result.dump();
    if (c.estimate) {
        EXPECT_EQ(result["estimated_body_fat"], *c.estimate);
        EXPECT_EQ(result["body_fat_method"], "navy");
    }
}
INSTANTIATE_TEST_SUITE_P(Table, NavyTable, ::testing::ValuesIn(kNavyCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Measurements, AssessmentListsChangesAndAreasToImprove) {
    measure(T::waist, 90, 30);
    measure(T::waist, 88, 2);
    measure(T::biceps, 35, 30);
    measure(T::biceps, 36, 3);
    measure(T::chest, 100, 30);
    measure(T::chest, 100.05, 20);  // under 0.1: ignored
    for (int i = 0; i < 3; ++i) weighIn(80 - i, daysAgo(20 - i));
    body.photo(PhotoPose::front, daysAgo(20));
    body.photo(PhotoPose::front, daysAgo(40));
    const Json result = assess();
    EXPECT_EQ(result["fat_loss_types"], Json::array({"waist"}));
    EXPECT_EQ(result["muscle_growth_types"], Json::array({"biceps"}));
    EXPECT_EQ(result["recomposition_detected"], true);
    EXPECT_EQ(result["days_since_last_photo"], 20);
    EXPECT_EQ(result["total_photos"], 2);
    EXPECT_EQ(result["has_comparison_potential"], true);
    EXPECT_EQ(result["areas_to_improve"], Json::array({"Log weight more consistently for better trend data",
                                                       "Take a new progress photo (last one was 20 days ago)",
                                                       "Add side and back pose photos for better comparison"}));
}

TEST_F(Measurements, ConsistencyScoreOverTheKindsOfData) {
    EXPECT_EQ(assess(), (Json{{"status", "success"},
                              {"has_data", false},
                              {"message", "No body data found. Start tracking weight, measurements, or photos to get "
                                          "a comprehensive body assessment."}}));
    for (int i = 0; i < 5; ++i) weighIn(80, daysAgo(6 - i));  // 3 of 3
    measure(T::waist, 90, 1);
    measure(T::waist, 89, 2);  // 1 of 2
    const Json result = assess();
    EXPECT_EQ(result["consistency_score"], "Excellent");  // 4 / 5
    EXPECT_EQ(result["areas_to_improve"],
              Json::array({"Log weight more consistently for better trend data",
                           "Take progress photos to visually track your transformation"}));
    body.photo(PhotoPose::front, daysAgo(30));  // 0 of 2: 4 / 7
    EXPECT_EQ(assess()["consistency_score"], "Fair");
}

TEST_F(Measurements, WeeklyRateNeedsSevenDays) {
    track({T::waist});
    measure(T::waist, 90, 6);
    measure(T::waist, 89, 0);
    EXPECT_FALSE(call("analyze_body_measurements")["measurements"][0].contains("weekly_rate"));
    body.measurementList.clear();
    measure(T::waist, 90, 7);
    measure(T::waist, 89, 0);
    EXPECT_EQ(call("analyze_body_measurements")["measurements"][0]["weekly_rate"], -1.0);
}

TEST_F(Measurements, OverviewCountsStableAndDecreasingTypes) {
    track({T::waist, T::chest, T::biceps}, {{QStringLiteral("waist"), 80}});
    measure(T::waist, 90, 10);
    measure(T::waist, 89.5, 1);  // -0.5: decreasing
    measure(T::chest, 100, 10);
    measure(T::chest, 100.4, 1);  // 0.4: stable
    const Json result = call("analyze_body_measurements", Json{{"focus", "overview"}});
    EXPECT_EQ(result["tracked_count"], 3);
    EXPECT_EQ(result["total_entries"], 4);
    EXPECT_EQ(result["types_increasing"], 0);
    EXPECT_EQ(result["types_decreasing"], 1);
    EXPECT_EQ(result["types_stable"], 1);
    ASSERT_EQ(result["measurements"].size(), 2u);
    EXPECT_EQ(result["measurements"][0],
              (Json{{"type", "waist"},
                    {"region", "core"},
                    {"current_value", 89.5},
                    {"first_recorded_value", 90.0},
                    {"total_change", -0.5},
                    {"days_tracked", 9},
                    {"entry_count", 2},
                    {"weekly_streak", 1},  // 9 days ago is before last week's window
                    {"unit", "cm"},
                    {"goal_value", 80},
                    {"distance_to_goal", -9.5},
                    {"weekly_rate", -0.39}}));
}

TEST_F(Measurements, RecompositionNeedsMoreThanHalfAUnit) {
    track({T::waist, T::biceps});
    EXPECT_EQ(call("analyze_body_measurements", Json{{"focus", "recomposition"}})["tracked_types"],
              Json::array({"waist", "biceps"}));
    measure(T::waist, 90, 10);
    measure(T::waist, 89.5, 1);
    measure(T::biceps, 35, 10);
    measure(T::biceps, 35.6, 1);
    EXPECT_EQ(call("analyze_body_measurements", Json{{"focus", "recomposition"}})["recomposition_status"],
              "muscle_growth_only");
    measure(T::waist, 89.4, 0);
    const Json result = call("analyze_body_measurements", Json{{"focus", "recomposition"}});
    EXPECT_EQ(result["recomposition_status"], "recomposition_detected");
    EXPECT_EQ(result["fat_loss_indicators"][0]["total_change"], -0.6);
}

TEST_F(Measurements, WeeklyStreak) {
    const auto streakOf = [&](std::initializer_list<double> ago) {
        std::vector<MeasurementEntry> entries;
        for (double days : ago) {
            MeasurementEntry entry = MeasurementEntry::create(T::waist, UnitSystem::metric, 90);
            entry.dateAdded = daysAgo(days);
            entries.push_back(entry);
        }
        return AnalyzeBodyMeasurementsTool::weeklyStreak(entries, time.now());
    };
    EXPECT_EQ(streakOf({8, 15, 22}), 3);  // none this week
    EXPECT_EQ(streakOf({1.0 / 24}), 1);   // this week only
    EXPECT_EQ(streakOf({15}), 0);         // nothing this week or last
    EXPECT_EQ(streakOf({}), 0);
}

TEST_F(Measurements, SpecificMeasurement) {
    track({T::waist});
    measure(T::chest, 100, 3);
    measure(T::chest, 101, 1);
    const Json chest = call("analyze_body_measurements", Json{{"focus", "specific_measurement"}, {"measurement_type", "chest"}});
    EXPECT_EQ(chest["has_data"], true);
    EXPECT_EQ(chest["measurement"]["recent_entries"],
              Json::array({Json{{"value", 101.0}, {"date", "2024-04-01"}}, Json{{"value", 100.0}, {"date", "2024-03-30"}}}));
    EXPECT_EQ(call("analyze_body_measurements", Json{{"focus", "specific_measurement"}}),
              errorOf("measurement_type is required when focus is \"specific_measurement\". Available types: waist"));
    EXPECT_EQ(call("analyze_body_measurements", Json{{"focus", "specific_measurement"}, {"measurement_type", "Chest"}}),
              errorOf(std::string("Unknown measurement type \"Chest\". Available types: ") + kTypes));
    EXPECT_EQ(call("analyze_body_measurements", Json{{"focus", "specific_measurement"}, {"measurement_type", "hips"}}),
              (Json{{"status", "success"},
                    {"focus", "specific_measurement"},
                    {"measurement_type", "hips"},
                    {"has_data", false},
                    {"message", "No entries found for hips."}}));
}

TEST_F(Measurements, WithoutBodyTrackingEachToolNamesIt) {
    withBody = false;
    for (const auto &[tool, prefix] : {std::pair{"log_measurement", "Failed to log measurement: "},
                                       std::pair{"analyze_body_measurements", "Failed to analyze body measurements: "},
                                       std::pair{"assess_body_composition", "Failed to assess body composition: "}}) {
        EXPECT_EQ(call(tool, Json{{"measurement_type", "waist"}, {"value", 80}}),
                  errorOf(std::string(prefix) + "the body tracking service is not available in this build"));
    }
}

}  // namespace measurement_tools_test

namespace progress_photos_test {

using namespace korvella;
using namespace korvella::test;
using measurement_tools_test::errorOf;

class ProgressPhotos : public CoachToolsTest {
protected:
    // Newest first, as the service holds them.
    void photo(PhotoPose pose, double daysAgo, std::optional<QString> notes = std::nullopt) {
        body.photo(pose, time.now().addSecs(qint64(-daysAgo * 86400)));
        body.photoList.back().notes = std::move(notes);
        std::stable_sort(body.photoList.begin(), body.photoList.end(),
                         [](const auto &a, const auto &b) { return a.dateTaken > b.dateTaken; });
    }
};

TEST_F(ProgressPhotos, StatisticsPerPose) {
    EXPECT_EQ(call("analyze_progress_photos")["has_photos"], false);
    photo(PhotoPose::front, 20, QString());  // an empty note counts
    photo(PhotoPose::side, 15);
    photo(PhotoPose::front, 10, QStringLiteral("leaner"));
    photo(PhotoPose::front, 0.5);
    EXPECT_EQ(call("analyze_progress_photos", Json{{"focus", "anything"}}),
              (Json{{"status", "success"},
                    {"has_photos", true},
                    {"total_photos", 4},
                    {"day_span", 19},
                    {"photos_last_30_days", 4},
                    {"photos_with_notes", 2},
                    {"oldest_photo_date", "2024-03-13"},
                    {"newest_photo_date", "2024-04-01"},
                    {"pose_breakdown", Json{{"front", 3}, {"side", 1}}},
                    {"pose_latest_dates", Json{{"front", "2024-04-01"}, {"side", "2024-03-18"}}},
                    {"pose_oldest_dates", Json{{"front", "2024-03-13"}, {"side", "2024-03-18"}}},
                    {"has_comparison_potential", true},
                    {"tip", "For AI visual analysis, call analyze_photo_visually with the desired pose and mode."}}));
    body.photoList.clear();
    photo(PhotoPose::front, 13);
    photo(PhotoPose::front, 0);
    EXPECT_EQ(call("analyze_progress_photos")["has_comparison_potential"], false);
    withBody = false;
    EXPECT_EQ(call("analyze_progress_photos"),
              errorOf("Failed to analyze progress photos: the body tracking service is not available in this build"));
}

}  // namespace progress_photos_test
