// The pace, height and birth-date answers: the tiers' rates, dates and
// answer map; the height's first-show rule, unit switch and answer; the
// birth date's start, bounds, age and answer. On a fixed clock, zone and
// locale.

#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_dob_picker_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_height_picker_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_weight_pace_picker_model.h"

#include "support/locale_scopes.h"
#include "support/fake_record_texts.h"
#include "support/notify_checker.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace onboarding_pickers_model_test {

using korvella::HapticImpact;
using korvella::InlineDobPickerModel;
using korvella::InlineHeightPickerInputs;
using korvella::InlineHeightPickerModel;
using korvella::InlineWeightPacePickerInputs;
using korvella::InlineWeightPacePickerModel;
using korvella::NutritionGoalType;
using korvella::PaceTier;
using korvella::RecordingHaptics;
using korvella::UnitSystem;
using korvella::test::NotifyChecker;
using korvella::test::VirtualTime;

const QDateTime kNow(QDate(2025, 3, 15), QTime(10, 30));

// --- pace ---

struct Pace {
    explicit Pace(InlineWeightPacePickerInputs in)
        : model((in.onSubmit = [this](const Json &a) { answers.push_back(a); }, in), clock, &haptics) {}
    korvella::test::FakeRecordTexts texts;
    VirtualTime clock{kNow};
    RecordingHaptics haptics;
    std::vector<Json> answers;
    InlineWeightPacePickerModel model;
    qint64 weeksOf(PaceTier tier) const { return clock.now().daysTo(model.projectedDate(tier)) / 7; }
};

struct PaceCase {
    const char *name;
    UnitSystem unit;
    PaceTier tier;
    const char *rate;
    qint64 weeks;
};
void PrintTo(const PaceCase &c, std::ostream *os) { *os << c.name; }
const PaceCase kPaces[] = {
    {"SlowKilograms", UnitSystem::metric, PaceTier::slow, "0.2 kg per week", 45},
    {"RecommendedKilograms", UnitSystem::metric, PaceTier::recommended, "0.7 kg per week", 15},
    {"AggressiveKilograms", UnitSystem::metric, PaceTier::aggressive, "1.1 kg per week", 9},
    {"SlowPounds", UnitSystem::imperial, PaceTier::slow, "0.5 lb per week", 45},
    {"RecommendedPounds", UnitSystem::imperial, PaceTier::recommended, "1.5 lb per week", 15},
    {"AggressivePounds", UnitSystem::imperial, PaceTier::aggressive, "2.5 lb per week", 9},
};
class PaceTiers : public ::testing::TestWithParam<PaceCase> {};

