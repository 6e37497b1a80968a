#include "app/models/workout_plan/exercise_set/tracked_value.h"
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

}  // namespace tracked_value_test
