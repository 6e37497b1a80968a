// The chart kit's multi-series line chart and bar chart: straight and
// smoothed paths, grid values and labels, reference lines, hit-testing with
// a threshold, the tooltip kept inside the chart, the selection clicks, the
// bars' rounded outer corners and zero line, and both models' linear moves.

#include "platform/apple/haptics.h"
#include "ui/charts/series_chart_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace series_chart_test {

using namespace korvella;

TEST(ChartGridValues, MultiplesOfTheStepInsideTheRange) {
    EXPECT_EQ(chartGridValues(-0.12, 0.12, 0.06), (std::vector<double>{-0.12, -0.06, 0, 0.06, 0.12}));
    EXPECT_EQ(chartGridValues(71.3, 74.9, 1), (std::vector<double>{72, 73, 74}));
    EXPECT_TRUE(chartGridValues(1, 2, 0).empty());
    EXPECT_TRUE(chartGridValues(1, 2, qQNaN()).empty());
    EXPECT_LE(chartGridValues(0, 1e6, 1e-3).size(), 201u);
}

SeriesChartInput twoSeries() {
    return {.series = {{.points = {{0, 0}, {1, 10}, {2, 0}}, .smoothness = 0, .area = true},
                       {.points = {{0, 5}, {2, 5}}, .smoothness = 0.3, .area = false}},
            .size = QSizeF(220, 110),
            .margins = {.left = 20, .top = 10, .right = 0, .bottom = 0},
            .minX = 0, .maxX = 2, .minY = 0, .maxY = 10, .gridStepY = 5,
            .referenceValues = {7.5, qQNaN()}};
}

TEST(SeriesChart, StraightAndSmoothedSeriesOverFixedRanges) {
    const SeriesChartGeometry g = layoutSeriesChart(twoSeries());
    ASSERT_TRUE(g.drawable);
    EXPECT_EQ(g.plot, QRectF(20, 10, 200, 100));
    ASSERT_EQ(g.series.size(), 2u);
    EXPECT_EQ(g.series[0].screenPoints, (std::vector<QPointF>{{20, 110}, {120, 10}, {220, 110}}));
    EXPECT_EQ(g.series[0].linePath, QStringLiteral("M 20.00 110.00 L 120.00 10.00 L 220.00 110.00"));
    EXPECT_TRUE(g.series[1].linePath.contains(QLatin1Char('C')));  // smoothed
    EXPECT_TRUE(g.series[0].areaPath.endsWith(QStringLiteral("L 220.00 110.00 L 20.00 110.00 Z")));
    EXPECT_EQ(g.grid, (std::vector<ChartGridLine>{{0, 110}, {5, 60}, {10, 10}}));
    EXPECT_EQ(g.referenceYs, (std::vector<double>{35}));  // the NaN line is left out
}

TEST(SeriesChart, ANonFiniteValueDrawsNoPathAndEmptyRangesNothing) {
    SeriesChartInput in = twoSeries();
    in.series[0].points[1].setY(qInf());
    const SeriesChartGeometry g = layoutSeriesChart(in);
    ASSERT_TRUE(g.drawable);
    EXPECT_TRUE(g.series[0].linePath.isEmpty());
    EXPECT_EQ(g.series[0].screenPoints.size(), 2u);
    in.maxY = in.minY;
    EXPECT_FALSE(layoutSeriesChart(in).drawable);
}

TEST(SeriesChart, HitTestTakesTheNearestInXWithinTheThreshold) {
    const std::vector<std::vector<QPointF>> s = {{{20, 110}, {120, 10}, {220, 110}}, {{20, 60}, {120, 60}}};
    EXPECT_EQ(hitTestSeries(s, {125, 70}, 10), (ChartHit{1, 1}));   // same x: the nearer in y
    EXPECT_EQ(hitTestSeries(s, {125, 20}, 10), (ChartHit{0, 1}));
    EXPECT_EQ(hitTestSeries(s, {131, 20}, 10), ChartHit{});          // 11 away
    EXPECT_EQ(hitTestSeries(s, {210, 100}, 10), (ChartHit{0, 2}));
}

TEST(SeriesChart, TheTooltipIsCappedAndKeptInsideTheChart) {
    const QRectF bounds(0, 0, 300, 200);
    EXPECT_EQ(placeTooltip({150, 100}, {80, 40}, bounds), QRectF(110, 44, 80, 40));
    EXPECT_EQ(placeTooltip({150, 100}, {200, 40}, bounds).width(), 120);
    EXPECT_EQ(placeTooltip({5, 100}, {80, 40}, bounds).x(), 0);
    EXPECT_EQ(placeTooltip({298, 100}, {80, 40}, bounds).x(), 220);
    EXPECT_EQ(placeTooltip({150, 10}, {80, 40}, bounds).y(), 0);   // no room above: at the top
    EXPECT_EQ(placeTooltip({150, 300}, {80, 40}, bounds).y(), 160);
}