TEST_P(PaceTiers, RateAndDateFrom80To70) {
    const auto &c = GetParam();
    Pace p({.currentWeightKg = 80, .targetWeightKg = 70, .unitSystem = c.unit});
    EXPECT_EQ(p.model.weeklyRateString(c.tier), QString::fromUtf8(c.rate));
    EXPECT_EQ(p.weeksOf(c.tier), c.weeks);
    EXPECT_EQ(p.clock.now().daysTo(p.model.projectedDate(c.tier)) % 7, 0);
}
INSTANTIATE_TEST_SUITE_P(Table, PaceTiers, ::testing::ValuesIn(kPaces),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(InlineWeightPacePicker, PillShowsTheWholeTargetAndTheDate) {
    korvella::test::AppLocaleScope locale(QStringLiteral("en_US"));
    Pace metric({.currentWeightKg = 80, .targetWeightKg = 70});
    EXPECT_EQ(metric.model.pillText(), QStringLiteral("70 kg by 28 Jun 2025"));  // 15 weeks on
    Pace imperial({.currentWeightKg = 80, .targetWeightKg = 70, .unitSystem = UnitSystem::imperial});
    EXPECT_TRUE(imperial.model.pillText().startsWith(QStringLiteral("154 lb by "))) << imperial.model.pillText().toStdString();
}

TEST(InlineWeightPacePicker, EqualWeightsReachTheTargetToday) {
    Pace p({.currentWeightKg = 70, .targetWeightKg = 70});
    EXPECT_EQ(p.model.projectedDate(PaceTier::slow), kNow);
}

TEST(InlineWeightPacePicker, ConfirmWithoutTouchingReportsRecommendedOnce) {
    Pace p({.currentWeightKg = 80, .targetWeightKg = 70});
    NotifyChecker checker(&p.model);
    p.model.submit();
    EXPECT_EQ(checker.mismatches(), QStringList{});
    p.model.submit();
    EXPECT_EQ(checker.mismatches(), QStringList{});
    ASSERT_EQ(p.answers.size(), 1u);
    EXPECT_EQ(p.answers[0].dump(), R"({"calorieDeficit":750.0,"paceLabel":"Recommended"})");
    EXPECT_EQ(p.haptics.count(HapticImpact::Medium), 1);
    p.model.selectTier(0);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(p.model.selectedTier(), int(PaceTier::recommended));
    EXPECT_EQ(p.haptics.selectionClicks(), 0);
    EXPECT_EQ(checker.mismatches(), QStringList{});
}

TEST(InlineWeightPacePicker, GainReportsASurplusWithTheSameTexts) {
    Pace p({.nutritionGoal = NutritionGoalType::gain_weight, .currentWeightKg = 60, .targetWeightKg = 70});
    p.model.selectTier(2);
    EXPECT_EQ(p.haptics.selectionClicks(), 1);
    EXPECT_EQ(p.model.weeklyRateText(), QStringLiteral("1.1 kg per week"));
    EXPECT_EQ(p.model.tierLabel(), QStringLiteral("Aggressive"));
    p.model.submit();
    ASSERT_EQ(p.answers.size(), 1u);
    EXPECT_EQ(p.answers[0]["calorieDeficit"].get<double>(), -1250.0);
    Pace r({.nutritionGoal = NutritionGoalType::gain_weight, .currentWeightKg = 60, .targetWeightKg = 70});
    r.model.submit();
    EXPECT_EQ(r.answers[0]["calorieDeficit"].dump(), "-750.0");
}

// --- height ---

struct Height {
    explicit Height(InlineHeightPickerInputs in)
        : model((in.onSubmit = [this](const Json &a) { answers.push_back(a); }, in), &haptics) {}
    RecordingHaptics haptics;
    std::vector<Json> answers;
    InlineHeightPickerModel model;
};

struct FirstShowCase {
    const char *name;
    std::optional<double> initial;
    int cm, feet, inches;
};
void PrintTo(const FirstShowCase &c, std::ostream *os) { *os << c.name; }
const FirstShowCase kFirstShows[] = {
    {"NoHeight", std::nullopt, 170, 5, 7},
    {"HalfRoundsAwayFromZero", 182.5, 183, 5, 11},
    {"TooTall", 250, 230, 7, 2},
    {"TooShort", 100, 120, 3, 3},
    {"NotANumber", std::nan(""), 170, 5, 7},
    {"Infinity", INFINITY, 170, 5, 7},
};
class HeightFirstShow : public ::testing::TestWithParam<FirstShowCase> {};

TEST_P(HeightFirstShow, SetsBothSystemsWheels) {
    const auto &c = GetParam();
    Height h({.initialHeightCm = c.initial});
    EXPECT_EQ(h.model.centimetresIndex() + 120, c.cm);
    EXPECT_EQ(h.model.feetIndex() + 3, c.feet);
    EXPECT_EQ(h.model.inchesIndex(), c.inches);
    EXPECT_EQ(h.model.heightDisplay(), QStringLiteral("%1 cm").arg(c.cm));
    Height imperial({.unitSystem = UnitSystem::imperial, .initialHeightCm = c.initial});
    EXPECT_EQ(imperial.model.heightDisplay(), QStringLiteral("%1'%2\"").arg(c.feet).arg(c.inches));
}
INSTANTIATE_TEST_SUITE_P(Table, HeightFirstShow, ::testing::ValuesIn(kFirstShows),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(InlineHeightPicker, WheelRows) {
    Height h({});
    ASSERT_EQ(h.model.centimetreRows().size(), 111);
    EXPECT_EQ(h.model.centimetreRows().front(), QStringLiteral("120 cm"));
    EXPECT_EQ(h.model.centimetreRows().back(), QStringLiteral("230 cm"));
    EXPECT_EQ(h.model.feetRows(), (QStringList{"3 ft", "4 ft", "5 ft", "6 ft", "7 ft"}));
    ASSERT_EQ(h.model.inchesRows().size(), 12);
    EXPECT_EQ(h.model.inchesRows().back(), QStringLiteral("11 in"));
}

TEST(InlineHeightPicker, FeetAndInchesConfirmedUnrounded) {
    Height h({.unitSystem = UnitSystem::imperial});
    h.model.submit();
    h.model.submit();
    ASSERT_EQ(h.answers.size(), 1u);
    EXPECT_DOUBLE_EQ(h.answers[0]["heightCm"].get<double>(), 67 * 2.54);
    EXPECT_EQ(h.answers[0]["unitSystem"].get<std::string>(), "imperial");
    EXPECT_EQ(h.haptics.count(HapticImpact::Medium), 1);
    EXPECT_TRUE(h.model.submitted());
}

TEST(InlineHeightPicker, SwitchShowsAndConfirmsTheHeightChosen) {
    Height h({});
    NotifyChecker checker(&h.model);
    h.model.selectCentimetresRow(60);  // 180 cm
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(h.model.heightDisplay(), QStringLiteral("180 cm"));
    h.model.chooseUnit(true);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(h.model.heightDisplay(), QStringLiteral("5'11\""));
    EXPECT_EQ(h.model.wheelGeneration(), 1);
    EXPECT_EQ(h.haptics.selectionClicks(), 2);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    h.model.submit();
    ASSERT_EQ(h.answers.size(), 1u);
    EXPECT_DOUBLE_EQ(h.answers[0]["heightCm"].get<double>(), 71 * 2.54);  // 180.34
    EXPECT_EQ(h.answers[0]["unitSystem"].get<std::string>(), "imperial");

    // Back the other way: 6 ft 2 in is 187.96 cm, shown as 188.
    Height back({.unitSystem = UnitSystem::imperial});
    back.model.selectFeetRow(3);
    back.model.selectInchesRow(2);
    back.model.chooseUnit(false);
    EXPECT_EQ(back.model.heightDisplay(), QStringLiteral("188 cm"));
    back.model.submit();
    EXPECT_EQ(back.answers[0].dump(), R"({"heightCm":188.0,"unitSystem":"metric"})");
}

TEST(InlineHeightPicker, AfterConfirmWheelsAndChipsChangeNothing) {
    Height h({});
    h.model.submit();
    h.haptics.clear();
    h.model.selectCentimetresRow(10);
    h.model.chooseUnit(true);
    EXPECT_EQ(h.model.heightDisplay(), QStringLiteral("170 cm"));
    EXPECT_EQ(h.haptics.selectionClicks(), 0);
    EXPECT_EQ(h.answers.size(), 1u);
}

// --- birth date ---

struct Dob {
    Dob() : model([this](const QDateTime &d) { answers.push_back(d); }, clock, &haptics) {}
    VirtualTime clock{kNow};
    RecordingHaptics haptics;
    std::vector<QDateTime> answers;
    InlineDobPickerModel model;
    void turnTo(QDate d) {
        model.wheels()->selectYear(d.year() - model.firstDate().year());
        model.wheels()->selectMonth(d.month() - 1);
        model.wheels()->selectDay(d.day() - 1);
    }
};

TEST(InlineDobPicker, StartsTwentyFiveYearsBackWithinItsBounds) {
    Dob d;
    EXPECT_EQ(d.model.selectedDate(), QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    EXPECT_EQ(d.model.age(), 25);
    EXPECT_EQ(d.model.ageText(), QStringLiteral("25 years old"));
    EXPECT_EQ(d.model.firstDate(), QDate(1930, 1, 1));
    EXPECT_EQ(d.model.lastDate(), QDate(2012, 1, 1));
    d.turnTo(QDate(2012, 6, 1));
    EXPECT_EQ(d.model.selectedDate().date(), QDate(2012, 1, 1));
    EXPECT_EQ(d.model.age(), 13);
    d.turnTo(QDate(1930, 1, 1));
    EXPECT_EQ(d.model.age(), 95);
}

struct AgeCase {
    const char *name;
    QDate birth;
    int age;
};
void PrintTo(const AgeCase &c, std::ostream *os) { *os << c.name; }
const AgeCase kAges[] = {
    {"BirthdayLaterInTheYear", QDate(2000, 12, 20), 24},
    {"BirthdayToday", QDate(2000, 3, 15), 25},
    {"BirthdayTomorrow", QDate(2000, 3, 16), 24},
};
class DobAge : public ::testing::TestWithParam<AgeCase> {};

TEST_P(DobAge, IsTheRealAge) {
    const auto &c = GetParam();
    Dob d;
    NotifyChecker checker(&d.model);
    d.turnTo(c.birth);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(d.model.selectedDate().date(), c.birth);
    EXPECT_EQ(d.model.age(), c.age);
    EXPECT_EQ(checker.mismatches(), QStringList{});
}
INSTANTIATE_TEST_SUITE_P(Table, DobAge, ::testing::ValuesIn(kAges),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(InlineDobPicker, ConfirmWithoutTurningReportsTheStartOnce) {
    Dob d;
    d.model.submit();
    d.model.submit();
    ASSERT_EQ(d.answers.size(), 1u);
    EXPECT_EQ(d.answers[0], QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    EXPECT_EQ(d.haptics.count(HapticImpact::Medium), 1);
    d.turnTo(QDate(1990, 5, 5));
    EXPECT_EQ(d.model.selectedDate().date(), QDate(2000, 1, 1));  // the wheel turns, nothing changes
}

}  // namespace onboarding_pickers_model_test
