#include "domain/helperfunctions.h"
#include "domain/user/equipment_weight_ranges.h"
#include "domain/user/user_body_metrics.h"
#include "core/constants.h"
#include "support/locale_scopes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace helperfunctions_test {

using namespace korvella;
using korvella::test::AppLocaleScope;
using korvella::test::DeviceLocaleScope;
using korvella::test::inLocale;
using K = WorkoutKeyboardEntryType;

namespace {

enum class Key { plus, minus };

struct StepCase {
    const char *name;
    Key key;
    const char *text;  // as en_US writes it
    K entry;
    UnitSystem units;
    double step;
    const char *result;  // as en_US writes it
};
void PrintTo(const StepCase &c, std::ostream *os) { *os << c.name; }

const StepCase kSteps[] = {
    {"EmptyIntegerPlus", Key::plus, "", K::integer, UnitSystem::metric, 1, "1"},
    {"IntegerPlus", Key::plus, "7", K::integer, UnitSystem::metric, 1, "8"},
    {"IntegerMinus", Key::minus, "2", K::integer, UnitSystem::metric, 1, "1"},
    {"IntegerMinusStopsAtOne", Key::minus, "1", K::integer, UnitSystem::metric, 1, "1"},
    {"IntegerFromDecimalTextRounds", Key::plus, "2.5", K::integer, UnitSystem::metric, 1, "4"},
    {"RestTimeCountsAsInteger", Key::plus, "59", K::restTime, UnitSystem::metric, 15, "60"},
    {"BandStrengthCountsAsInteger", Key::minus, "3", K::resistance_band_strength, UnitSystem::metric, 1, "2"},
    {"DecimalPlusStep", Key::plus, "20", K::decimal, UnitSystem::metric, 2.5, "22.5"},
    {"DecimalMinusStep", Key::minus, "22.5", K::decimal, UnitSystem::metric, 2.5, "20"},
    {"DecimalMinusNotBelowStep", Key::minus, "2.5", K::decimal, UnitSystem::metric, 2.5, "2.5"},
    {"BarbellPlusStep", Key::plus, "60", K::barbell_weight, UnitSystem::imperial, 5, "65"},
    {"UnreadableTextIsZero", Key::plus, "abc", K::decimal, UnitSystem::metric, 2.5, "2.5"},
    {"UnreadableTextMinusStaysZero", Key::minus, "abc", K::integer, UnitSystem::metric, 1, "0"},
    {"EmptyTextMinusIsZero", Key::minus, "", K::decimal, UnitSystem::metric, 2.5, "0"},
    {"DumbbellKgPlusFromMember", Key::plus, "12.5", K::dumbbell_weight, UnitSystem::metric, 0, "14"},
    {"DumbbellKgPlusFromOffRange", Key::plus, "13", K::dumbbell_weight, UnitSystem::metric, 0, "14"},
    {"DumbbellKgMinusFromOffRange", Key::minus, "13", K::dumbbell_weight, UnitSystem::metric, 0, "12.5"},
    {"DumbbellKgTopStays", Key::plus, "50", K::dumbbell_weight, UnitSystem::metric, 0, "50"},
    {"DumbbellKgBottomStays", Key::minus, "1", K::dumbbell_weight, UnitSystem::metric, 0, "1"},
    {"DumbbellKgAboveTopStays", Key::plus, "55", K::dumbbell_weight, UnitSystem::metric, 0, "55"},
    {"DumbbellLbPlus", Key::plus, "50", K::dumbbell_weight, UnitSystem::imperial, 0, "52.5"},
    {"KettlebellKgPlus", Key::plus, "16", K::kettlebell_weight, UnitSystem::metric, 0, "20"},
    {"KettlebellLbMinus", Key::minus, "5", K::kettlebell_weight, UnitSystem::imperial, 0, "5"},
    {"MedicineBallKgPlus", Key::plus, "27.5", K::medicine_ball_weight, UnitSystem::metric, 0, "30"},
    {"MedicineBallLbMinus", Key::minus, "80", K::medicine_ball_weight, UnitSystem::imperial, 0, "70"},
    {"EmptyDumbbellPlusIsTheLightest", Key::plus, "", K::dumbbell_weight, UnitSystem::metric, 0, "1"},
};

class KeyboardSteps : public ::testing::TestWithParam<std::tuple<StepCase, std::string>> {};

}  // namespace

TEST_P(KeyboardSteps, NextOrPreviousValueAsText) {
    const auto &[c, locale] = GetParam();
    DeviceLocaleScope device(QString::fromStdString(locale));
    const NumberFormatter format = decimalNumberFormatter();
    const QString text = inLocale(c.text, locale);
    const QString result = c.key == Key::plus ? increment(text, format, c.units, c.entry, c.step)
                                              : decrement(text, c.entry, format, c.units, c.step);
    EXPECT_EQ(result, inLocale(c.result, locale));
}

INSTANTIATE_TEST_SUITE_P(Table, KeyboardSteps,
                         ::testing::Combine(::testing::ValuesIn(kSteps), ::testing::ValuesIn(test::kNumberLocales)),
                         test::CaseAndLocaleName());

