#include "domain/body/weight_milestone.h"

#include "core/clock.h"
#include "support/qt_printers.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

namespace weight_milestone_test {

using namespace korvella;

TEST(WeightMilestone, MetricLossInThreeSteps) {
    test::VirtualTime time;
    time.install();
    const QDateTime now = appClock().now();
    const auto m = WeightMilestone::calculate(true, -0.5, 80, 75, 78);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_DOUBLE_EQ(m[0].fromWeight, 80);
    EXPECT_NEAR(m[0].toWeight, 78.333, 1e-3);
    EXPECT_TRUE(m[0].isReached);
    EXPECT_FALSE(m[0].estimatedDate.has_value());
    EXPECT_FALSE(m[1].isReached);
    EXPECT_EQ(m[1].estimatedDate, now.addDays(19));  // 1.333 / 0.5 * 7 = 18.67 days
    EXPECT_FALSE(m[2].isReached);
    EXPECT_DOUBLE_EQ(m[2].toWeight, 75);
    EXPECT_EQ(m[2].estimatedDate, now.addDays(42));
}

TEST(WeightMilestone, AtLeastTwoStepsAndNothingUnderHalfAUnit) {
    const auto gain = WeightMilestone::calculate(false, std::nullopt, 180, 181, 180);
    ASSERT_EQ(gain.size(), 2u);
    EXPECT_DOUBLE_EQ(gain[0].toWeight, 180.5);
    EXPECT_DOUBLE_EQ(gain[1].toWeight, 181);
    for (const auto &m : gain) {
        EXPECT_FALSE(m.isReached);
        EXPECT_FALSE(m.estimatedDate.has_value());
    }
    EXPECT_TRUE(WeightMilestone::calculate(true, -1, 70, 70.4, 70).empty());
    EXPECT_EQ(WeightMilestone::calculate(true, -1, 140, 60, 100).size(), 10u);  // 40 steps capped at 10
}

TEST(WeightMilestone, ProgressAndRemaining) {
    WeightMilestone m{80, 80 - 5.0 / 3, 79, std::nullopt, false};
    EXPECT_NEAR(m.progress(), 0.6, 1e-12);
    EXPECT_NEAR(m.remaining(), 79 - (80 - 5.0 / 3), 1e-12);
    m.currentWeight = 85;
    EXPECT_DOUBLE_EQ(m.progress(), 1);  // limited to 1
    m.toWeight = m.fromWeight;
    EXPECT_DOUBLE_EQ(m.progress(), 1);
}

}  // namespace weight_milestone_test
