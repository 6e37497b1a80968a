#include "domain/body/weight_trend/weight_trend_calculator.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

namespace weight_trend_calculator_test {

using namespace korvella;
using namespace korvella::test;

const QDateTime kNow(QDate(2024, 4, 2), QTime(9, 30), Qt::UTC);

TrackedValuePtr weighIn(double value, const MeasurementUnit &unit, const QDateTime &date) {
    auto entry = TrackedValue::fromValueAndUnit(value, unit);
    entry->dateAdded = StoredDateTime(date);
    return entry;
}

class WeightTrend : public ::testing::Test {
protected:
    void SetUp() override { time.install(); }
    VirtualTime time{kNow};
};

TEST_F(WeightTrend, EmptyAndUnvaluedHistories) {
    EXPECT_TRUE(WeightTrendCalculator::compute({}, UnitSystem::metric).empty());
    auto energy = weighIn(500, UnitKilocalories::instance(), kNow);  // neither a mass nor a length
    EXPECT_TRUE(WeightTrendCalculator::compute({energy, nullptr}, UnitSystem::metric).empty());
    EXPECT_EQ(WeightTrendCalculator::weeklyChange({}), std::nullopt);
}

TEST_F(WeightTrend, ShortHistoriesTrendEqualsRawAndUnitsConvert) {
    const auto points = WeightTrendCalculator::compute(
        {weighIn(80, UnitKilograms::instance(), kNow.addDays(-1)), weighIn(0, UnitKilograms::instance(), kNow)},
        UnitSystem::imperial);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].raw, 176.37, 0.01);
    EXPECT_EQ(points[0].trend, points[0].raw);
    EXPECT_EQ(points[1].date, kNow);
}

TEST_F(WeightTrend, LagStepCancelsTheSmoothing) {
    const auto points = WeightTrendCalculator::compute({weighIn(80, UnitKilograms::instance(), kNow.addDays(-2)),
                                                        weighIn(82, UnitKilograms::instance(), kNow.addDays(-1)),
                                                        weighIn(81, UnitKilograms::instance(), kNow)},
                                                       UnitSystem::metric);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[1].trend, 82, 1e-9);
    EXPECT_NEAR(points[2].trend, 81, 1e-9);
}

TEST_F(WeightTrend, WeeklyChangeOverTheLastFourWeeks) {
    const std::vector<TrendPoint> points = {
        {kNow.addDays(-40), 85, 85},  // outside the 28 days
        {kNow.addDays(-14), 80, 80},
        {kNow, 79, 79},
    };
    EXPECT_DOUBLE_EQ(*WeightTrendCalculator::weeklyChange(points), -0.5);
    // Two points within a day of each other: no whole day between them.
    EXPECT_EQ(WeightTrendCalculator::weeklyChange({{kNow.addSecs(-3600), 80, 80}, {kNow, 79, 79}}), std::nullopt);
    // Out of date order: the sign follows.
    EXPECT_DOUBLE_EQ(*WeightTrendCalculator::weeklyChange({{kNow, 79, 79}, {kNow.addDays(-7), 80, 80}}), -1.0);
}

}  // namespace weight_trend_calculator_test