TEST(SeriesChartModel, TouchMarksATooltipAndTapsAndLongPressesClick) {
    RecordingHaptics haptics;
    SeriesChartModel model;
    model.setHaptics(&haptics);
    model.setTooltipText([](int series, int index) { return QStringLiteral("%1:%2").arg(series).arg(index); });
    model.setWidth(220);
    model.setHeight(110);
    SeriesChartContent c;
    c.series = {{.points = {{0, 0}, {1, 10}, {2, 0}}, .dash = {4, 4}, .dots = ChartDots::last},
                {.points = {{0, 2}, {1, 2}, {2, 2}}, .dots = ChartDots::all, .areaTopColor = QColor(Qt::red)}};
    c.references = {{.value = 5, .label = QStringLiteral("Goal")}};
    c.minX = 0, c.maxX = 2, c.minY = 0, c.maxY = 10, c.gridStepY = 5, c.leftLabels = true;
    model.setContent(c);
    const QVariantList series = model.seriesVariant();
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series[0].toMap()[QStringLiteral("dots")].toList().size(), 1);
    EXPECT_EQ(series[1].toMap()[QStringLiteral("dots")].toList().size(), 3);
    EXPECT_EQ(series[0].toMap()[QStringLiteral("dash")].toList(), (QVariantList{2.0, 2.0}));  // in widths of 2
    EXPECT_FALSE(series[0].toMap()[QStringLiteral("hasArea")].toBool());
    EXPECT_TRUE(series[1].toMap()[QStringLiteral("hasArea")].toBool());
    const QVariantList labels = model.axisLabels();
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(labels[2].toMap()[QStringLiteral("text")].toString(), QStringLiteral("10"));
    const QVariantMap ref = model.referenceLines().value(0).toMap();
    EXPECT_DOUBLE_EQ(ref[QStringLiteral("y")].toDouble(), 55);
    EXPECT_DOUBLE_EQ(ref[QStringLiteral("labelBottom")].toDouble(), 49);

    EXPECT_TRUE(model.touch(112, 5));
    EXPECT_EQ(model.tooltipText(), QStringLiteral("0:1"));
    model.setTooltipContentSize({60, 30});
    EXPECT_EQ(model.tooltipRect(), QRectF(80, 0, 60, 30));  // pushed down inside the chart
    model.release();
    EXPECT_FALSE(model.touched());
    EXPECT_EQ(haptics.selectionClicks(), 0);  // no press began it: no tap

    // A tap-up clicks; a long press clicks as it starts and not as it ends;
    // a drag past the slop, or a cancelled touch, never.
    struct Gesture {
        const char *name;
        std::vector<QPointF> moves;
        bool longPress;
        bool cancelled;
        int clicks;
    };
    for (const Gesture &g : {Gesture{"tap", {}, false, false, 1}, Gesture{"tap with a jitter", {{114, 7}}, false, false, 1},
                             Gesture{"long press", {}, true, false, 1}, Gesture{"drag", {{140, 5}, {112, 5}}, false, false, 0},
                             Gesture{"cancelled", {}, false, true, 0}}) {
        const int before = haptics.selectionClicks();
        EXPECT_TRUE(model.press(112, 5)) << g.name;
        for (const QPointF &p : g.moves) model.touch(p.x(), p.y());
        if (g.longPress) model.longPressStarted();
        model.release(g.cancelled);
        EXPECT_FALSE(model.touched()) << g.name;
        EXPECT_EQ(haptics.selectionClicks() - before, g.clicks) << g.name;
    }
}

TEST(SeriesChartModel, LeftLabelsWithDecimalsAndBottomLabelsByX) {
    SeriesChartModel model;
    model.setWidth(240);
    model.setHeight(120);
    SeriesChartContent c;
    c.series = {{.points = {{0, -1}, {1, 2}, {2, 1}}}};
    c.minX = 0, c.maxX = 2, c.minY = -1.1, c.maxY = 2.6, c.gridStepY = 1.2, c.leftLabels = true;
    c.leftLabelDecimals = 1;
    c.margins = {.left = 40, .bottom = 20};
    c.bottomLabels = {{0, QStringLiteral("5/1")}, {2, QStringLiteral("5/15")}, {3, QStringLiteral("outside")}};
    model.setContent(c);
    QStringList texts;
    for (const QVariant &l : model.axisLabels()) texts << l.toMap()[QStringLiteral("text")].toString();
    EXPECT_EQ(texts, (QStringList{"0.0", "1.2", "2.4"}));  // the multiples of the step, one decimal
    const QVariantList bottom = model.bottomLabels();
    ASSERT_EQ(bottom.size(), 2);  // x = 3 lies outside the range
    EXPECT_DOUBLE_EQ(bottom[0].toMap()[QStringLiteral("x")].toDouble(), 40);
    EXPECT_DOUBLE_EQ(bottom[1].toMap()[QStringLiteral("x")].toDouble(), 240);
    EXPECT_DOUBLE_EQ(bottom[0].toMap()[QStringLiteral("y")].toDouble(), 104);  // under the plot
    EXPECT_EQ(bottom[1].toMap()[QStringLiteral("text")].toString(), QStringLiteral("5/15"));
}

