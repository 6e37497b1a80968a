#include "ui/charts/pie_chart_geometry.h"
#include "ui/charts/radar_chart_geometry.h"
#include "ui/charts/series_chart_geometry.h"
#include "ui/charts/series_chart_model.h"
#include "ui/progress_ring_geometry.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include <cmath>
#include <numbers>

// The kit's charts as the insights cards draw them: bars over background
// bars with axis lines and left labels (and a chart with no values), the
// line chart's axes and label prefix, the macro pie with its hole and gaps,
// the six-axis radar and the recovery ring.
namespace insights_charts_test {

using namespace korvella;

TEST(BarChartBackgrounds, EachBarStandsInItsBackgroundBarUpToTheLimit) {
    const BarChartGeometry g = layoutBarChart({.values = {50, 100, 0, 130},
                                               .size = {235, 135},
                                               .margins = {.left = 35, .bottom = 35},
                                               .minY = 0,
                                               .maxY = 100,
                                               .barWidth = 20,
                                               .cornerRadius = 8,
                                               .gridStep = 20,
                                               .backgroundTo = 100});
    ASSERT_TRUE(g.drawable);
    EXPECT_EQ(g.plot, QRectF(35, 0, 200, 100));
    ASSERT_EQ(g.bars.size(), 4u);
    for (const BarGeometry &b : g.bars) {
        EXPECT_EQ(b.backgroundRect, QRectF(b.centerX - 10, 0, 20, 100));
        EXPECT_FALSE(b.backgroundPath.isEmpty());
    }
    EXPECT_EQ(g.bars[0].rect, QRectF(50, 50, 20, 50));
    EXPECT_TRUE(g.bars[2].path.isEmpty()) << "a zero bar draws nothing over its background";
    EXPECT_EQ(g.bars[3].rect, QRectF(200, 0, 20, 100)) << "above the limit: held to it";
    EXPECT_EQ(g.axisPath, QStringLiteral("M 35.00 0.00 L 35.00 100.00 L 235.00 100.00"));
    EXPECT_EQ(g.grid.size(), 6u);
    // Without a background limit, no background bars.
    const BarChartGeometry plain = layoutBarChart({.values = {50}, .size = {100, 100}, .minY = 0, .maxY = 100});
    EXPECT_TRUE(plain.bars[0].backgroundPath.isEmpty());
}

TEST(BarChartBackgrounds, NoValuesDrawTheAxesAndGridOnly) {
    BarChartModel model;
    BarChartContent c;
    c.minY = 0;
    c.maxY = 100;
    c.gridStep = 25;
    c.leftLabels = true;
    c.axisLines = true;
    model.setContent(c);
    model.setWidth(200);
    model.setHeight(100);
    EXPECT_TRUE(model.drawable());
    EXPECT_EQ(model.barCount(), 0);
    EXPECT_FALSE(model.axisPath().isEmpty());
    EXPECT_FALSE(model.gridPath().isEmpty());
    EXPECT_EQ(model.axisLabels().size(), 5);
    EXPECT_EQ(model.touch(50), -1) << "nothing to touch";
}

TEST(BarChartModelLook, GradientBarsAxesAndLabelsOnlyWhenAskedFor) {
    BarChartModel model;
    model.setWidth(200);
    model.setHeight(100);
    model.setData({QVariantMap{{"value", 10}, {"color", QColor(Qt::cyan)}, {"endColor", QColor(Qt::red)}},
                   QVariantMap{{"value", 20}, {"color", QColor(Qt::green)}}},
                  {{"minY", 0}, {"maxY", 40}, {"gridStep", 10}, {"leftLabels", true}, {"leftLabelPrefix", "~"},
                   {"axisLines", true}, {"backgroundTo", 40}, {"backgroundColor", QColor(Qt::gray)}});
    const QVariantList bars = model.barsVariant();
    ASSERT_EQ(bars.size(), 2);
    EXPECT_TRUE(bars[0].toMap()["gradient"].toBool());
    EXPECT_EQ(bars[0].toMap()["endColor"].value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(bars[1].toMap()["gradient"].toBool());
    EXPECT_EQ(bars[1].toMap()["backgroundColor"].value<QColor>(), QColor(Qt::gray));
    QStringList labels;
    for (const QVariant &l : model.axisLabels()) labels << l.toMap()["text"].toString();
    EXPECT_EQ(labels, (QStringList{"~0", "~10", "~20", "~30", "~40"}));
    // Left room moves the plot.
    model.setMarginLeft(35);
    EXPECT_DOUBLE_EQ(model.plot().left(), 35);

    BarChartModel bare;
    bare.setWidth(200);
    bare.setHeight(100);
    bare.setData({QVariantMap{{"value", 10}}}, {{"minY", 0}, {"maxY", 40}, {"gridStep", 10}});
    EXPECT_TRUE(bare.axisPath().isEmpty());
    EXPECT_TRUE(bare.axisLabels().isEmpty());
}

TEST(SeriesChartAxes, AxisLinesAndPrefixedLabelsAndAChartWithoutValues) {
    SeriesChartModel model;
    SeriesChartContent c;
    c.minX = 0;
    c.maxX = 9;
    c.minY = 0;
    c.maxY = 80;
    c.gridStepY = 10;
    c.leftLabels = true;
    c.leftLabelPrefix = QStringLiteral(" ");
    c.axisLines = true;
    c.margins = {.left = 35, .bottom = 30};
    model.setContent(c);  // no series: the axes alone
    model.setWidth(235);
    model.setHeight(110);
    EXPECT_TRUE(model.drawable());
    EXPECT_EQ(model.seriesCount(), 0);
    EXPECT_EQ(model.axisPath(), QStringLiteral("M 35.00 0.00 L 35.00 80.00 L 235.00 80.00"));
    ASSERT_EQ(model.axisLabels().size(), 9);
    EXPECT_EQ(model.axisLabels()[8].toMap()["text"].toString(), QStringLiteral(" 80"));
    c.axisLines = false;
    model.setContent(c);
    EXPECT_TRUE(model.axisPath().isEmpty());
}

TEST(MacroPie, FortyThirtyFiveTwentyFiveAroundAHoleOfThirty) {
    PieChartInput in;
    in.sections = {{40, 50}, {35, 50}, {25, 50}};
    in.size = QSizeF(200, 200);
    in.centerRadius = 30;
    in.sectionsSpace = 2;
    in.borderWidth = 0;
    const PieChartGeometry g = layoutPieChart(in);
    ASSERT_EQ(g.sections.size(), 3u);
    const double starts[] = {0, 144, 270};
    const double sweeps[] = {144, 126, 90};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const PieSectionGeometry &s = g.sections[size_t(i)];
        EXPECT_NEAR(s.startAngle, starts[i], 1e-9);
        EXPECT_NEAR(s.sweepAngle, sweeps[i], 1e-9);
        EXPECT_DOUBLE_EQ(s.innerRadius, 30);
        EXPECT_DOUBLE_EQ(s.outerRadius, 80);
        // The title in the middle of the ring, half way through the section.
        const double mid = (starts[i] + sweeps[i] / 2) * std::numbers::pi / 180;
        EXPECT_NEAR(s.badge.x(), 100 + 55 * std::cos(mid), 1e-6);
        EXPECT_NEAR(s.badge.y(), 100 + 55 * std::sin(mid), 1e-6);
    }
    // The gaps cut into the sections: the shapes differ from the gapless ones.
    PieChartInput gapless = in;
    gapless.sectionsSpace = 0;
    EXPECT_NE(layoutPieChart(gapless).sections[0].path, g.sections[0].path);
}

TEST(MuscleRadar, SixVerticesFromTheTopScaledFromTheSmallestToTheLargest) {
    RadarChartInput in;
    in.entries = {85, 78, 92, 88, 75, 82};
    in.size = QSizeF(200, 200);
    in.tickCount = 1;
    const RadarChartGeometry g = layoutRadarChart(in);
    ASSERT_TRUE(g.drawable);
    ASSERT_EQ(g.vertices.size(), 6u);
    EXPECT_DOUBLE_EQ(g.minimum, 75);
    EXPECT_DOUBLE_EQ(g.maximum, 92);
    ASSERT_EQ(g.tickRadii.size(), 1u) << "one tick: the outer circle";
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const double angle = (-90 + 60 * i) * std::numbers::pi / 180;
        const double r = g.radius * (in.entries[size_t(i)] - 75) / (92 - 75);
        EXPECT_NEAR(g.vertices[size_t(i)].x(), g.center.x() + r * std::cos(angle), 1e-6);
        EXPECT_NEAR(g.vertices[size_t(i)].y(), g.center.y() + r * std::sin(angle), 1e-6);
    }
}

TEST(RecoveryRing, SeventyEightHundredthsSweepFromTheTop) {
    EXPECT_NEAR(ProgressRingGeometry::sweepAngle(0.78), 280.8, 1e-9);
    EXPECT_DOUBLE_EQ(ProgressRingGeometry::side(54, 12), 120) << "120 across, 12 thick";
    const QPointF end = ProgressRingGeometry::endPoint(0.78, 54, 12);
    const double a = (-90 + 280.8) * std::numbers::pi / 180;
    EXPECT_NEAR(end.x(), 60 + 54 * std::cos(a), 1e-6);
    EXPECT_NEAR(end.y(), 60 + 54 * std::sin(a), 1e-6);
}

}  // namespace insights_charts_test
