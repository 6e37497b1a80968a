// The chart kit's line chart: scale mappings, the placed points, the smoothed
// path's end points and tangents, the area, grid lines, hit-testing, flat
// and too-small series, and the model's move from the old line to the new.

#include "ui/charts/line_chart_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace line_chart_test {

using korvella::ChartMargins;
using korvella::layoutLineChart;
using korvella::LinearScale;
using korvella::LineChartInput;
using korvella::LineChartModel;
using korvella::nearestPointIndex;

LineChartInput input(std::vector<QPointF> points, std::optional<double> lowest = std::nullopt) {
    return {.points = std::move(points), .size = QSizeF(300, 110), .margins = ChartMargins{60, 10, 60, 0},
            .lowestY = lowest, .smoothness = 0.35};
}

TEST(LinearScale, MapsAndInvertsIncludingDownwardRanges) {
    const LinearScale x{0, 2, 60, 240};
    EXPECT_DOUBLE_EQ(x.map(0), 60);
    EXPECT_DOUBLE_EQ(x.map(1), 150);
    EXPECT_DOUBLE_EQ(x.map(2), 240);
    EXPECT_DOUBLE_EQ(x.invert(150), 1);
    const LinearScale y{69.93, 80, 110, 10};
    EXPECT_DOUBLE_EQ(y.map(69.93), 110);
    EXPECT_DOUBLE_EQ(y.map(80), 10);
    EXPECT_NEAR(y.invert(60), (69.93 + 80) / 2, 1e-12);
    const LinearScale empty{5, 5, 0, 100};
    EXPECT_DOUBLE_EQ(empty.map(5), 50);
}

TEST(LineChartGeometry, PlacesPointsAboveTheGivenLowestY) {
    const auto g = layoutLineChart(input({{0, 80}, {1, 73}, {2, 70}}, 69.93));
    ASSERT_TRUE(g.drawable);
    EXPECT_EQ(g.plot, QRectF(60, 10, 180, 100));
    ASSERT_EQ(g.screenPoints.size(), 3u);
    EXPECT_EQ(g.screenPoints[0], QPointF(60, 10));
    EXPECT_DOUBLE_EQ(g.screenPoints[1].x(), 150);
    EXPECT_DOUBLE_EQ(g.screenPoints[2].x(), 240);
    // 70 sits just above the bottom: 0.07 of a 10.07 band.
    EXPECT_NEAR(g.screenPoints[2].y(), 110 - 100 * 0.07 / 10.07, 1e-9);
    EXPECT_LT(g.screenPoints[2].y(), g.plot.bottom());
}

TEST(LineChartGeometry, AGivenHighestYLeavesRoomAboveTheLine) {
    LineChartInput in = input({{0, 60}, {1, 66}}, 59);
    in.highestY = 70;
    auto g = layoutLineChart(in);
    ASSERT_TRUE(g.drawable);
    // 66 of the band 59..70 sits 4/11 below the top.
    EXPECT_NEAR(g.screenPoints[1].y(), 10 + 100 * 4.0 / 11.0, 1e-9);
    // A highest y below the data takes the highest point instead.
    in.highestY = 61;
    g = layoutLineChart(in);
    EXPECT_DOUBLE_EQ(g.screenPoints[1].y(), 10);
    in.highestY = INFINITY;
    EXPECT_FALSE(layoutLineChart(in).drawable);

    LineChartModel model;
    model.setWidth(300);
    model.setHeight(110);
    model.setData({{0, 60}, {1, 66}});
    EXPECT_TRUE(std::isnan(model.highestY()));
    QSignalSpy layout(&model, &LineChartModel::layoutChanged);
    model.setHighestY(72);
    model.setHighestY(72);
    EXPECT_EQ(layout.count(), 1);
    EXPECT_DOUBLE_EQ(model.highestY(), 72);
    EXPECT_GT(model.geometry().screenPoints[1].y(), 0);
}

TEST(LineChartGeometry, SmoothedPathRunsThroughThePointsWithChordTangents) {
    const auto g = layoutLineChart(input({{0, 80}, {1, 73}, {2, 70}}, 69.93));
    ASSERT_EQ(g.segments.size(), 2u);
    const auto &p = g.screenPoints;
    EXPECT_EQ(g.segments[0].end, p[1]);
    EXPECT_EQ(g.segments[1].end, p[2]);
    EXPECT_TRUE(g.linePath.startsWith(QStringLiteral("M 60.00 10.00 C ")));
    // The ends leave along their one neighbour, the middle along the chord of
    // its two neighbours, so the curve is smooth through it.
    const double s = 0.35 / 2;
    EXPECT_NEAR(g.segments[0].control1.x(), p[0].x() + (p[1].x() - p[0].x()) * s, 1e-9);
    EXPECT_NEAR(g.segments[0].control1.y(), p[0].y() + (p[1].y() - p[0].y()) * s, 1e-9);
    const QPointF in = p[1] - g.segments[0].control2;
    const QPointF out = g.segments[1].control1 - p[1];
    EXPECT_NEAR(in.x() * out.y() - in.y() * out.x(), 0, 1e-9);  // collinear tangents
    EXPECT_NEAR(g.segments[1].control2.x(), p[2].x() - (p[2].x() - p[1].x()) * s, 1e-9);
    // No control point leaves the plot, so the curve never dips below it.
    for (const auto &c : g.segments) {
        EXPECT_TRUE(g.plot.contains(c.control1));
        EXPECT_TRUE(g.plot.contains(c.control2));
    }
    EXPECT_TRUE(g.areaPath.startsWith(g.linePath));
    EXPECT_TRUE(g.areaPath.endsWith(QStringLiteral("L 240.00 110.00 L 60.00 110.00 Z")));
}

