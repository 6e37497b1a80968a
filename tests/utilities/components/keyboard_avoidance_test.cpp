#include "utilities/components/keyboard_avoidance.h"

#include <gtest/gtest.h>

using korvella::KeyboardAvoidance;

TEST(KeyboardAvoidance, LiftIsOverlapPlusOffsetWhenPositive) {
    // Screen 844 high; content bottom at 600.
    const struct { const char *name; bool enabled; double inset, offset, lift; } cases[] = {
        {"hidden keyboard", true, 0, -40, 0},
        {"overlap 30 under the offset", true, 274, -40, 0},
        {"overlap 100", true, 344, -40, 60},
        {"no overlap", true, 200, 20, 0},
        {"disabled", false, 344, -40, 0},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(KeyboardAvoidance::liftFor(600.0, c.enabled, 844, c.inset, c.offset), c.lift) << c.name;
    }
    EXPECT_DOUBLE_EQ(KeyboardAvoidance::liftFor(std::nullopt, true, 844, 344, -40), 0);
}

TEST(KeyboardAvoidance, MeasuresOnlyWhileKeyboardHidden) {
    KeyboardAvoidance a;
    a.setScreenHeight(844);
    a.setExtraOffset(-40);
    a.measure(600);
    a.setKeyboardInset(344);
    EXPECT_DOUBLE_EQ(a.lift(), 60);
    a.measure(540);  // the lifted position is not the natural one
    EXPECT_DOUBLE_EQ(a.lift(), 60);
}
