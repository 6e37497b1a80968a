// The inline weight answer: start values and bounds in both unit systems,
// validity and its hint, the offset chips, the unit toggle, wheel reports of
// the current and of older wheels, and the one Confirm.

#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_weight_picker_model.h"

#include "support/notify_checker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace inline_weight_picker_model_test {

using korvella::HapticImpact;
using korvella::InlineWeightPickerInputs;
using korvella::InlineWeightPickerModel;
using korvella::RecordingHaptics;
using korvella::UnitSystem;
using korvella::test::NotifyChecker;

struct Picker {
    explicit Picker(InlineWeightPickerInputs in) : model((in.onSubmit = [this](double kg) { answers.push_back(kg); }, in), &haptics) {}
    std::vector<double> answers;
    RecordingHaptics haptics;
    InlineWeightPickerModel model;
};

InlineWeightPickerInputs target(double current, bool gain, UnitSystem unit = UnitSystem::metric) {
    return {.initialWeight = current, .unitSystem = unit, .targetMode = true, .currentWeight = current, .gain = gain};
}

struct StartCase {
    const char *name;
    InlineWeightPickerInputs inputs;
    double startKg, minDisplay, maxDisplay;
    bool valid;
};
void PrintTo(const StartCase &c, std::ostream *os) { *os << c.name; }
const StartCase kStarts[] = {
    {"LossFrom80", target(80, false), 75, 30, 80, true},
    {"GainFrom80", target(80, true), 83, 80, 200, true},
    {"LossFrom32ClampsTo30", target(32, false), 30, 30, 32, true},
    {"LossFrom80InPounds", target(80, false, UnitSystem::imperial), 75, 66, 80 * 2.20462, true},
    {"CurrentWeightMode", {.initialWeight = 72.5}, 72.5, 30, 200, true},
    {"CurrentWeightModePounds", {.initialWeight = 72.5, .unitSystem = UnitSystem::imperial}, 72.5, 66, 440, true},
    {"NotANumberCountsAsNone", {.initialWeight = std::nan("")}, 70, 30, 200, true},
    {"InfinityCountsAsNone", {.initialWeight = INFINITY}, 70, 30, 200, true},
    {"AboveTheWheelStartsAtItsEnd", {.initialWeight = 250}, 200, 30, 200, true},
    {"TargetWithoutCurrentIsFree",
     {.initialWeight = 64, .targetMode = true, .currentWeight = std::nullopt, .gain = false}, 64, 30, 200, true},
    {"NonFiniteCurrentCountsAsNone",
     {.initialWeight = 64, .targetMode = true, .currentWeight = std::nan(""), .gain = true}, 64, 30, 200, true},
    // At the wheel's end a goal still has 30 kg of room in its direction.
    {"GainFrom200", target(200, true), 203, 200, 230, true},
    {"GainFrom250", target(250, true), 253, 200, 280, true},
    {"LossFrom30", target(30, false), 25, 0, 30, true},
};
class WeightPickerStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(WeightPickerStart, StartsInsideItsBounds) {
    const auto &c = GetParam();
    Picker p(c.inputs);
    EXPECT_DOUBLE_EQ(p.model.weightKg(), c.startKg);
    EXPECT_DOUBLE_EQ(p.model.minDisplay(), c.minDisplay);
    EXPECT_DOUBLE_EQ(p.model.maxDisplay(), c.maxDisplay);
    EXPECT_GE(p.model.wheelInitial(), p.model.minDisplay());
    EXPECT_LE(p.model.wheelInitial(), p.model.maxDisplay());
    EXPECT_EQ(p.model.isValid(), c.valid);
    EXPECT_EQ(p.model.wheelKey(), QStringLiteral("weight_picker_%1_%2_0")
                                      .arg(c.inputs.unitSystem == UnitSystem::metric ? "metric" : "imperial",
                                           c.inputs.targetMode ? "true" : "false"));
}
INSTANTIATE_TEST_SUITE_P(Table, WeightPickerStart, ::testing::ValuesIn(kStarts),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(InlineWeightPicker, LossTargetAtOrNearCurrentShowsHintAndDisablesConfirm) {
    Picker p(target(80, false));
    NotifyChecker checker(&p.model);
    EXPECT_FALSE(p.model.showHint());
    EXPECT_DOUBLE_EQ(p.model.wheelReference(), 80);
    for (double v : {79.9, 80.0}) {
        p.model.wheelChanged(p.model.wheelKey(), v);
        EXPECT_EQ(checker.mismatches(), QStringList{});
        EXPECT_FALSE(p.model.isValid()) << v;
        EXPECT_TRUE(p.model.showHint()) << v;
        EXPECT_EQ(p.model.hintText(), QStringLiteral("Set a target below your current weight"));
        p.model.submit();
        EXPECT_EQ(checker.mismatches(), QStringList{});
        EXPECT_TRUE(p.answers.empty());
    }
    p.model.wheelChanged(p.model.wheelKey(), 79.8);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_TRUE(p.model.isValid());
    EXPECT_FALSE(p.model.showHint());
    EXPECT_EQ(checker.mismatches(), QStringList{});

    Picker gain(target(80, true));
    gain.model.wheelChanged(gain.model.wheelKey(), 80.1);
    EXPECT_EQ(gain.model.hintText(), QStringLiteral("Set a target above your current weight"));
}

struct PresetCase {
    const char *name;
    InlineWeightPickerInputs inputs;
    int index;
    const char *label;
    double weightKg;
};
void PrintTo(const PresetCase &c, std::ostream *os) { *os << c.name; }
const PresetCase kPresets[] = {
    {"MinusTwentyKilograms", target(80, false), 3, "-20 kg", 60},
    {"PlusThreeKilograms", target(80, true), 0, "+3 kg", 83},
    {"MinusFifteenClampedAt30", target(32, false), 2, "-15 kg", 30},
    {"MinusTenPounds", target(80, false, UnitSystem::imperial), 0, "-10 lb", (80 * 2.20462 - 10) / 2.20462},
    {"PlusThirtyPounds", target(80, true, UnitSystem::imperial), 3, "+30 lb", (80 * 2.20462 + 30) / 2.20462},
};
class WeightPickerPreset : public ::testing::TestWithParam<PresetCase> {};

TEST_P(WeightPickerPreset, MovesTheWheelToTheClampedOffset) {
    const auto &c = GetParam();
    Picker p(c.inputs);
    const QString before = p.model.wheelKey();
    ASSERT_EQ(p.model.presetLabels().size(), 4);
    EXPECT_EQ(p.model.presetLabels()[c.index], QString::fromUtf8(c.label));
    p.model.applyPreset(c.index);
    EXPECT_NEAR(p.model.weightKg(), c.weightKg, 1e-9);
    EXPECT_EQ(p.model.selectedPreset(), c.index);
    EXPECT_EQ(p.haptics.selectionClicks(), 1);
    EXPECT_TRUE(p.model.wheelKey().endsWith(QStringLiteral("_1")));
    // The old wheel's last report does not undo the preset.
    p.model.wheelChanged(before, 50);
    EXPECT_NEAR(p.model.weightKg(), c.weightKg, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(Table, WeightPickerPreset, ::testing::ValuesIn(kPresets),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(InlineWeightPicker, NoPresetsWithoutACurrentWeight) {
    Picker p({.initialWeight = 64, .targetMode = true});
    EXPECT_FALSE(p.model.showPresets());
    EXPECT_TRUE(p.model.presetLabels().isEmpty());
    p.model.applyPreset(0);
    EXPECT_DOUBLE_EQ(p.model.weightKg(), 64);
    EXPECT_EQ(p.haptics.selectionClicks(), 0);
}

TEST(InlineWeightPicker, UnitSwitchKeepsTheWeightAndConfirmsItUnrounded) {
    Picker p({.initialWeight = 72.5});
    p.model.chooseUnit(true);
    EXPECT_TRUE(p.model.isImperial());
    EXPECT_EQ(p.model.unitLabel(), QStringLiteral("lb"));
    EXPECT_EQ(p.model.wheelKey(), QStringLiteral("weight_picker_imperial_false_0"));
    EXPECT_NEAR(p.model.wheelInitial(), 159.83, 0.005);  // the wheel shows 159.8
    EXPECT_EQ(p.haptics.selectionClicks(), 1);
    p.model.submit();
    ASSERT_EQ(p.answers.size(), 1u);
    EXPECT_DOUBLE_EQ(p.answers[0], 72.5);
}

TEST(InlineWeightPicker, PoundsFromTheWheelAreConvertedUnrounded) {
    Picker p({.initialWeight = 70, .unitSystem = UnitSystem::imperial});
    p.model.wheelChanged(p.model.wheelKey(), 160.0);
    p.model.submit();
    ASSERT_EQ(p.answers.size(), 1u);
    EXPECT_DOUBLE_EQ(p.answers[0], 160.0 / 2.20462);
    EXPECT_NEAR(p.answers[0], 72.575, 0.001);
    EXPECT_EQ(p.haptics.count(HapticImpact::Medium), 1);
}

TEST(InlineWeightPicker, UnitSwitchClearsThePreset) {
    Picker p(target(80, false));
    p.model.applyPreset(1);
    p.model.chooseUnit(true);
    EXPECT_EQ(p.model.selectedPreset(), -1);
    EXPECT_NEAR(p.model.weightKg(), 70, 1e-9);
    p.model.applyPreset(1);
    p.model.wheelChanged(p.model.wheelKey(), 150);
    EXPECT_EQ(p.model.selectedPreset(), -1);
}

TEST(InlineWeightPicker, AfterConfirmNothingReactsOrReports) {
    Picker p(target(80, false));
    NotifyChecker checker(&p.model);
    p.model.submit();
    EXPECT_EQ(checker.mismatches(), QStringList{});
    ASSERT_EQ(p.answers.size(), 1u);
    EXPECT_DOUBLE_EQ(p.answers[0], 75);
    EXPECT_TRUE(p.model.submitted());
    EXPECT_FALSE(p.model.showPresets());
    EXPECT_FALSE(p.model.showHint());
    const QString key = p.model.wheelKey();
    p.model.submit();
    EXPECT_EQ(checker.mismatches(), QStringList{});
    p.model.applyPreset(0);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    p.model.chooseUnit(true);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    p.model.wheelChanged(key, 60);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(p.answers.size(), 1u);
    EXPECT_DOUBLE_EQ(p.model.weightKg(), 75);
    EXPECT_FALSE(p.model.isImperial());
    EXPECT_EQ(p.haptics.selectionClicks(), 0);
    EXPECT_EQ(p.haptics.count(HapticImpact::Medium), 1);
    EXPECT_EQ(checker.mismatches(), QStringList{});
}

// Scrolled back to, the answered view makes its wheel again: it starts at
// the answer, not where the first wheel started.
TEST(InlineWeightPicker, AConfirmedAnswerIsWhereAMadeAgainWheelStarts) {
    Picker p(target(85, false));
    const double start = p.model.wheelInitial();
    p.model.wheelChanged(p.model.wheelKey(), 79);
    ASSERT_NE(start, 79);
    EXPECT_EQ(p.model.wheelInitial(), start);  // the live wheel is not moved under the finger
    p.model.submit();
    ASSERT_EQ(p.answers.size(), 1u);
    EXPECT_DOUBLE_EQ(p.answers[0], 79);
    EXPECT_DOUBLE_EQ(p.model.wheelInitial(), 79);
}

}  // namespace inline_weight_picker_model_test