TEST(LineChartGeometry, StraightSegmentsWithoutSmoothness) {
    auto in = input({{0, 0}, {1, 10}});
    in.smoothness = 0;
    const auto g = layoutLineChart(in);
    EXPECT_EQ(g.segments[0].control1, g.screenPoints[0]);
    EXPECT_EQ(g.segments[0].control2, g.screenPoints[1]);
}

TEST(LineChartGeometry, GridLinesAtTheStep) {
    auto in = input({{0, 70}, {1, 75}, {2, 80}});
    in.gridStepX = 1;
    in.gridStepY = 5;
    const auto g = layoutLineChart(in);
    EXPECT_EQ(g.gridXs, (std::vector<double>{60, 150, 240}));
    EXPECT_EQ(g.gridYs, (std::vector<double>{110, 60, 10}));
    EXPECT_EQ(g.gridPath.count(QLatin1Char('M')), 6);
}

TEST(LineChartGeometry, FlatSeriesSitsInTheMiddle) {
    const auto g = layoutLineChart(input({{0, 70}, {1, 70}, {2, 70}}));
    ASSERT_TRUE(g.drawable);
    for (const auto &p : g.screenPoints) EXPECT_DOUBLE_EQ(p.y(), 60);
}

struct UndrawableCase {
    const char *name;
    std::vector<QPointF> points;
};
void PrintTo(const UndrawableCase &c, std::ostream *os) { *os << c.name; }
const UndrawableCase kUndrawable[] = {
    {"NoPoints", {}},
    {"OnePoint", {{0, 70}}},
    {"NotANumber", {{0, 70}, {1, std::nan("")}}},
    {"Infinite", {{0, 70}, {INFINITY, 71}}},
};
class LineChartUndrawable : public ::testing::TestWithParam<UndrawableCase> {};

TEST_P(LineChartUndrawable, DrawsNothing) {
    const auto g = layoutLineChart(input(GetParam().points));
    EXPECT_FALSE(g.drawable);
    EXPECT_TRUE(g.linePath.isEmpty());
    EXPECT_TRUE(g.areaPath.isEmpty());
    LineChartModel model;
    model.setWidth(300);
    model.setHeight(110);
    QVariantList list;
    for (const auto &p : GetParam().points) list.push_back(p);
    model.setPoints(list);
    EXPECT_FALSE(model.drawable());
    EXPECT_TRUE(model.markers().isEmpty());
    EXPECT_EQ(model.touch(100), -1);
}
INSTANTIATE_TEST_SUITE_P(Table, LineChartUndrawable, ::testing::ValuesIn(kUndrawable),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LineChartGeometry, HitTestTakesTheNearestInX) {
    const std::vector<QPointF> pts{{60, 0}, {150, 50}, {240, 100}};
    EXPECT_EQ(nearestPointIndex(pts, 0), 0);
    EXPECT_EQ(nearestPointIndex(pts, 104), 0);
    EXPECT_EQ(nearestPointIndex(pts, 106), 1);
    EXPECT_EQ(nearestPointIndex(pts, 105), 0);  // a tie goes to the earlier
    EXPECT_EQ(nearestPointIndex(pts, 1000), 2);
    EXPECT_EQ(nearestPointIndex({}, 10), -1);
}

TEST(LineChartModel, MarkersTouchAndTheMoveToNewData) {
    LineChartModel model;
    model.setWidth(300);
    model.setHeight(110);
    model.setMarginLeft(60);
    model.setMarginRight(60);
    model.setLabelIndexes({0, 2});
    model.setLabels({"80 kg", "", "70 kg"});
    model.setPoints({QPointF(0, 80), QPointF(1, 73), QPointF(2, 70)});
    ASSERT_TRUE(model.drawable());
    const auto markers = model.markers();
    ASSERT_EQ(markers.size(), 2);
    EXPECT_EQ(markers[1].toMap().value("label").toString(), QStringLiteral("70 kg"));
    EXPECT_DOUBLE_EQ(markers[1].toMap().value("x").toDouble(), 240);

    EXPECT_EQ(model.touch(140), 1);
    EXPECT_EQ(model.touchedPoint().x(), 150);
    model.release();
    EXPECT_EQ(model.touchedIndex(), -1);

    QSignalSpy moves(&model, &LineChartModel::moveStarted);
    const auto before = model.shownPoints();
    model.setPoints({QPointF(0, 70), QPointF(1, 73), QPointF(2, 80)});
    EXPECT_EQ(moves.count(), 1);
    EXPECT_EQ(model.shownPoints(), before);  // the move starts at the old line
    model.setProgress(0.5);
    EXPECT_NEAR(model.shownPoints()[0].y(), (before[0].y() + model.geometry().screenPoints[0].y()) / 2, 1e-9);
    model.setProgress(1);
    EXPECT_EQ(model.shownPoints(), model.geometry().screenPoints);
    // A resize places the line at once.
    model.setWidth(400);
    EXPECT_EQ(moves.count(), 1);
    EXPECT_EQ(model.shownPoints(), model.geometry().screenPoints);
}

}  // namespace line_chart_test