TEST(KeyboardSteps, OffRangeValuesNeverJoinTheSharedRange) {
    DeviceLocaleScope device(QStringLiteral("en_US"));
    const auto range = EquipmentWeightRanges::fullDumbbellRangeKg();
    const std::vector<double> before(range.begin(), range.end());
    EXPECT_EQ(increment(QStringLiteral("13"), decimalNumberFormatter(), UnitSystem::metric, K::dumbbell_weight, 0),
              QStringLiteral("14"));
    EXPECT_EQ(decrement(QStringLiteral("13"), K::dumbbell_weight, decimalNumberFormatter(), UnitSystem::metric, 0),
              QStringLiteral("12.5"));
    const auto after = EquipmentWeightRanges::fullDumbbellRangeKg();
    EXPECT_EQ(std::vector<double>(after.begin(), after.end()), before);
    EXPECT_EQ(after.size(), 44u);
    // A second plus from 13 still steps the same way: 13 was not kept.
    EXPECT_EQ(getNextWeight(StepDirection::down, after, 14), 12.5);
}

TEST(KeyboardSteps, GetNextWeightOnACopy) {
    const std::vector<double> range{5, 1, 3};  // not sorted: the copy is
    EXPECT_EQ(getNextWeight(StepDirection::up, range, 1), 3);
    EXPECT_EQ(getNextWeight(StepDirection::up, range, 2), 3);
    EXPECT_EQ(getNextWeight(StepDirection::down, range, 2), 1);
    EXPECT_EQ(getNextWeight(StepDirection::up, range, 5), 5);
    EXPECT_EQ(getNextWeight(StepDirection::down, range, 0), 0);
    EXPECT_EQ(getNextWeight(StepDirection::up, {}, 7), 7);
    EXPECT_EQ(range, (std::vector<double>{5, 1, 3}));
}

TEST(KeyboardSteps, RangesByUnitSystem) {
    EXPECT_EQ(returnDumbbellWeightRange(UnitSystem::metric).size(), 44u);
    EXPECT_EQ(returnDumbbellWeightRange(UnitSystem::imperial).size(), 43u);
    EXPECT_EQ(returnKettlebellWeightRange(UnitSystem::metric).size(), 19u);
    EXPECT_EQ(returnKettlebellWeightRange(UnitSystem::imperial).size(), 31u);
    EXPECT_EQ(returnMedicineBallWeightRange(UnitSystem::metric).size(), 29u);
    EXPECT_EQ(returnMedicineBallWeightRange(UnitSystem::imperial).back(), 80.0);
}

TEST(UnitSystems, DefaultFollowsTheAppLocale) {
    const std::pair<const char *, UnitSystem> cases[] = {
        {"en_US", UnitSystem::imperial}, {"en_GB", UnitSystem::imperial}, {"en_AU", UnitSystem::metric},
        {"de_DE", UnitSystem::metric},   {"fr_CA", UnitSystem::metric},   {"ms", UnitSystem::metric},
    };
    DeviceLocaleScope device(QStringLiteral("de_DE"));  // not read
    for (const auto &[locale, expected] : cases) {
        AppLocaleScope app(QString::fromLatin1(locale));
        EXPECT_EQ(returnDefaultUnitSystem(), expected) << locale;
    }
}

TEST(UnitSystems, LocalUnitSystemFollowsTheDeviceLocale) {
    AppLocaleScope app(QStringLiteral("en_US"));  // not read
    const std::pair<const char *, UnitSystem> cases[] = {
        {"en_US", UnitSystem::imperial}, {"vai_LR", UnitSystem::imperial}, {"my_MM", UnitSystem::imperial},
        {"en_GB", UnitSystem::metric},   {"de_DE", UnitSystem::metric},    {"C", UnitSystem::metric},
    };
    for (const auto &[locale, expected] : cases) {
        DeviceLocaleScope device(QString::fromLatin1(locale));
        EXPECT_EQ(getLocalUnitSystem(), expected) << locale;
    }
}

TEST(WeightChange, TruncatedDailyDifferenceInPoundsPerWeek) {
    const std::pair<double, double> cases[] = {{500.9, 1.0}, {250, 0.5}, {0, 0}, {0.99, 0}, {3500, 7}};
    for (const auto &[daily, pounds] : cases) {
        const TrackedValuePtr change = calculateWeightChangePerWeek(daily);
        ASSERT_TRUE(change && change->measurement);
        EXPECT_DOUBLE_EQ(change->measurement->value, pounds) << daily;
        EXPECT_EQ(change->measurement->unit(), UnitPounds::instance());
    }
}

TEST(Units, ReturnUnitMatchesStoredSymbolsExactly) {
    EXPECT_EQ(returnUnit("lbs"), &UnitPounds::instance());
    EXPECT_EQ(returnUnit("lb"), &UnitPounds::instance());
    EXPECT_EQ(returnUnit("in"), &UnitInches::instance());
    EXPECT_EQ(returnUnit("kcal"), &UnitKilocalories::instance());
    EXPECT_EQ(returnUnit("%"), &UnitPercentage::instance());
    EXPECT_EQ(returnUnit("LB"), nullptr);
    EXPECT_EQ(returnUnit(""), nullptr);
    EXPECT_EQ(returnUnit("kg "), nullptr);
    EXPECT_EQ(UnitInches::instance().conversionUnit(), 2.54);
    EXPECT_EQ(UnitKilocalories::instance().conversionUnit(), 4184.0);
}

}  // namespace helperfunctions_test
