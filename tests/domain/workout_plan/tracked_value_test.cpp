#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/protocols/workout_item.h"
#include "core/json_parse.h"
#include "core/number_formatters.h"
#include "platform/device/device_locale_info.h"
#include "support/fake_record_texts.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

namespace tracked_value_test {

using namespace korvella;

namespace {
class TrackedValueTest : public ::testing::Test {
protected:
    void SetUp() override {
        time.install();
        DeviceLocaleInfo::setLocaleName(QStringLiteral("en_US"));
    }
    test::VirtualTime time{QDateTime(QDate(2024, 6, 1), QTime(10, 0, 0, 250), Qt::LocalTime)};
    test::FakeRecordTexts texts;
};

struct GuessCase {
    const char *name;
    const char *map;
    const MeasurementUnit *trackedUnit;
    double value;
    const char *unit;
};
void PrintTo(const GuessCase &c, std::ostream *os) { *os << c.name; }

const GuessCase kGuesses[] = {
    {"HeightInCm", R"({"value":180})", nullptr, 180, "cm"},
    {"LowerBoundIsHeight", R"({"value":150})", nullptr, 150, "cm"},
    {"UpperBoundIsHeight", R"({"value":220})", nullptr, 220, "cm"},
    {"AboveIsWeight", R"({"value":220.5})", nullptr, 220.5, "kg"},
    {"BelowIsWeight", R"({"value":80})", nullptr, 80, "kg"},
    {"TextValue", R"({"value":" 72.5 ","unit":"kg"})", nullptr, 72.5, "kg"},
    {"CapitalUnit", R"({"value":100,"unit":"LB"})", nullptr, 100, "lb"},
    {"PluralPounds", R"({"value":100,"unit":"lbs"})", nullptr, 100, "lb"},
    {"MixedCaseUnit", R"({"value":100,"unit":"Kg"})", nullptr, 100, "kg"},
    // The Kelvin sign lowers to a plain k: a non-ASCII symbol is lowered as
    // QString lowers it.
    {"KelvinSignUnit", R"({"value":100,"unit":"\u212Ag"})", nullptr, 100, "kg"},
    {"NotANumber", R"({"value":"heavy","unit":"lb"})", nullptr, 0, "lb"},
    {"UnknownUnitGuesses", R"({"value":5,"unit":"stone"})", nullptr, 5, "kg"},
    {"UnknownUnitWithTrackedUnit", R"({"value":5,"unit":"stone"})", &UnitMeters::instance(), 0, "m"},
    {"KnownUnitBeatsTrackedUnit", R"({"value":5,"unit":"mi"})", &UnitMeters::instance(), 5, "mi"},
    {"Percentage", R"({"value":18.5,"unit":"%"})", nullptr, 18.5, "%"},
    {"NoMap", "null", nullptr, 0, "kg"},
    {"WrongKinds", R"({"value":[1],"unit":3})", nullptr, 0, "kg"},
};
class TrackedValueGuess : public TrackedValueTest, public ::testing::WithParamInterface<GuessCase> {};
}  // namespace

TEST_P(TrackedValueGuess, ReadsValueAndUnit) {
    const auto &c = GetParam();
    const TrackedValue v(Json::parse(c.map), c.trackedUnit);
    ASSERT_TRUE(v.measurement);
    EXPECT_EQ(v.measurement->value, c.value);
    EXPECT_EQ(v.measurement->unit().storedSymbol(), c.unit);
    EXPECT_EQ(v.dateAdded, time.now());
}
INSTANTIATE_TEST_SUITE_P(Table, TrackedValueGuess, ::testing::ValuesIn(kGuesses),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TrackedValueTest, MapRoundTripsWithTheValueAsAReal) {
    const TrackedValue v(Json::parse(R"({"value":"72","unit":"kg","date_added":"2024-01-02 03:04:05 "})"));
    EXPECT_EQ(v.dateAdded, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::LocalTime));
    EXPECT_EQ(v.dictionaryObject().dump(), R"({"value":72.0,"unit":"kg","date_added":"2024-01-02 03:04:05 "})");
    const TrackedValue unparsable(Json::parse(R"({"value":1,"unit":"kg","date_added":"yesterday"})"));
    EXPECT_EQ(unparsable.dateAdded, time.now());
}

