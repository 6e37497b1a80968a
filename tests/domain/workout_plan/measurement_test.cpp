#include "domain/workout_plan/exercise_set/measurement.h"
#include "core/number_formatters.h"
#include "platform/device/device_locale_info.h"
#include "support/fake_record_texts.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace measurement_test {

using namespace korvella;

namespace {
struct ConversionCase {
    const char *name;
    double value;
    const MeasurementUnit *from;
    const MeasurementUnit *to;
    double expected;
};
void PrintTo(const ConversionCase &c, std::ostream *os) { *os << c.name; }

const ConversionCase kConversions[] = {
    {"KgToLb", 100, &UnitKilograms::instance(), &UnitPounds::instance(), 220.46226218487757},
    {"LbToKg", 154.32, &UnitPounds::instance(), &UnitKilograms::instance(), 69.9983745384},
    {"MileIsExactly160934Cm", 1, &UnitMiles::instance(), &UnitKilometers::instance(), 1.60934},
    {"MileToCm", 1, &UnitMiles::instance(), &UnitCentimeters::instance(), 160934},
    {"FeetToInches", 1, &UnitFeet::instance(), &UnitInches::instance(), 12},
    {"YardsToMeters", 25, &UnitYards::instance(), &UnitMeters::instance(), 22.86},
    {"OuncesToGrams", 1, &UnitOunces::instance(), &UnitGrams::instance(), 28.349523125},
    {"KcalToKcal", 250, &UnitKilocalories::instance(), &UnitKilocalories::instance(), 250},
    {"MassToLengthIsRefused", 10, &UnitKilograms::instance(), &UnitCentimeters::instance(), 10},
    {"PercentToMassIsRefused", 18.5, &UnitPercentage::instance(), &UnitKilograms::instance(), 18.5},
};

class Conversion : public ::testing::TestWithParam<ConversionCase> {};
}  // namespace

TEST_P(Conversion, FollowsTheRatios) {
    const auto &c = GetParam();
    const Measurement m(c.value, *c.from);
    const Measurement out = m.converted(*c.to);
    EXPECT_NEAR(out.value, c.expected, 1e-9);
    EXPECT_EQ(out.unit().type(), c.from->type() == c.to->type() ? c.to->type() : c.from->type());
    EXPECT_EQ(m.value, c.value);  // the receiver is untouched
}
INSTANTIATE_TEST_SUITE_P(Table, Conversion, ::testing::ValuesIn(kConversions),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Measurement, ArithmeticIsValueTimesOwnRatioOverTarget) {
    // 100 * 1000 / 453.59237 in that order, not 100 * (1000 / 453.59237).
    EXPECT_EQ(Measurement(100, UnitKilograms::instance()).converted(UnitPounds::instance()).value,
              100.0 * 1000.0 / 453.59237);
    Measurement m(10, UnitKilograms::instance());
    m.convert(UnitCentimeters::instance());
    EXPECT_EQ(m, Measurement(10, UnitKilograms::instance()));
    m.convert(UnitGrams::instance());
    EXPECT_EQ(m, Measurement(10000, UnitGrams::instance()));
}

TEST(Measurement, TextsInTheUnitsOfTheKind) {
    test::FakeRecordTexts texts;
    DeviceLocaleInfo::setLocaleName(QStringLiteral("en_US"));
    EXPECT_EQ(Measurement(100, UnitKilograms::instance()).toLbString(), QStringLiteral("220.5 lb"));
    EXPECT_EQ(Measurement(154.32, UnitPounds::instance()).toKgString(), QStringLiteral("70 kg"));
    EXPECT_EQ(Measurement(170, UnitCentimeters::instance()).feetAndInchesString(), QStringLiteral("5 ft 7 in"));
    EXPECT_EQ(Measurement(182.88, UnitCentimeters::instance()).feetAndInchesString(), QStringLiteral("6 ft 0 in"));
    EXPECT_EQ(Measurement(1.8, UnitMeters::instance()).toCmString(), QStringLiteral("180 cm"));
    EXPECT_EQ(Measurement(82.5, UnitKilograms::instance()).returnString(decimalNumberFormatter()),
              QStringLiteral("82.5 kg"));
    EXPECT_EQ(Measurement(170, UnitCentimeters::instance()).toKgString(), std::nullopt);
    EXPECT_EQ(Measurement(80, UnitKilograms::instance()).toCmValue(), std::nullopt);
    EXPECT_EQ(Measurement(170, UnitCentimeters::instance()).toKgValue(), std::nullopt);
    EXPECT_EQ(Measurement(80, UnitKilograms::instance()).feetAndInchesString(), std::nullopt);
}

TEST(Measurement, EqualityOfUnitsAndValues) {
    EXPECT_EQ(UnitKilograms::instance(), UnitKilograms::instance());
    EXPECT_EQ(UnitKilograms::instance().hashCode(), UnitKilograms::instance().hashCode());
    EXPECT_FALSE(UnitKilograms::instance() == UnitPounds::instance());
    const Measurement zero(0.0, UnitKilograms::instance()), negativeZero(-0.0, UnitKilograms::instance());
    EXPECT_EQ(zero, negativeZero);
    EXPECT_EQ(zero.hashCode(), negativeZero.hashCode());
    const Measurement nan(std::numeric_limits<double>::quiet_NaN(), UnitKilograms::instance());
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(Measurement(1, UnitMeters::instance()) == Measurement(100, UnitCentimeters::instance()));
}

TEST(ReturnUnit, KnowsTheStoredSymbolsExactly) {
    EXPECT_EQ(returnUnit("lb"), &UnitPounds::instance());
    EXPECT_EQ(returnUnit("lbs"), &UnitPounds::instance());
    EXPECT_EQ(returnUnit("%"), &UnitPercentage::instance());
    EXPECT_EQ(returnUnit("mi"), &UnitMiles::instance());
    EXPECT_EQ(returnUnit("KG"), nullptr);
    EXPECT_EQ(returnUnit(""), nullptr);
    for (const char *s : {"cm", "m", "km", "mi", "ft", "yd", "in", "g", "kg", "oz", "lb", "kcal", "%"}) {
        ASSERT_NE(returnUnit(s), nullptr) << s;
        EXPECT_EQ(returnUnit(s)->storedSymbol(), s);
    }
}

// The absent unit marks "none": it must read, compare and reset as
// std::optional<Measurement> did.
TEST(OptionalMeasurement, BehavesAsAnOptional) {
    const Measurement fiveKg(5, UnitKilograms::instance());
    OptionalMeasurement none;
    OptionalMeasurement some = fiveKg;
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.has_value());
    EXPECT_TRUE(none == OptionalMeasurement(std::nullopt));
    EXPECT_FALSE(none == fiveKg);
    ASSERT_TRUE(some);
    EXPECT_TRUE(some == fiveKg);
    EXPECT_FALSE(some == none);
    EXPECT_FALSE(some == OptionalMeasurement(Measurement(5, UnitPounds::instance())));
    some->value = 7;
    EXPECT_EQ((*some).value, 7);
    some.reset();
    EXPECT_TRUE(some == none);
    some.emplace(0, UnitCentimeters::instance());
    ASSERT_TRUE(some);
    EXPECT_EQ(&some->unit(), &UnitCentimeters::instance());
    EXPECT_FALSE(some == none);
}

}  // namespace measurement_test
