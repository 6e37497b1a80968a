// The guided weight ruler: display values and bounds (crossed ones
// included), the reports of each move and unit switch, the Next threshold in
// target mode, Next after the first frame for the current weight, the swipe
// hint, and the health sync on every path with its overlay.

#include "features/assistant/view/feed/answer/onboarding_input_widgets/weight_ruler_model.h"

#include "support/event_loop.h"
#include "support/fake_record_texts.h"
#include "support/notify_checker.h"
#include "support/recording_health_kit.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace weight_ruler_model_test {

using korvella::defaultMassUnit;
using korvella::NutritionGoalType;
using korvella::TrackedValue;
using korvella::TrackedValuePtr;
using korvella::UnitSystem;
using korvella::WeightRulerHost;
using korvella::WeightRulerInputs;
using korvella::WeightRulerModel;
using korvella::test::FakeAnswer;
using korvella::test::ManualFrames;
using korvella::test::NotifyChecker;
using korvella::test::RecordingHealthKit;

TrackedValuePtr kg(double v) { return TrackedValue::fromValueAndUnit(v, defaultMassUnit(UnitSystem::metric)); }
TrackedValuePtr lb(double v) { return TrackedValue::fromValueAndUnit(v, defaultMassUnit(UnitSystem::imperial)); }

class ScriptedHealth : public RecordingHealthKit {
public:
    QCoro::Task<TrackedValuePtr> getRecentWeight() override {
        ++weightReads;
        if (failRead) throw std::runtime_error("health fake: read failed");
        co_return recent;
    }
    TrackedValuePtr recent;
    bool failRead = false;
    int weightReads = 0;
};

// What the host saw, in order.
struct Host {
    std::vector<std::string> calls;
    std::vector<TrackedValuePtr> weights;
    std::vector<UnitSystem> units;
    WeightRulerHost hooks() {
        return {[this] { calls.push_back("show"); }, [this] { calls.push_back("hide"); },
                [this](const QString &text) { calls.push_back("loading:" + text.toStdString()); },
                [this] { calls.push_back("dismiss"); }};
    }
};

struct Ruler {
    Ruler(WeightRulerInputs in, korvella::HealthKitServiceProtocol *health = nullptr)
        : model((in.onChanged = [this](TrackedValuePtr w) { host.weights.push_back(w); },
                 in.onUnitChanged = [this](UnitSystem u) { host.units.push_back(u); }, in),
                host.hooks(), health, frames) {}
    korvella::test::FakeRecordTexts texts;
    Host host;
    ManualFrames frames;
    WeightRulerModel model;
    void move(double v) { model.wheelChanged(model.wheelKey(), model.wheelGeneration(), v); }
};

