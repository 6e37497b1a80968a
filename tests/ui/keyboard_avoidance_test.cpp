#include "ui/keyboard_avoidance.h"
#include "ui/keyboard_inset.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace keyboard_avoidance_test {

using korvella::KeyboardAvoidance;
using korvella::KeyboardInset;

namespace {
// Clears the simulated keyboard when a test ends.
struct SimulatedKeyboard {
    explicit SimulatedKeyboard(double px) { KeyboardInset::setSimulatedInset(px); }
    ~SimulatedKeyboard() { KeyboardInset::setSimulatedInset(std::nullopt); }
    void set(double px) { KeyboardInset::setSimulatedInset(px); }
};

struct LiftCase {
    const char *name;
    bool enabled;
    double overlap;  // how far the keyboard reaches over the content's bottom
    double offset;
    double lift;
};
void PrintTo(const LiftCase &c, std::ostream *os) { *os << c.name; }

// Screen 844 high, content bottom at 600: a keyboard of inset i overlaps by i - 244.
const LiftCase kLifts[] = {
    {"HiddenKeyboard", true, -244, -40, 0},
    {"Overlap30UnderTheOffset", true, 30, -40, 0},
    {"Overlap40EqualsTheOffset", true, 40, -40, 0},
    {"Overlap100", true, 100, -40, 60},
    {"NoOverlap", true, -20, 20, 0},
    {"PositiveOffsetAdds", true, 10, 20, 30},
    {"DisabledOverlap100", false, 100, -40, 0},
};
class KeyboardLift : public ::testing::TestWithParam<LiftCase> {};
}  // namespace

TEST_P(KeyboardLift, IsTheOverlapPlusTheOffsetWhenPositive) {
    const auto &c = GetParam();
    const double inset = 844 - 600 + c.overlap;
    EXPECT_DOUBLE_EQ(KeyboardAvoidance::liftFor(600.0, c.enabled, 844, inset, c.offset), c.lift);

    // The same through a wrapper fed by the simulated keyboard.
    SimulatedKeyboard keyboard(0);
    KeyboardAvoidance a;
    a.setEnabled(c.enabled);
    a.setScreenHeight(844);
    a.setExtraOffset(c.offset);
    a.measure(600);
    keyboard.set(inset);
    EXPECT_DOUBLE_EQ(a.lift(), c.lift);
    EXPECT_EQ(a.lifted(), c.lift > 0);
}
INSTANTIATE_TEST_SUITE_P(Table, KeyboardLift, ::testing::ValuesIn(kLifts),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(KeyboardAvoidance, NothingLiftsBeforeTheViewIsMeasured) {
    EXPECT_DOUBLE_EQ(KeyboardAvoidance::liftFor(std::nullopt, true, 844, 344, -40), 0);
}

TEST(KeyboardAvoidance, MeasuresOnlyWhileTheKeyboardIsHiddenAndNoPaddingShows) {
    SimulatedKeyboard keyboard(0);
    KeyboardAvoidance a;
    a.setScreenHeight(844);
    a.setExtraOffset(-40);
    a.measure(600);
    keyboard.set(344);
    EXPECT_DOUBLE_EQ(a.lift(), 60);
    a.measure(540);  // the lifted position is not the natural one
    EXPECT_EQ(a.naturalBottom(), 600);

    keyboard.set(0);
    EXPECT_DOUBLE_EQ(a.lift(), 0);
    a.measure(580, 12);  // the padding is still easing back: not the natural place
    EXPECT_EQ(a.naturalBottom(), 600);
    a.measure(600.8);  // moved by no more than 1: kept as it was
    EXPECT_EQ(a.naturalBottom(), 600);
    a.measure(620);
    EXPECT_EQ(a.naturalBottom(), 620);
}

TEST(KeyboardAvoidance, FollowsTheKeyboardAndTheSettingsAtOnce) {
    SimulatedKeyboard keyboard(0);
    KeyboardAvoidance a;
    a.setScreenHeight(844);
    a.setExtraOffset(-40);
    a.measure(600);
    QSignalSpy changes(&a, &KeyboardAvoidance::liftChanged);
    keyboard.set(344);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(a.keyboardShown());
    a.setEnabled(false);
    EXPECT_DOUBLE_EQ(a.lift(), 0);
    a.setEnabled(true);
    a.setExtraOffset(-10);
    EXPECT_DOUBLE_EQ(a.lift(), 90);
    keyboard.set(344);  // the same inset again: nothing to tell
    EXPECT_EQ(changes.count(), 4);
}

TEST(KeyboardInset, ASimulatedInsetReplacesThePlatformsUntilCleared) {
    const double platform = KeyboardInset::instance().inset();
    QSignalSpy changes(&KeyboardInset::instance(), &KeyboardInset::insetChanged);
    KeyboardInset::setSimulatedInset(300);
    EXPECT_DOUBLE_EQ(KeyboardInset::instance().inset(), 300);
    KeyboardInset::setSimulatedInset(-5);
    EXPECT_DOUBLE_EQ(KeyboardInset::instance().inset(), 0);
    KeyboardInset::setSimulatedInset(std::nullopt);
    EXPECT_DOUBLE_EQ(KeyboardInset::instance().inset(), platform);
    EXPECT_EQ(changes.count(), platform == 0 ? 2 : 3);
}

}  // namespace keyboard_avoidance_test