TEST_F(TrackedValueTest, CopyCutsTheDateToTheSecond) {
    const auto v = TrackedValue::fromValueAndUnit(80, UnitKilograms::instance());
    const auto copy = v->copyObject();
    EXPECT_NE(copy, v);
    EXPECT_FALSE(*copy == *v);  // 250 ms lost
    EXPECT_EQ(copy->measurement, v->measurement);
    time.setNow(QDateTime(QDate(2024, 6, 1), QTime(10, 0, 0), Qt::LocalTime));
    const auto whole = TrackedValue::fromValueAndUnit(80, UnitKilograms::instance());
    EXPECT_EQ(*whole->copyObject(), *whole);
    EXPECT_EQ(whole->copyObject()->hashCode(), whole->hashCode());
}

TEST_F(TrackedValueTest, ShowsItselfInTheUserUnits) {
    const TrackedValue weight(70, UnitKilograms::instance());
    EXPECT_EQ(weight.returnString(UnitSystem::metric), QStringLiteral("70 kg"));
    EXPECT_EQ(weight.returnString(UnitSystem::imperial), QStringLiteral("154.3 lb"));
    const TrackedValue height(180, UnitCentimeters::instance());
    EXPECT_EQ(height.returnString(UnitSystem::metric), QStringLiteral("180 cm"));
    EXPECT_EQ(height.returnString(UnitSystem::imperial), QStringLiteral("5 ft 11 in"));
    EXPECT_NEAR(*height.returnValue(UnitSystem::imperial), 70.866, 5e-4);
    const TrackedValue fat(18.5, UnitPercentage::instance());
    EXPECT_EQ(fat.returnValue(UnitSystem::metric), std::nullopt);
    EXPECT_EQ(fat.returnString(UnitSystem::imperial), std::nullopt);
}

struct SharingCase {
    const char *name;
    const char *second;  // read after kFirst in the same scope
    bool shared;
};
void PrintTo(const SharingCase &c, std::ostream *os) { *os << c.name; }

const char *const kFirst = R"({"value":60.0,"unit":"kg","date_added":"2024-05-01 09:00:00 "})";
const SharingCase kSharing[] = {
    {"SameText", kFirst, true},
    {"SameValueWrittenAsInteger", R"({"value":60,"unit":"kg","date_added":"2024-05-01 09:00:00 "})", true},
    {"OtherAmount", R"({"value":60.5,"unit":"kg","date_added":"2024-05-01 09:00:00 "})", false},
    {"OtherUnit", R"({"value":60.0,"unit":"lb","date_added":"2024-05-01 09:00:00 "})", false},
    {"OtherDate", R"({"value":60.0,"unit":"kg","date_added":"2024-05-01 09:00:01 "})", false},
    {"DatedByTheClock", R"({"value":60.0,"unit":"kg"})", false},
};
class TrackedValueSharingTable : public TrackedValueTest, public ::testing::WithParamInterface<SharingCase> {};

TEST_P(TrackedValueSharingTable, SharesOnlyWhatWritesTheSame) {
    const auto &c = GetParam();
    const TrackedValueSharing scope;
    const TrackedValuePtr first = TrackedValue::createShared(Json::parse(kFirst));
    const TrackedValuePtr second = TrackedValue::createShared(Json::parse(c.second));
    EXPECT_EQ(first == second, c.shared);
    EXPECT_EQ(second->dictionaryObject().dump(), TrackedValue(Json::parse(c.second)).dictionaryObject().dump());
}
INSTANTIATE_TEST_SUITE_P(Table, TrackedValueSharingTable, ::testing::ValuesIn(kSharing),
                         [](const auto &info) { return std::string(info.param.name); });

// Values without a stored date, read under one reading of the clock, write
// the same text and are shared; under another reading they are not.
TEST_F(TrackedValueTest, ValuesDatedByOneReadingOfTheClockAreShared) {
    const TrackedValueSharing scope;
    const Json undated = Json::parse(R"({"value":60.0,"unit":"kg"})");
    TrackedValuePtr first, second;
    {
        const NowScope reading;
        first = TrackedValue::createShared(undated);
        second = TrackedValue::createShared(undated);
    }
    EXPECT_EQ(first, second);
    time.advance(std::chrono::seconds(1));
    const TrackedValuePtr later = TrackedValue::createShared(undated);
    EXPECT_NE(later, first);
    EXPECT_NE(later->dictionaryObject()["date_added"], first->dictionaryObject()["date_added"]);
}