struct BoundsCase {
    const char *name;
    WeightRulerInputs inputs;
    double min, max, selected, reference;
};
void PrintTo(const BoundsCase &c, std::ostream *os) { *os << c.name; }
const BoundsCase kBounds[] = {
    {"DefaultsInKilograms", {.initialWeight = kg(70)}, 30, 170, 70, 70},
    {"DefaultsInPounds", {.initialWeight = kg(70), .unitSystem = UnitSystem::imperial}, 66.1, 374.8, 154.3, 154.3},
    {"NoInitialWeight", {.initialWeight = nullptr}, 30, 170, 70, 70},
    {"NotANumberInitialWeight", {.initialWeight = kg(std::nan(""))}, 30, 170, 70, 70},
    {"InfiniteBoundCountsAsNone", {.initialWeight = kg(70), .upperBound = kg(INFINITY)}, 30, 170, 70, 70},
    {"LossBoundedAbove", {.initialWeight = kg(80), .upperBound = kg(80), .targetMode = true}, 30, 80, 80, 80},
    {"GainBoundedBelow", {.initialWeight = kg(80), .lowerBound = kg(80), .targetMode = true}, 80, 170, 80, 80},
    // Crossed bounds: the open side moves 30 kg past the given one.
    {"GainAboveTheDefaultTop", {.initialWeight = kg(180), .lowerBound = kg(180), .targetMode = true}, 180, 210, 180,
     180},
    {"GainAtTheTop", {.initialWeight = kg(200), .lowerBound = kg(200), .targetMode = true}, 200, 230, 200, 200},
    {"LossBelowTheDefaultBottom", {.initialWeight = kg(28), .upperBound = kg(28), .targetMode = true}, 0, 28, 28, 28},
    {"LossAtTheBottom", {.initialWeight = kg(30), .upperBound = kg(30), .targetMode = true}, 0, 30, 30, 30},
    {"SelectionOutsideIsShownAtTheBound", {.initialWeight = kg(250)}, 30, 170, 170, 250},
};
class WeightRulerBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(WeightRulerBounds, ShowsTheBoundsInTheChosenSystem) {
    const auto &c = GetParam();
    Ruler r(c.inputs);
    EXPECT_DOUBLE_EQ(r.model.minDisplay(), c.min);
    EXPECT_DOUBLE_EQ(r.model.maxDisplay(), c.max);
    EXPECT_DOUBLE_EQ(r.model.selectedDisplay(), c.selected);
    EXPECT_DOUBLE_EQ(r.model.referenceDisplay(), c.reference);
    EXPECT_LT(r.model.minDisplay(), r.model.maxDisplay());
}
INSTANTIATE_TEST_SUITE_P(Table, WeightRulerBounds, ::testing::ValuesIn(kBounds),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(WeightRuler, NextFollowsTheThresholdInPounds) {
    Ruler r({.initialWeight = lb(154.3), .unitSystem = UnitSystem::imperial, .targetMode = true,
             .nutritionGoal = NutritionGoalType::lose_weight});
    r.model.shown();
    r.frames.drawFrame();
    EXPECT_TRUE(r.host.calls.empty());  // target mode: no Next at first
    EXPECT_TRUE(r.model.showSwipeHint());
    r.move(154.5);
    r.move(154.6);
    r.move(154.4);
    EXPECT_EQ(r.host.calls, (std::vector<std::string>{"hide", "show", "hide"}));
    ASSERT_EQ(r.host.weights.size(), 3u);
    EXPECT_DOUBLE_EQ(*r.host.weights[1]->returnValue(UnitSystem::imperial), 154.6);
    EXPECT_EQ(r.host.weights[1]->measurement->unit().storedSymbol(), "lb");
    EXPECT_FALSE(r.model.showSwipeHint());
}

TEST(WeightRuler, NextAfterTwoTenthsInKilograms) {
    Ruler r({.initialWeight = kg(70), .targetMode = true});
    r.move(70.1);
    r.move(70.2);
    EXPECT_EQ(r.host.calls, (std::vector<std::string>{"hide", "show"}));
}

TEST(WeightRuler, CurrentWeightShowsNextAfterTheFirstFrame) {
    Ruler r({.initialWeight = kg(70)});
    NotifyChecker checker(&r.model);
    r.model.shown();
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_TRUE(r.host.calls.empty());
    r.frames.drawFrame();
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(r.host.calls, (std::vector<std::string>{"show"}));
    r.move(71);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(r.host.calls.size(), 1u);  // moves outside target mode leave Next alone
    EXPECT_DOUBLE_EQ(r.model.selectedDisplay(), 71);
    EXPECT_DOUBLE_EQ(r.model.wheelInitial(), 70);  // a move does not restart the wheel
    EXPECT_FALSE(r.model.showSwipeHint());
    EXPECT_EQ(checker.mismatches(), QStringList{});
}

TEST(WeightRuler, UnitSwitchReportsAndRemakesTheWheelAtTheSameWeight) {
    Ruler r({.initialWeight = kg(70)});
    const QString before = r.model.wheelKey();
    r.model.chooseUnit(int(UnitSystem::imperial));
    EXPECT_EQ(r.host.units, std::vector<UnitSystem>{UnitSystem::imperial});
    EXPECT_EQ(r.model.wheelKey(), QStringLiteral("weight_picker_imperial_false"));
    EXPECT_DOUBLE_EQ(r.model.selectedDisplay(), 154.3);
    EXPECT_EQ(r.model.unitLabel(), QStringLiteral("lb"));
    // The kilogram wheel's last report is ignored.
    r.model.wheelChanged(before, 0, 90);
    EXPECT_TRUE(r.host.weights.empty());
}

TEST(WeightRuler, SwipeHintFollowsTheGoal) {
    Ruler lose({.initialWeight = kg(80), .targetMode = true, .nutritionGoal = NutritionGoalType::lose_weight});
    Ruler gain({.initialWeight = kg(80), .targetMode = true, .nutritionGoal = NutritionGoalType::gain_weight});
    Ruler current({.initialWeight = kg(80), .nutritionGoal = NutritionGoalType::lose_weight});
    EXPECT_EQ(lose.model.swipeHintText(), QStringLiteral("Swipe right on the ruler to select a lower target weight"));
    EXPECT_EQ(gain.model.swipeHintText(), QStringLiteral("Swipe left on the ruler to select a higher target weight"));
    EXPECT_EQ(lose.model.swipeHintDirection(), 1);
    EXPECT_EQ(gain.model.swipeHintDirection(), -1);
    EXPECT_FALSE(current.model.showSwipeHint());
    EXPECT_TRUE(current.model.showHealthSync());
    EXPECT_FALSE(lose.model.showHealthSync());
}

struct SyncCase {
    const char *name;
    bool granted;
    FakeAnswer authorisation;
    TrackedValuePtr recent;
    bool failRead;
    double shownAfter;  // kg on the wheel
    bool reported;
};
void PrintTo(const SyncCase &c, std::ostream *os) { *os << c.name; }
const SyncCase kSyncs[] = {
    {"GrantedWithAWeight", true, FakeAnswer::result, kg(82.4), false, 82.4, true},
    {"GrantedInPounds", true, FakeAnswer::result, lb(180), false, 81.6, true},
    {"Refused", false, FakeAnswer::result, kg(82.4), false, 70, false},
    {"NoneStored", true, FakeAnswer::result, nullptr, false, 70, false},
    {"ZeroStored", true, FakeAnswer::result, kg(0), false, 70, false},
    {"NotANumberStored", true, FakeAnswer::result, kg(std::nan("")), false, 70, false},
    {"FailingRead", true, FakeAnswer::result, kg(82.4), true, 70, false},
    {"FailingAccessRequest", true, FakeAnswer::error, kg(82.4), false, 70, false},
};
class WeightRulerSync : public ::testing::TestWithParam<SyncCase> {};

TEST_P(WeightRulerSync, DismissesTheOverlayOnEveryPath) {
    const auto &c = GetParam();
    ScriptedHealth health;
    health.granted = c.granted;
    health.authorisationAnswer = c.authorisation;
    health.recent = c.recent;
    health.failRead = c.failRead;
    Ruler r({.initialWeight = kg(70)}, &health);
    const int generation = r.model.wheelGeneration();
    r.model.syncWithHealth();
    ASSERT_TRUE(korvella::test::settleEventLoop([&] { return !r.model.syncing(); }));
    EXPECT_EQ(health.authorisations, 1);
    ASSERT_FALSE(r.host.calls.empty());
    EXPECT_EQ(r.host.calls.back(), "dismiss");
    if (c.authorisation == FakeAnswer::result) {
        EXPECT_EQ(r.host.calls.front(), "loading:Loading");
    }
    EXPECT_DOUBLE_EQ(r.model.selectedDisplay(), c.shownAfter);
    EXPECT_EQ(r.host.weights.size(), c.reported ? 1u : 0u);
    EXPECT_EQ(r.model.wheelGeneration(), generation + (c.reported ? 1 : 0));
    if (c.reported) {
        // The new wheel reports under its own generation.
        r.move(83);
        EXPECT_EQ(r.host.weights.size(), 2u);
    }
}
INSTANTIATE_TEST_SUITE_P(Table, WeightRulerSync, ::testing::ValuesIn(kSyncs),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(WeightRuler, NoHealthSyncForATargetOrWithoutAStore) {
    ScriptedHealth health;
    Ruler target({.initialWeight = kg(70), .targetMode = true}, &health);
    target.model.syncWithHealth();
    korvella::test::drainEventLoop();
    EXPECT_EQ(health.authorisations, 0);
    Ruler none({.initialWeight = kg(70)});
    EXPECT_FALSE(none.model.healthSyncAvailable());
    none.model.syncWithHealth();
    EXPECT_TRUE(none.host.calls.empty());
}

}  // namespace weight_ruler_model_test
