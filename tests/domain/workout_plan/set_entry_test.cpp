#include "core/korvella_logger.h"
#include "domain/record_error_reports.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/record_fixtures.h"
#include "core/number_formatters.h"
#include "platform/device/device_locale_info.h"
#include "support/fake_record_texts.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

namespace set_entry_test {

using namespace korvella;

namespace {
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime);
constexpr const char *kNowText = "2024-03-05 14:07:09 ";

class SetEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        time.install();
        DeviceLocaleInfo::setLocaleName(QStringLiteral("en_US"));
    }
    test::VirtualTime time{kNow};
    test::FakeRecordTexts texts;
};

struct UpdateCase {
    const char *name;
    const char *start;
    SetFieldType type;
    const char *entry;
    UnitSystem system;
    const char *expected;              // entries of the massive form after the edit
    std::vector<const char *> absent;  // keys the massive form must not have
};
void PrintTo(const UpdateCase &c, std::ostream *os) { *os << c.name; }

const std::string kLb80 = R"({"tracked_value":{"value":80,"unit":"lb","date_added":"2024-01-01 00:00:00 "}})";

const UpdateCase kUpdates[] = {
    {"Reps", "{}", SetFieldType::reps, "12", UnitSystem::metric, R"({"reps":12,"actual_tracked_reps":12})", {}},
    {"RepsEmptyIsZero", R"({"reps":5})", SetFieldType::reps, "  ", UnitSystem::metric,
     R"({"reps":0,"actual_tracked_reps":0})", {}},
    {"RepsTruncate", "{}", SetFieldType::reps, "7.9", UnitSystem::metric, R"({"reps":7})", {}},
    {"RepsNotANumber", R"({"reps":5})", SetFieldType::reps, "many", UnitSystem::metric, R"({"reps":5})",
     {"actual_tracked_reps"}},
    {"WeightReplacesUnit", kLb80.c_str(), SetFieldType::weight, "82.5", UnitSystem::metric,
     R"({"tracked_value":{"value":82.5,"unit":"kg","date_added":"2024-01-01 00:00:00 "},
         "actual_tracked_value":{"value":82.5,"unit":"kg","date_added":"2024-03-05 14:07:09 "}})",
     {}},
    {"WeightUnreadableRenewsActual", kLb80.c_str(), SetFieldType::weight, "heavy", UnitSystem::metric,
     R"({"tracked_value":{"value":80.0,"unit":"lb"},
         "actual_tracked_value":{"value":80.0,"unit":"lb","date_added":"2024-03-05 14:07:09 "}})",
     {}},
    {"SwimmingImperialYards", "{}", SetFieldType::swimming_distance, "25", UnitSystem::imperial,
     R"({"tracked_value":{"value":25.0,"unit":"yd"}})", {}},
    {"LongDistanceMetric", "{}", SetFieldType::long_distance, "5.25", UnitSystem::metric,
     R"({"tracked_value":{"value":5.25,"unit":"km"}})", {}},
    {"TimeColonIsIgnored", R"({"exercise_time":30})", SetFieldType::time, "1:30", UnitSystem::metric,
     R"({"exercise_time":30})", {"actual_exercise_time"}},
    {"TimeSeconds", "{}", SetFieldType::time, "90", UnitSystem::metric,
     R"({"exercise_time":90,"actual_exercise_time":90})", {}},
    {"RestEmptyIsZero", "{}", SetFieldType::rest_time, "", UnitSystem::metric,
     R"({"rest_time":0,"actual_tracked_rest_time":0})", {}},
    {"Floors", "{}", SetFieldType::floors, "3.5", UnitSystem::metric,
     R"({"floors":3.5,"actual_tracked_floors":3.5})", {}},
    {"Steps", "{}", SetFieldType::steps, "1200", UnitSystem::metric, R"({"steps":1200})", {}},
    {"ElevationKeepsItsUnit", R"({"elevation":{"value":3,"unit":"m"}})", SetFieldType::elevation, "12.5",
     UnitSystem::imperial, R"({"elevation":{"value":12.5,"unit":"m"},"actual_tracked_elevation":{"value":12.5}})", {}},
    {"Incline", "{}", SetFieldType::incline, "4.5", UnitSystem::metric,
     R"({"incline":4.5,"actual_tracked_incline":4.5})", {}},
    {"BandEmptyIsMedium", R"({"resistance_band_strength":"heavy"})", SetFieldType::resistance_band_strength, "",
     UnitSystem::metric, R"({"resistance_band_strength":"medium"})", {}},
    {"BandIndexZero", "{}", SetFieldType::resistance_band_strength, "0", UnitSystem::metric,
     R"({"resistance_band_strength":"x_light","actual_tracked_resistance_band_strength":"x_light"})", {}},
    {"BandIndexFive", "{}", SetFieldType::resistance_band_strength, " 5 ", UnitSystem::metric,
     R"({"resistance_band_strength":"x_x_heavy"})", {}},
    {"BandIndexOutOfRange", "{}", SetFieldType::resistance_band_strength, "6", UnitSystem::metric,
     R"({"resistance_band_strength":"medium"})", {}},
    {"BandHyphenated", "{}", SetFieldType::resistance_band_strength, "X-Heavy", UnitSystem::metric,
     R"({"resistance_band_strength":"x_heavy"})", {}},
    {"BandSpaced", "{}", SetFieldType::resistance_band_strength, "x x heavy", UnitSystem::metric,
     R"({"resistance_band_strength":"x_x_heavy"})", {}},
    {"BandLabel", "{}", SetFieldType::resistance_band_strength, "XX Heavy", UnitSystem::metric,
     R"({"resistance_band_strength":"x_x_heavy"})", {}},
    {"BandUnknownWord", R"({"resistance_band_strength":"light"})", SetFieldType::resistance_band_strength,
     "enormous", UnitSystem::metric, R"({"resistance_band_strength":"medium"})", {}},
};
class SetUpdate : public SetEntryTest, public ::testing::WithParamInterface<UpdateCase> {};

