#include "ui/progress_ring_geometry.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <limits>

namespace korvella::test::progress_ring_geometry_test {

namespace {
struct RingCase {
    const char *name;
    double value;
    double fraction, sweep;
    QPointF end;  // on a ring of radius 50, 10 wide: a square of 110
};
void PrintTo(const RingCase &c, std::ostream *os) { *os << c.name; }

const RingCase kCases[] = {
    {"Empty", 0, 0, 0, {55, 5}},
    {"FortyPercent", 0.4, 0.4, 144, {55 + 50 * 0.58778525229247314, 55 + 50 * 0.80901699437494745}},
    {"Full", 1, 1, 360, {55, 5}},
    {"AboveOneIsFull", 1.7, 1, 360, {55, 5}},
    {"BelowZeroIsEmpty", -0.2, 0, 0, {55, 5}},
    {"NotANumberIsEmpty", std::numeric_limits<double>::quiet_NaN(), 0, 0, {55, 5}},
};
class ProgressRingGeometryTable : public ::testing::TestWithParam<RingCase> {};
}  // namespace

TEST_P(ProgressRingGeometryTable, ArcFromTheTopClockwise) {
    const RingCase &c = GetParam();
    EXPECT_DOUBLE_EQ(ProgressRingGeometry::fraction(c.value), c.fraction);
    EXPECT_DOUBLE_EQ(ProgressRingGeometry::sweepAngle(c.value), c.sweep);
    const QPointF end = ProgressRingGeometry::endPoint(c.value, 50, 10);
    EXPECT_NEAR(end.x(), c.end.x(), 1e-9);
    EXPECT_NEAR(end.y(), c.end.y(), 1e-9);
}
INSTANTIATE_TEST_SUITE_P(Table, ProgressRingGeometryTable, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ProgressRingModel, TheSquareHoldsTheStrokeAndChangesAreSignalled) {
    ProgressRingModel ring;
    QSignalSpy changed(&ring, &ProgressRingModel::geometryChanged);
    ring.setRadius(38);
    ring.setLineWidth(6);
    ring.setValue(0.75);
    ring.setValue(0.75);  // the same value: no signal
    EXPECT_EQ(changed.count(), 3);
    EXPECT_DOUBLE_EQ(ring.side(), 82);
    EXPECT_DOUBLE_EQ(ring.centre(), 41);
    EXPECT_DOUBLE_EQ(ring.sweepAngle(), 270);
    EXPECT_DOUBLE_EQ(ring.startAngle(), -90);
    EXPECT_TRUE(ring.hasArc());
    ring.setValue(0);
    EXPECT_FALSE(ring.hasArc());
    EXPECT_DOUBLE_EQ(ProgressRingGeometry::side(-10, 2), 0);
}

}  // namespace korvella::test::progress_ring_geometry_test
