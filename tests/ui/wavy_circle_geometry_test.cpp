// The wavy circle's rings: ten of them, the innermost just above 0.1, the
// same figure at the start and the end of a period, the outer ring within a
// point of the square's side, and nothing for an empty square.

#include "ui/wavy_circle_geometry.h"

#include <QLineF>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace korvella::test::wavy_circle_geometry_test {
namespace {

TEST(WavyCircleGeometry, TenRingsTheInnermostJustAboveATenth) {
    const std::vector<double> factors = WavyCircleGeometry::scaleFactors();
    ASSERT_EQ(factors.size(), 10u);
    EXPECT_EQ(factors.front(), 1.0);
    EXPECT_GT(factors.back(), 0.1);
    EXPECT_LT(factors.back(), 0.1 + 1e-9);
    const auto rings = WavyCircleGeometry::rings(0.25, 400);
    ASSERT_EQ(rings.size(), 10u);
    for (const QPolygonF &ring : rings) EXPECT_EQ(ring.size(), WavyCircleGeometry::kPointsPerRing);
}

TEST(WavyCircleGeometry, APeriodEndsOnTheFigureItStartedWith) {
    const auto start = WavyCircleGeometry::rings(0.0, 300);
    const auto end = WavyCircleGeometry::rings(1.0, 300);
    const auto middle = WavyCircleGeometry::rings(0.5, 300);
    ASSERT_EQ(start.size(), end.size());
    double moved = 0;
    for (std::size_t r = 0; r < start.size(); ++r) {
        for (int i = 0; i < start[r].size(); ++i) {
            EXPECT_NEAR(QLineF(start[r][i], end[r][i]).length(), 0.0, 1e-9);
            moved = std::max(moved, QLineF(start[r][i], middle[r][i]).length());
        }
    }
    EXPECT_GT(moved, 1.5);  // half-way, the ripples are elsewhere
}

TEST(WavyCircleGeometry, TheOuterRingStaysWithinAPointOfTheSideAndScalesWithIt) {
    for (const double side : {50.0, 422.0}) {
        const auto rings = WavyCircleGeometry::rings(0.3, side);
        const QPointF centre(side / 2, side / 2);
        for (const QPointF &p : rings.front()) {
            EXPECT_LE(std::abs(QLineF(centre, p).length() - side), 1.0 + 1e-9);
        }
        // The innermost ring sits at a tenth of the side, ripples aside.
        for (const QPointF &p : rings.back()) EXPECT_LE(std::abs(QLineF(centre, p).length() - side * 0.1), 1.0 + 1e-6);
    }
}

TEST(WavyCircleGeometry, AnEmptySquareGivesNoPoints) {
    EXPECT_TRUE(WavyCircleGeometry::rings(0.5, 0).empty());
    EXPECT_TRUE(WavyCircleGeometry::rings(0.5, -3).empty());
    WavyCircleModel model;
    QSignalSpy rings(&model, &WavyCircleModel::ringsChanged);
    model.setT(0.4);
    EXPECT_TRUE(model.rings().isEmpty());
    model.setSide(120);
    EXPECT_EQ(model.rings().size(), 10);
    EXPECT_EQ(model.ringCount(), 10);
    EXPECT_EQ(rings.count(), 2);
}

}  // namespace
}  // namespace korvella::test::wavy_circle_geometry_test