struct EntryCase {
    const char *name;
    const char *map;
    SetFieldType type;
    UnitSystem system;
    EntryOptions options;
    const char *expected;
    bool superSetSet = false;
    bool lastInRound = false;
};
void PrintTo(const EntryCase &c, std::ostream *os) { *os << c.name; }

const EntryCase kEntries[] = {
    {"ZeroWeightIsEmpty", "{}", SetFieldType::weight, UnitSystem::metric, {}, ""},
    {"ZeroWeightShowsInDisplay", "{}", SetFieldType::weight, UnitSystem::metric, {.displayMode = true}, "0"},
    {"ZeroWeightWithUnit", "{}", SetFieldType::weight, UnitSystem::metric,
     {.displayMode = true, .withUnit = true}, "0 kg"},
    {"ZeroAddedWeightStaysEmpty", "{}", SetFieldType::added_weight, UnitSystem::metric, {.displayMode = true}, ""},
    {"WeightInPounds", R"({"tracked_value":{"value":100,"unit":"kg"}})", SetFieldType::weight, UnitSystem::imperial,
     {}, "220.46"},
    {"ActualWeightWins", R"({"tracked_value":{"value":100,"unit":"kg"},"actual_tracked_value":{"value":90,"unit":"kg"}})",
     SetFieldType::weight, UnitSystem::metric, {.withUnit = true}, "90 kg"},
    {"ZeroDistanceInDisplay", "{}", SetFieldType::short_distance, UnitSystem::metric, {.displayMode = true}, "0"},
    {"MilesFromKilometres", R"({"tracked_value":{"value":1.60934,"unit":"km"}})", SetFieldType::long_distance,
     UnitSystem::imperial, {}, "1"},
    {"SwimmingYards", R"({"tracked_value":{"value":25,"unit":"yd"}})", SetFieldType::swimming_distance,
     UnitSystem::imperial, {}, "25"},
    {"ZeroReps", "{}", SetFieldType::reps, UnitSystem::metric, {}, "0"},
    {"OneRepWord", R"({"reps":1})", SetFieldType::reps, UnitSystem::metric, {.withUnit = true}, "1 rep"},
    {"RepsWord", R"({"reps":8,"actual_tracked_reps":9})", SetFieldType::reps, UnitSystem::metric,
     {.withUnit = true}, "9 reps"},
    {"TimeRaw", R"({"exercise_time":90})", SetFieldType::time, UnitSystem::metric, {.rawValues = true}, "90"},
    {"TimeText", R"({"exercise_time":90})", SetFieldType::time, UnitSystem::metric, {}, "1m 30s"},
    {"ZeroTimeEmpty", "{}", SetFieldType::time, UnitSystem::metric, {}, ""},
    {"ZeroTimeWithUnit", "{}", SetFieldType::time, UnitSystem::metric, {.withUnit = true}, "0s"},
    {"FloorsBelowOneEmpty", R"({"floors":0.5})", SetFieldType::floors, UnitSystem::metric, {.withUnit = true}, ""},
    {"FloorsWord", R"({"floors":2})", SetFieldType::floors, UnitSystem::metric, {.withUnit = true}, "2 floors"},
    {"LapsWord", R"({"laps":1})", SetFieldType::laps, UnitSystem::metric, {.withUnit = true}, "1 lap"},
    {"StepsWord", R"({"steps":1200})", SetFieldType::steps, UnitSystem::metric, {.withUnit = true}, "1200 steps"},
    {"ElevationHasNoUnit", R"({"elevation":{"value":12.5,"unit":"m"}})", SetFieldType::elevation,
     UnitSystem::imperial, {.withUnit = true}, "12.5"},
    {"ZeroResistanceEmpty", "{}", SetFieldType::resistance, UnitSystem::metric, {}, ""},
    {"BandRawIndex", "{}", SetFieldType::resistance_band_strength, UnitSystem::metric, {.rawValues = true}, "2"},
    {"BandLabelCapitalised", R"({"resistance_band_strength":"x_heavy"})", SetFieldType::resistance_band_strength,
     UnitSystem::metric, {}, "X heavy"},
    {"RestOfLastSupersetMember", R"({"rest_time":60})", SetFieldType::rest_time, UnitSystem::metric, {}, "1m",
     true, true},
    {"RestInsideSupersetRound", R"({"rest_time":60})", SetFieldType::rest_time, UnitSystem::metric, {},
     "0s (Superset)", true, false},
    {"RestRaw", R"({"rest_time":75})", SetFieldType::rest_time, UnitSystem::metric, {.rawValues = true}, "75"},
};
class SetEntryText : public SetEntryTest, public ::testing::WithParamInterface<EntryCase> {};
}  // namespace