TEST(SeriesChartModel, DataChangesMoveLinearlyFromTheOldPlace) {
    SeriesChartModel model;
    model.setWidth(100);
    model.setHeight(100);
    SeriesChartContent c;
    c.series = {{.points = {{0, 0}, {1, 0}}}};
    c.minX = 0, c.maxX = 1, c.minY = 0, c.maxY = 10;
    model.setContent(c);
    QSignalSpy moves(&model, &SeriesChartModel::moveStarted);
    c.series[0].points = {{0, 10}, {1, 10}};
    model.setContent(c);
    EXPECT_EQ(moves.count(), 1);
    EXPECT_DOUBLE_EQ(model.shownPoints()[0][0].y(), 100);
    model.setProgress(0.5);
    EXPECT_DOUBLE_EQ(model.shownPoints()[0][0].y(), 50);
    model.setProgress(1);
    EXPECT_DOUBLE_EQ(model.shownPoints()[0][0].y(), 0);
    c.series[0].points = {{0, 5}, {0.5, 5}, {1, 5}};  // another count: no move
    model.setContent(c);
    EXPECT_EQ(moves.count(), 1);
}

TEST(BarChart, BarsFromZeroWithOuterCornersRoundedAndTheZeroLineApart) {
    const BarChartGeometry g = layoutBarChart({.values = {0.5, -0.25, 0, qQNaN()},
                                               .size = QSizeF(200, 120),
                                               .minY = -1, .maxY = 1, .barWidth = 20, .cornerRadius = 3,
                                               .gridStep = 0.5});
    ASSERT_TRUE(g.drawable);
    ASSERT_EQ(g.bars.size(), 4u);
    EXPECT_DOUBLE_EQ(g.slotWidth, 50);
    EXPECT_DOUBLE_EQ(g.bars[0].centerX, 25);
    EXPECT_DOUBLE_EQ(g.bars[3].centerX, 175);
    EXPECT_EQ(g.bars[0].rect, QRectF(15, 30, 20, 30));   // up from the zero line at 60
    EXPECT_EQ(g.bars[1].rect, QRectF(65, 60, 20, 15));   // down
    EXPECT_TRUE(g.bars[0].rising);
    EXPECT_FALSE(g.bars[1].rising);
    // The rise is rounded at its top (y 30), the fall at its bottom (y 75).
    EXPECT_TRUE(g.bars[0].path.startsWith(QStringLiteral("M 15.00 60.00 L 15.00 33.00 Q 15.00 30.00")));
    EXPECT_TRUE(g.bars[1].path.startsWith(QStringLiteral("M 65.00 60.00 L 65.00 72.00 Q 65.00 75.00")));
    EXPECT_TRUE(g.bars[2].path.isEmpty());  // zero height
    EXPECT_TRUE(g.bars[3].rect.height() == 0 && g.bars[3].rising);
    EXPECT_EQ(g.grid.size(), 5u);
    EXPECT_EQ(g.zeroLinePath, QStringLiteral("M 0.00 60.00 L 200.00 60.00"));
    EXPECT_FALSE(g.gridPath.contains(QStringLiteral(" 60.00 L")));
    EXPECT_EQ(hitTestBars(g, 49.9), 0);
    EXPECT_EQ(hitTestBars(g, 50), 1);
    EXPECT_EQ(hitTestBars(g, 200), -1);
}

TEST(BarChartModel, MovesBarsLinearlyAndNamesTheTouchedBar) {
    BarChartModel model;
    model.setWidth(200);
    model.setHeight(120);
    model.setContent({.values = {0.5}, .tooltips = {QStringLiteral("a")}, .minY = -1, .maxY = 1, .barWidth = 20});
    QSignalSpy moves(&model, &BarChartModel::moveStarted);
    model.setContent({.values = {-0.5}, .tooltips = {QStringLiteral("b")}, .minY = -1, .maxY = 1, .barWidth = 20});
    EXPECT_EQ(moves.count(), 1);
    EXPECT_DOUBLE_EQ(model.geometry().bars[0].rect.height(), 30);
    model.setProgress(0.5);
    EXPECT_DOUBLE_EQ(model.geometry().bars[0].rect.height(), 0);
    model.setProgress(1);
    EXPECT_FALSE(model.geometry().bars[0].rising);
    EXPECT_EQ(model.touch(100), 0);
    EXPECT_EQ(model.tooltipText(), QStringLiteral("b"));
    model.release();
    EXPECT_EQ(model.touchedIndex(), -1);
}

}  // namespace series_chart_test