TEST_F(TrackedValueTest, SharingNeedsAnOpenScopeAndNestedScopesShareTheOutermostValues) {
    const Json map = Json::parse(kFirst);
    EXPECT_NE(TrackedValue::createShared(map), TrackedValue::createShared(map));
    // Zero and minus zero are written differently.
    const TrackedValueSharing outer;
    const TrackedValuePtr zero = TrackedValue::createShared(Json::parse(R"({"value":0.0,"date_added":"2024-05-01 09:00:00 "})"));
    const TrackedValuePtr minusZero =
        TrackedValue::createShared(Json::parse(R"({"value":-0.0,"date_added":"2024-05-01 09:00:00 "})"));
    EXPECT_NE(zero, minusZero);
    const TrackedValuePtr first = TrackedValue::createShared(map);
    {
        const TrackedValueSharing inner;
        EXPECT_EQ(TrackedValue::createShared(map), first);
    }
    EXPECT_EQ(TrackedValue::createShared(map), first);
}

// A loaded log's sets hold one object for a repeated planned or logged
// value; a set edited afterwards changes its own values only.
TEST_F(TrackedValueTest, LoadedLogSharesRepeatedValuesAndEditsEachSetAlone) {
    const Json planned = Json::parse(kFirst);
    const Json logged = Json::parse(R"({"value":62.5,"unit":"kg","date_added":"2024-05-01 09:10:00 "})");
    Json sets = Json::array();
    for (int i = 0; i < 3; ++i) {
        sets.push_back(Json{{"planned_tracked_value", planned}, {"planned_tracked_elevation", planned},
                            {"actual_tracked_value", logged}, {"set_logged", true}});
    }
    const Json map{{"workout_item", Json{{"exercise_id", "bench"}, {"working_sets", sets}}},
                   {"time_stamp", "2024-05-01 09:30:00 "}};
    const AdvancedExerciseLogItem log(nullptr, map, QStringLiteral("log-1"));
    const auto read = log.workoutItem->returnSequentialSets();
    ASSERT_EQ(read.size(), 3u);
    for (const auto &set : read) {
        EXPECT_EQ(set->planned().trackedValue, read[0]->planned().trackedValue);
        EXPECT_EQ(set->planned().elevation, read[0]->planned().trackedValue);
        EXPECT_EQ(set->actualTrackedValue, read[0]->actualTrackedValue);
        EXPECT_NE(set->trackedValue, set->planned().trackedValue);  // the template value is the set's own
    }
    EXPECT_EQ(AdvancedExerciseLogItem(nullptr, parseJson(log.storedText()).value(), QStringLiteral("log-1")).storedText(),
              log.storedText());

    // Set up again and typed into: the first set's planned and logged values
    // follow its template value; the others keep the values they were read with.
    read[0]->setUpForTracking();
    read[0]->applyEntry(SetUnits::of(UnitSystem::metric), SetEntryValue{.number = 80.0}, SetFieldType::weight);
    EXPECT_EQ(read[0]->planned().trackedValue->measurement->value, 80.0);
    EXPECT_EQ(read[0]->actualTrackedValue->measurement->value, 80.0);
    for (std::size_t i = 1; i < read.size(); ++i) {
        EXPECT_EQ(read[i]->planned().trackedValue->dictionaryObject(), planned) << i;
        EXPECT_EQ(read[i]->actualTrackedValue->dictionaryObject(), logged) << i;
    }
}

// A read set's template weight and elevation share one heap block, yet each
// is its own object: one edited in place leaves the other, and either lives
// on after the set and the other are gone.
TEST_F(TrackedValueTest, ASetsTemplateValuesAreSeparateObjects) {
    auto set = ExerciseStandardSet::create(
        Json::parse(R"({"tracked_value":{"value":80,"unit":"kg","date_added":"2024-05-01 09:00:00 "},)"
                    R"("elevation":{"value":3,"unit":"m","date_added":"2024-05-01 09:00:00 "}})"));
    TrackedValuePtr weight = set->trackedValue;
    const TrackedValuePtr elevation = set->elevation;
    ASSERT_NE(weight, elevation);
    weight->measurement->value = 90;
    EXPECT_EQ(elevation->measurement->value, 3);
    EXPECT_EQ(set->dictionaryObject()["tracked_value"]["value"], 90.0);
    set.reset();
    weight.reset();
    EXPECT_EQ(elevation->dictionaryObject().dump(), R"({"value":3.0,"unit":"m","date_added":"2024-05-01 09:00:00 "})");
}

}  // namespace tracked_value_test