TEST_P(SetUpdate, WritesTemplateAndActualValues) {
    const auto &c = GetParam();
    ExerciseStandardSet set(Json::parse(c.start));
    set.updateSet(SetUnits::of(c.system), QString::fromUtf8(c.entry), setFieldNumberFormatter(c.type), c.type);
    const Json written = set.massiveDictionaryObject();
    EXPECT_TRUE(test::containsMap(written, Json::parse(c.expected)));
    for (const char *key : c.absent) EXPECT_FALSE(written.contains(key)) << key;
}
INSTANTIATE_TEST_SUITE_P(Table, SetUpdate, ::testing::ValuesIn(kUpdates),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(SetEntryText, ShowsTheField) {
    const auto &c = GetParam();
    ExerciseStandardSet set(Json::parse(c.map));
    set.isSuperSetSet = c.superSetSet;
    set.isLastInSuperSetRound = c.lastInRound;
    EXPECT_EQ(set.returnEntry(SetUnits::of(c.system), setFieldNumberFormatter(c.type), c.type, c.options),
              QString::fromUtf8(c.expected));
}
INSTANTIATE_TEST_SUITE_P(Table, SetEntryText, ::testing::ValuesIn(kEntries),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SetEntryTest, WeightEditKeepsTheActualValueApartFromTheTemplate) {
    ExerciseStandardSet set(Json::parse(kLb80));
    set.updateSet(SetUnits::of(UnitSystem::metric), QStringLiteral("82.5"), decimalNumberFormatter(),
                  SetFieldType::weight);
    ASSERT_TRUE(set.actualTrackedValue);
    EXPECT_NE(set.actualTrackedValue, set.trackedValue);
    EXPECT_EQ(set.actualTrackedValue->dateAdded, kNow);
}

TEST_F(SetEntryTest, WatchEditAppliesFieldsAndDropSets) {
    auto set = ExerciseStandardSet::create(test::loadFixture("set_stored.json"));
    int notified = 0, dropNotified = 0;
    set->addListener([&](const auto &) { ++notified; });
    set->dropSets[0]->addListener([&](const auto &) { ++dropNotified; });
    const qint64 loggedAt = QDateTime(QDate(2024, 3, 5), QTime(14, 30), Qt::LocalTime).toMSecsSinceEpoch();
    const WorkoutExercise exercise(nullptr, Json{{"exercise_name", "Bench"}});
    Json payload = set->watchObject(exercise, {SetFieldType::weight, SetFieldType::reps,
                                                             SetFieldType::time, SetFieldType::resistance_band_strength},
                                    UnitSystem::metric);
    payload["setLogged"] = true;
    payload["timeStamp"] = loggedAt;
    payload["setFields"][1]["value"] = "85";
    payload["setFields"][2]["value"] = "9";
    payload["setFields"][3]["raw_exercise_time"] = 75;
    payload["setFields"][4]["raw_resistance_band_value"] = "x_heavy";
    payload["dropSets"][0]["setFields"][2]["value"] = "4";
    payload["dropSets"][0]["setLogged"] = true;
    set->updateFromWatchObject(UnitSystem::metric, payload);
    EXPECT_TRUE(set->setLogged);
    EXPECT_EQ(set->timeStamp, QDateTime::fromMSecsSinceEpoch(loggedAt));
    EXPECT_EQ(set->trackedValue->measurement->value, 85);
    EXPECT_EQ(set->reps, 9);
    EXPECT_EQ(set->actualExerciseTime, 75);
    EXPECT_EQ(set->actualExtras().resistanceBandStrength, ResistanceBandStrength::x_heavy);
    EXPECT_EQ(set->dropSets[0]->reps, 4);
    EXPECT_TRUE(set->dropSets[0]->setLogged);
    EXPECT_EQ(notified, 5);  // one per field, then the set
    EXPECT_EQ(dropNotified, 6);  // its four fields, its own update, then from the parent
}

TEST_F(SetEntryTest, WatchEditWithOnlyTheSetNumberChangesNoField) {
    ExerciseStandardSet set(Json::parse(R"({"reps":5})"));
    int notified = 0;
    set.addListener([&](const auto &) { ++notified; });
    set.updateFromWatchObject(UnitSystem::metric,
                              Json::parse(R"({"setLogged":true,"timeStamp":0,"setFields":[{"title":"Set"}]})"));
    EXPECT_TRUE(set.setLogged);
    EXPECT_FALSE(set.timeStamp);  // 1970 is before any real log
    EXPECT_EQ(set.reps, 5);
    EXPECT_EQ(notified, 0);
}

TEST_F(SetEntryTest, MalformedWatchEditIsLoggedAndReported) {
    QStringList logged, reported;
    KorvellaLogger::setSink([&](const LogEntry &e) { logged << e.message; });
    setNonFatalErrorHandler([&](const QString &reason, const QString &) { reported << reason; });
    ExerciseStandardSet set(Json::parse(R"({"reps":5})"));
    set.updateFromWatchObject(UnitSystem::metric, Json::parse(R"({"setLogged":true,"setFields":3})"));
    KorvellaLogger::setSink(nullptr);
    setNonFatalErrorHandler(nullptr);
    EXPECT_FALSE(set.setLogged);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].startsWith(QStringLiteral("updateFromWatchObject failed: ")));
    EXPECT_EQ(reported, QStringList{QStringLiteral("updateFromWatchObject malformed payload")});
}

}  // namespace set_entry_test
