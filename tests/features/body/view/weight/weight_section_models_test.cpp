// The weight page's section models: the trend chart's data (series,
// ranges, grid, projection, tooltips, the pairing of trend points with
// their entries), the stats and insight texts, the weekly changes and their
// bars, the milestone and journey cards, and the prediction.

#include "features/body/cubit/weight/body_weight_refresh.h"
#include "features/body/cubit/weight/weight_page_fixture.h"
#include "features/body/view/weight/rate_of_change_model.h"
#include "features/body/view/weight/weight_chart_model.h"
#include "features/body/view/weight/weight_prediction_model.h"
#include "features/body/view/weight/weight_share_cards.h"
#include "features/body/view/weight/weight_stats_model.h"
#include "l10n/translations.h"
#include "navigation/route.h"
#include "navigation/route_actions.h"
#include "support/fake_record_texts.h"
#include "ui/date_picker_model.h"
#include "ui/modal_sheet_presenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace korvella::test::weight_section_models_test {
namespace {

const QColor kBlue(0x00, 0x7A, 0xFF);
const QColor kGreen(0x4A, 0xD9, 0xA0);
const QColor kRed(0xE7, 0x4C, 0x3C);

struct WeightSections : ::testing::Test {
    void SetUp() override { time.install(); }
    // Daily entries ending today at 09:00.
    std::vector<TrackedValuePtr> daily(std::vector<double> values) {
        std::vector<TrackedValuePtr> out;
        for (std::size_t i = 0; i < values.size(); ++i)
            out.push_back(kg(values[i], now.addDays(qint64(i) - qint64(values.size()) + 1)));
        return out;
    }
    static std::vector<TrendPoint> trendOf(const std::vector<TrackedValuePtr> &history, std::vector<double> trend) {
        std::vector<TrendPoint> out;
        std::size_t k = 0;
        for (const auto &e : history) {
            const auto v = weightEntryValue(e, UnitSystem::metric);
            if (!v || k >= trend.size()) continue;
            out.push_back({e->dateAdded.dateTime(), *v, trend[k++]});
        }
        return out;
    }
    LocalZone zone{"Europe/Berlin"};
    QDateTime now = local(2025, 3, 20, 9);
    VirtualTime time{local(2025, 3, 20, 10)};
    const AppLocalizations &texts = Translations();
    FakeRecordTexts recordTexts;
};

// ---- the trend chart ----

TEST_F(WeightSections, OneEntryInTheRangeGivesThePlaceholder) {
    std::vector<TrackedValuePtr> all;
    for (int i = 0; i < 40; ++i) all.push_back(kg(80 - 0.1 * i, now.addDays(i - 60)));
    all.push_back(kg(76, now));
    const auto inRange = filterWeightHistory(all, WeightTimeRange::oneWeek, time.now());
    ASSERT_EQ(inRange.size(), 1u);
    const WeightChartData d = computeWeightChart({.history = inRange});
    EXPECT_TRUE(d.placeholder);
    WeightChartModel model(*std::make_unique<RecordingHaptics>(), texts);
    model.setInput({.history = inRange});
    EXPECT_TRUE(model.placeholder());
    EXPECT_EQ(model.placeholderText(), QStringLiteral("Log more to see your trend"));
    EXPECT_FALSE(model.chart()->drawable());
}

TEST_F(WeightSections, TwoReadingsDrawASolidBlueLineWithItsLastDot) {
    const auto history = daily({80, 79});
    WeightChartInput in{.history = history, .trend = trendOf(history, {80, 79})};
    const WeightChartData d = computeWeightChart(in);
    ASSERT_FALSE(d.placeholder);
    EXPECT_EQ(d.readings, (std::vector<QPointF>{{0, 80}, {1, 79}}));
    EXPECT_FALSE(d.hasTrend());
    EXPECT_TRUE(d.projection.empty());
    EXPECT_EQ(d.minX, 0);
    EXPECT_EQ(d.maxX, 1);
    EXPECT_DOUBLE_EQ(d.minY, 79 - 0.15);
    EXPECT_DOUBLE_EQ(d.maxY, 80 + 0.15);
    const SeriesChartContent c = weightChartContent(d, WeightTrendDirection::towardGoal, texts);
    ASSERT_EQ(c.series.size(), 1u);
    EXPECT_EQ(c.series[0].color, kBlue);
    EXPECT_EQ(c.series[0].width, 2.5);
    EXPECT_EQ(c.series[0].smoothness, 0.25);
    EXPECT_EQ(c.series[0].dots, ChartDots::last);
    EXPECT_EQ(c.series[0].dotRadius, 4);
    EXPECT_EQ(c.series[0].dotRimWidth, 2);
}

TEST_F(WeightSections, WithATrendTheReadingsFadeAndTheTrendTakesTheDirectionColour) {
    const auto history = daily({80, 79.6, 79.8, 79.1});
    const WeightChartInput in{.history = history, .trend = trendOf(history, {80, 79.9, 79.8, 79.6})};
    const WeightChartData d = computeWeightChart(in);
    ASSERT_EQ(d.trend.size(), 4u);
    struct Case {
        WeightTrendDirection direction;
        QColor colour;
    };
    for (const Case &k : {Case{WeightTrendDirection::neutral, kBlue}, Case{WeightTrendDirection::towardGoal, kGreen},
                          Case{WeightTrendDirection::awayFromGoal, kRed}}) {
        const SeriesChartContent c = weightChartContent(d, k.direction, texts);
        ASSERT_EQ(c.series.size(), 2u);
        EXPECT_EQ(c.series[0].width, 1.5);
        EXPECT_NEAR(c.series[0].color.alphaF(), 0.35, 0.005);
        EXPECT_EQ(c.series[0].dots, ChartDots::none);
        EXPECT_EQ(c.series[1].color, k.colour);
        EXPECT_EQ(c.series[1].smoothness, 0.3);
        EXPECT_EQ(c.series[1].width, 3);
        EXPECT_EQ(c.series[1].dots, ChartDots::last);
        ASSERT_TRUE(c.series[1].areaTopColor);
        EXPECT_NEAR(c.series[1].areaTopColor->alphaF(), 0.2, 0.005);
        EXPECT_TRUE(c.references.empty());  // no target: no goal line
    }
}

TEST_F(WeightSections, TheProjectionRunsAtTheRateForClampedDaysAndEndsOnTheGoal) {
    const auto history = daily({80, 80, 80, 80});
    const auto trend = trendOf(history, {80, 80, 80, 80});
    struct Case {
        double weekly;
        double goal;
        int days;
        std::vector<double> ks;  // the x steps after the start, the goal's last
    };
    const Case cases[] = {
        {0.1, 90, 56, {1, 8, 15, 22, 29, 36, 43, 50, 56}},  // 700 days, cut to 56
        {-0.1, 70, 56, {1, 8, 15, 22, 29, 36, 43, 50, 56}},
        {2, 81, 7, {1, 7}},                                  // 3.5 days, raised to 7
        {-1, 78, 14, {1, 8, 14}},                            // exactly 14
        {0.5, 70, 56, {1, 8, 15, 22, 29, 36, 43, 50, 56}},   // away from the goal: still ends on it
    };
    for (const Case &k : cases) {
        const WeightChartData d = computeWeightChart(
            {.history = history, .trend = trend, .targetWeight = kg(k.goal, now), .weeklyChange = k.weekly});
        SCOPED_TRACE(k.weekly);
        EXPECT_EQ(d.projectionDays, k.days);
        ASSERT_EQ(d.projection.size(), k.ks.size() + 1);
        EXPECT_EQ(d.projection.front(), QPointF(3, 80));
        for (std::size_t i = 0; i + 1 < k.ks.size(); ++i)
            EXPECT_NEAR(d.projection[i + 1].y(), 80 + k.weekly / 7 * k.ks[i], 1e-9);
        EXPECT_EQ(d.projection.back(), QPointF(3 + k.days, k.goal));
        EXPECT_EQ(d.maxX, 3 + k.days);
        // The goal does not widen the range.
        EXPECT_DOUBLE_EQ(d.minY, 79);
        EXPECT_DOUBLE_EQ(d.maxY, 81);
        const SeriesChartContent c = weightChartContent(d, WeightTrendDirection::neutral, texts);
        ASSERT_EQ(c.series.size(), 3u);
        EXPECT_EQ(c.series[2].smoothness, 0);
        EXPECT_EQ(c.series[2].dash, (std::vector<double>{4, 4}));
        EXPECT_NEAR(c.series[2].color.alphaF(), 0.3, 0.005);
        EXPECT_EQ(c.series[2].dots, ChartDots::last);
        ASSERT_EQ(c.references.size(), 1u);
        EXPECT_EQ(c.references[0].value, k.goal);
        EXPECT_EQ(c.references[0].dash, (std::vector<double>{6, 4}));
        EXPECT_EQ(c.references[0].label, QStringLiteral("Goal"));
    }
}

TEST_F(WeightSections, NoProjectionWithoutARateOrATarget) {
    const auto history = daily({80, 79.5, 79, 78.5});
    const auto trend = trendOf(history, {80, 79.8, 79.5, 79.1});
    for (const WeightChartInput &in : {
             WeightChartInput{.history = history, .trend = trend, .targetWeight = kg(75, now), .weeklyChange = 0.0},
             WeightChartInput{.history = history, .trend = trend, .targetWeight = kg(75, now)},
             WeightChartInput{.history = history, .trend = trend, .weeklyChange = -0.5},
             WeightChartInput{.history = history, .trend = trendOf(history, {80, 79.8}), .targetWeight = kg(75, now),
                              .weeklyChange = -0.5}}) {
        const WeightChartData d = computeWeightChart(in);
        EXPECT_TRUE(d.projection.empty());
        EXPECT_EQ(d.maxX, 3);
    }
}

TEST_F(WeightSections, TheGridStepFollowsTheSpanAndAFlatLineSitsInTheMiddle) {
    struct Case {
        double low, high, step;
    };
    for (const Case &k : {Case{75, 80, 1}, Case{75, 80.01, 5}, Case{60, 80, 5}, Case{60, 80.5, 10}}) {
        const WeightChartData d = computeWeightChart({.history = daily({k.high, k.low})});
        EXPECT_EQ(d.gridStep, k.step) << k.high - k.low;
    }
    const auto flat = daily({80, 80, 80});
    const WeightChartData d = computeWeightChart({.history = flat, .trend = trendOf(flat, {80, 80, 80})});
    EXPECT_EQ(d.minY, 79);
    EXPECT_EQ(d.maxY, 81);
    EXPECT_EQ(d.gridStep, 1);
}

TEST_F(WeightSections, TooltipsOnReadingsOnly) {
    const auto history = daily({80, 79.5, 79});
    const WeightChartInput withTrend{.history = history, .trend = trendOf(history, {80, 79.8, 79.46})};
    const WeightChartData d = computeWeightChart(withTrend);
    EXPECT_EQ(weightChartTooltip(withTrend, d, 0, 2, texts).text,
              QStringLiteral("Scale: 79.0 kg\nTrend: 79.5 kg\nMar 20"));
    EXPECT_EQ(weightChartTooltip(withTrend, d, 0, 2, texts).fontSize, 11);
    EXPECT_TRUE(weightChartTooltip(withTrend, d, 1, 2, texts).text.isEmpty());  // a trend point
    EXPECT_TRUE(weightChartTooltip(withTrend, d, 2, 0, texts).text.isEmpty());  // a projection point

    const WeightChartInput twoTrend{.history = history, .trend = trendOf(history, {80, 79.8}),
                                    .unitSystem = UnitSystem::metric};
    const WeightChartData d2 = computeWeightChart(twoTrend);
    const WeightChartTooltip tip = weightChartTooltip(twoTrend, d2, 0, 1, texts);
    EXPECT_EQ(tip.text, QStringLiteral("79.5 kg\nMar 19"));
    EXPECT_EQ(tip.fontSize, 12);
}

TEST_F(WeightSections, AnEntryWithoutAValuePairsEachTrendPointWithItsOwnEntry) {
    auto history = daily({80, 79.8, 79.5, 79.3});
    auto empty = TrackedValue::fromValueAndUnit(21, UnitPercentage::instance());  // not a weight
    empty->dateAdded = now.addDays(-2).addSecs(3600);
    ASSERT_FALSE(weightEntryValue(empty, UnitSystem::metric));
    history.insert(history.begin() + 2, empty);  // positions: 0 1 [2 empty] 3 4
    const auto trend = trendOf(history, {80, 79.9, 79.7, 79.5});
    ASSERT_EQ(trend.size(), 4u);
    EXPECT_EQ(trendPointPositions(history, trend.size(), UnitSystem::metric), (std::vector<int>{0, 1, 3, 4}));
    const WeightChartInput in{.history = history, .trend = trend};
    const WeightChartData d = computeWeightChart(in);
    EXPECT_EQ(d.readings, (std::vector<QPointF>{{0, 80}, {1, 79.8}, {3, 79.5}, {4, 79.3}}));
    EXPECT_EQ(d.trend, (std::vector<QPointF>{{0, 80}, {1, 79.9}, {3, 79.7}, {4, 79.5}}));
    EXPECT_EQ(d.maxX, 4);
    // Reading 3 (the entry at 4) shows its own trend value and date.
    EXPECT_EQ(weightChartTooltip(in, d, 0, 3, texts).text, QStringLiteral("Scale: 79.3 kg\nTrend: 79.5 kg\nMar 20"));
}

// Past two points per column the drawn series keep each column's lowest and
// highest (so a spike shows), the first and the last point, in order; a
// drawn reading's tooltip is that reading's.
TEST_F(WeightSections, LongRangesAreDrawnThinnedToTheLowestAndHighestOfEachColumn) {
    const auto line = [](int n) {
        std::vector<QPointF> out;
        for (int i = 0; i < n; ++i) out.emplace_back(i, 80 + 0.01 * (i % 7));
        return out;
    };
    std::vector<int> all(10);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(thinnedForDrawing(line(10), 5), all);  // two per column: all kept
    std::vector<QPointF> spiky = line(1826);
    spiky[1000].setY(95);
    spiky[1001].setY(60);
    const std::vector<int> kept = thinnedForDrawing(spiky, kWeightChartColumns);
    EXPECT_LE(kept.size(), std::size_t(2 * kWeightChartColumns + 2));
    EXPECT_EQ(kept.front(), 0);
    EXPECT_EQ(kept.back(), 1825);
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
    EXPECT_EQ(std::adjacent_find(kept.begin(), kept.end()), kept.end());
    EXPECT_NE(std::find(kept.begin(), kept.end(), 1000), kept.end());
    EXPECT_NE(std::find(kept.begin(), kept.end(), 1001), kept.end());

    std::vector<double> values;
    for (int i = 0; i < 1000; ++i) values.push_back(80 - 0.004 * i);
    values[700] = 90;
    const WeightChartInput in{.history = daily(values)};
    const WeightChartData d = computeWeightChart(in);
    ASSERT_EQ(d.readings.size(), 1000u);
    ASSERT_LT(d.drawnReadings.size(), 600u);
    const auto spike = std::find(d.drawnReadingIndex.begin(), d.drawnReadingIndex.end(), 700);
    ASSERT_NE(spike, d.drawnReadingIndex.end());
    const int drawn = int(spike - d.drawnReadingIndex.begin());
    EXPECT_EQ(d.drawnReadings[std::size_t(drawn)], QPointF(700, 90));
    EXPECT_TRUE(weightChartTooltip(in, d, 0, drawn, texts).text.startsWith(QStringLiteral("90.0 kg\n")))
        << weightChartTooltip(in, d, 0, drawn, texts).text.toStdString();
    EXPECT_EQ(weightChartContent(d, WeightTrendDirection::neutral, texts).series.front().points, d.drawnReadings);
}

TEST_F(WeightSections, NonFiniteTrendValuesStayOutOfTheRange) {
    const auto history = daily({80, 79, 78});
    auto trend = trendOf(history, {80, 79, 78});
    trend[1].trend = qQNaN();
    const WeightChartData d = computeWeightChart({.history = history, .trend = trend});
    EXPECT_EQ(d.trend.size(), 2u);
    EXPECT_DOUBLE_EQ(d.minY, 78 - 0.3);
    EXPECT_DOUBLE_EQ(d.maxY, 80 + 0.3);
}

// ---- stats and insight tiles ----

TEST_F(WeightSections, TheStatCardsSignsDashesAndColours) {
    auto stateWith = [&](double first, double latest, std::optional<double> trendRate, std::optional<double> rate) {
        BodyWeightState s;
        s.startEntry = kg(first, now.addDays(-10));
        s.latestEntry = kg(latest, now);
        s.trendWeeklyRate = trendRate;
        s.weeklyRate = rate;
        return WeightStatsModel::compute(s, UnitSystem::metric, texts);
    };
    WeightStats s = stateWith(80.0, 78.6, std::nullopt, -0.42);
    EXPECT_EQ(s.starting.value, QStringLiteral("80 kg"));
    EXPECT_EQ(s.starting.label, QStringLiteral("Starting"));
    EXPECT_EQ(s.change.value, QStringLiteral("-1.4 kg"));
    EXPECT_EQ(s.change.color, kGreen);
    EXPECT_EQ(s.rate.value, QStringLiteral("-0.4/wk"));
    EXPECT_EQ(s.rate.color, kGreen);
    s = stateWith(80.0, 80.0, 0.5, -0.42);
    EXPECT_EQ(s.change.value, QStringLiteral("--"));
    EXPECT_EQ(s.change.color, QColor(Qt::white));
    EXPECT_EQ(s.rate.value, QStringLiteral("+0.5/wk"));
    EXPECT_EQ(s.rate.color, kRed);
    s = stateWith(80.0, 81.25, 0.0, std::nullopt);
    EXPECT_EQ(s.change.value, QStringLiteral("+1.3 kg"));
    EXPECT_EQ(s.change.color, kRed);
    EXPECT_EQ(s.rate.value, QStringLiteral("0.0/wk"));
    EXPECT_EQ(s.rate.color, QColor(Qt::white));
    // A fall too small to show a tenth keeps its minus and its colour.
    s = stateWith(80.0, 79.96, -0.04, std::nullopt);
    EXPECT_EQ(s.change.value, QStringLiteral("-0.0 kg"));
    EXPECT_EQ(s.change.color, kGreen);
    EXPECT_EQ(s.rate.value, QStringLiteral("-0.0/wk"));
    EXPECT_EQ(s.rate.color, kGreen);
    s = WeightStatsModel::compute(BodyWeightState{}, UnitSystem::metric, texts);
    EXPECT_EQ(s.starting.value, QStringLiteral("--"));
    EXPECT_EQ(s.rate.value, QStringLiteral("--"));
}

TEST_F(WeightSections, TheStreakBannerFromTwoDays) {
    BodyWeightState s;
    s.weighInStreak = 1;
    EXPECT_FALSE(WeightStatsModel::compute(s, UnitSystem::metric, texts).showStreak);
    s.weighInStreak = 2;
    const WeightStats stats = WeightStatsModel::compute(s, UnitSystem::metric, texts);
    EXPECT_TRUE(stats.showStreak);
    EXPECT_EQ(stats.streakText, QStringLiteral("2-day weigh-in streak"));
    EXPECT_EQ(stats.keepItUpText, QStringLiteral("Keep it up!"));
}

TEST_F(WeightSections, TheInsightTexts) {
    EXPECT_EQ(WeightStatsModel::plateau(13, texts).text, QStringLiteral("Plateau detected — 13 days"));
    EXPECT_TRUE(WeightStatsModel::plateau(13, texts).detail.startsWith(QStringLiteral("Your weight trend has been flat.")));
    EXPECT_EQ(WeightStatsModel::dayOfWeek(1, 5, texts).text, QStringLiteral("Lightest on Monday, heaviest on friday"));
    EXPECT_EQ(WeightStatsModel::fluctuation(0.46, WeightTrendDirection::towardGoal, UnitSystem::metric, texts).text,
              QStringLiteral("Your scale is up +0.5 kg today, but your trend is still heading in the right direction. "
                             "Daily fluctuations from water, sodium, and digestion are completely normal."));
    EXPECT_TRUE(WeightStatsModel::fluctuation(1.2, WeightTrendDirection::neutral, UnitSystem::imperial, texts)
                    .text.startsWith(QStringLiteral("Weight can fluctuate up to 2-4 lb daily")));
    EXPECT_TRUE(WeightStatsModel::fluctuation(1.2, WeightTrendDirection::neutral, UnitSystem::metric, texts)
                    .text.contains(QStringLiteral("up to 1-2 kg daily")));
    EXPECT_EQ(WeightStatsModel::goalProjection(QStringLiteral("Jun 3, 2025"), texts).text,
              QStringLiteral("At this rate, you'll reach your goal by Jun 3, 2025"));
}

// ---- weekly changes ----

std::vector<TrendPoint> points(QDate from, int days, std::function<double(int)> trend) {
    std::vector<TrendPoint> out;
    for (int i = 0; i < days; ++i) out.push_back({QDateTime(from.addDays(i), QTime(8, 0)), 0, trend(i)});
    return out;
}

TEST_F(WeightSections, WeeklyChangesByCalendarWeek) {
    const QDate monday(2025, 3, 3);
    EXPECT_TRUE(computeWeeklyChanges(points(monday, 7, [](int) { return 80.0; })).empty());

    const auto two = computeWeeklyChanges(points(monday, 14, [](int i) { return i < 7 ? 80.0 : 79.5; }));
    ASSERT_EQ(two.size(), 1u);
    EXPECT_DOUBLE_EQ(two[0].change, -0.5);
    EXPECT_EQ(two[0].label, QStringLiteral("Mar 10"));
    EXPECT_EQ(two[0].shortLabel, QStringLiteral("3/10"));

    // Weeks 8 to 11 of 2025 (Mondays 17 Feb ... 10 Mar), given out of order.
    std::vector<TrendPoint> shuffled;
    for (int week : {10, 8, 11, 9})
        shuffled.push_back({QDateTime(QDate(2025, 2, 17).addDays(7 * (week - 8) + 2), QTime(8, 0)), 0, 80.0 - week});
    const auto ordered = computeWeeklyChanges(shuffled);
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered[0].label, QStringLiteral("Feb 26"));
    EXPECT_EQ(ordered[2].label, QStringLiteral("Mar 12"));
    for (const auto &c : ordered) EXPECT_DOUBLE_EQ(c.change, -1);

    const auto fourteen = computeWeeklyChanges(points(monday, 14 * 7, [](int i) { return 90.0 - i / 7; }));
    ASSERT_EQ(fourteen.size(), 12u);
    EXPECT_EQ(fourteen.front().label, QStringLiteral("Mar 17"));  // the first change (Mar 10) is cut

    // The week of a point is that of its local calendar day, whatever zone
    // it is given in: Monday 00:30 in Berlin is Sunday 23:30 UTC.
    const auto midnight = computeWeeklyChanges({{QDateTime(QDate(2025, 3, 9), QTime(23, 30)).toUTC(), 0, 80.0},
                                                {QDateTime(QDate(2025, 3, 10), QTime(0, 30)).toUTC(), 0, 79.0}});
    ASSERT_EQ(midnight.size(), 1u);
    EXPECT_DOUBLE_EQ(midnight[0].change, -1);

    // Monday 30 December to Sunday 5 January: two groups.
    const auto turn = computeWeeklyChanges(points(QDate(2024, 12, 30), 7, [](int i) { return i < 2 ? 80.0 : 79.0; }));
    ASSERT_EQ(turn.size(), 1u);
    EXPECT_EQ(turn[0].label, QStringLiteral("Jan 1"));
    EXPECT_DOUBLE_EQ(turn[0].change, -1);
}

TEST_F(WeightSections, TheBarsScaleGridWidthLabelsAndTooltips) {
    auto changes = [](int n, double value) {
        std::vector<WeeklyWeightChange> out;
        for (int i = 0; i < n; ++i) out.push_back({value, QStringLiteral("Mar %1").arg(i + 1), QStringLiteral("3/%1").arg(i + 1)});
        return out;
    };
    const BarChartContent zero = rateOfChangeContent(changes(3, 0), UnitSystem::metric);
    EXPECT_DOUBLE_EQ(zero.minY, -0.12);
    EXPECT_DOUBLE_EQ(zero.maxY, 0.12);
    EXPECT_DOUBLE_EQ(zero.gridStep, 0.06);
    EXPECT_EQ(zero.tooltips[0], QStringLiteral("Mar 1\n+0.00 kg/wk"));
    EXPECT_EQ(zero.colors[0], QColor(0xE7, 0x4C, 0x3C, 179));

    auto mixed = changes(2, 0);
    mixed[0].change = -0.5;
    mixed[1].change = 0.25;
    const BarChartContent m = rateOfChangeContent(mixed, UnitSystem::imperial);
    EXPECT_DOUBLE_EQ(m.maxY, 0.6);
    EXPECT_DOUBLE_EQ(m.gridStep, 0.3);
    EXPECT_EQ(m.tooltips[0], QStringLiteral("Mar 1\n-0.50 lb/wk"));
    EXPECT_EQ(m.colors[0], QColor(0x4A, 0xD9, 0xA0, 179));
    EXPECT_EQ(m.cornerRadius, 3);

    EXPECT_DOUBLE_EQ(rateOfChangeContent(changes(1, 1), UnitSystem::metric).barWidth, 196);
    EXPECT_DOUBLE_EQ(rateOfChangeContent(changes(12, 1), UnitSystem::metric).barWidth, 200.0 / 12 - 4);
    EXPECT_DOUBLE_EQ(rateOfChangeContent(changes(60, 1), UnitSystem::metric).barWidth, 4);

    const BarChartContent eight = rateOfChangeContent(changes(8, 1), UnitSystem::metric);
    for (const QString &l : eight.labels) EXPECT_FALSE(l.isEmpty());
    const BarChartContent nine = rateOfChangeContent(changes(9, 1), UnitSystem::metric);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(nine.labels[std::size_t(i)].isEmpty(), i % 2 == 1) << i;

    RateOfChangeModel model(texts);
    model.setInput({}, UnitSystem::metric);
    EXPECT_FALSE(model.hasChanges());
}

// ---- milestone and journey cards ----

WeightMilestone milestone(double from, double to, double current, bool reached,
                          std::optional<QDateTime> estimate = std::nullopt) {
    WeightMilestone m;
    m.fromWeight = from;
    m.toWeight = to;
    m.currentWeight = current;
    m.isReached = reached;
    m.estimatedDate = estimate;
    return m;
}

TEST_F(WeightSections, TheMilestoneCard) {
    EXPECT_FALSE(computeMilestoneCard({}, 0, UnitSystem::metric, texts).visible);

    const std::vector<WeightMilestone> none = {milestone(80, 78, 79.2, false, now.addDays(12)),
                                               milestone(78, 76, 79.2, false), milestone(76, 74, 79.2, false)};
    MilestoneCard c = computeMilestoneCard(none, 0, UnitSystem::metric, texts);
    EXPECT_TRUE(c.visible);
    EXPECT_EQ(c.title, QStringLiteral("Milestone 1 of 3"));
    EXPECT_FALSE(c.showShare);
    EXPECT_EQ(c.segments, (std::vector<QColor>{kBlue, QColor(255, 255, 255, 26), QColor(255, 255, 255, 26)}));
    EXPECT_TRUE(c.showEstimate);
    EXPECT_EQ(c.estimateText, QStringLiteral("est. Apr 1"));
    EXPECT_EQ(c.percentText, QStringLiteral("40%"));
    EXPECT_EQ(c.statusText, QStringLiteral("1.2 kg remaining"));
    EXPECT_EQ(c.countText, QStringLiteral("0/3"));

    const std::vector<WeightMilestone> all = {milestone(80, 78, 73, true), milestone(78, 76, 73, true),
                                              milestone(76, 74, 73, true)};
    c = computeMilestoneCard(all, 2, UnitSystem::metric, texts);
    EXPECT_EQ(c.title, QStringLiteral("Milestone 3 of 3"));
    EXPECT_EQ(c.statusText, QStringLiteral("Milestone complete!"));
    EXPECT_EQ(c.statusColor, kGreen);
    EXPECT_EQ(c.countText, QStringLiteral("3/3"));
    EXPECT_EQ(c.segments, (std::vector<QColor>{kGreen, kGreen, kGreen}));
    EXPECT_TRUE(c.showShare);
    EXPECT_FALSE(c.showEstimate);
    // An index outside the list shows the last milestone.
    EXPECT_EQ(computeMilestoneCard(all, 7, UnitSystem::metric, texts).title, QStringLiteral("Milestone 3 of 3"));

    c = computeMilestoneCard({milestone(180, 175, 178, false), milestone(175, 170, 178, false)}, 0,
                             UnitSystem::imperial, texts);
    EXPECT_EQ(c.statusText, QStringLiteral("3.0 lb remaining"));
    EXPECT_EQ(computeMilestoneCard({milestone(0, 1, 0.995, false)}, 0, UnitSystem::metric, texts).percentText,
              QStringLiteral("100%"));
    EXPECT_EQ(computeMilestoneCard({milestone(0, 1, 0.004, false)}, 0, UnitSystem::metric, texts).percentText,
              QStringLiteral("0%"));
}

BodyWeightState journey(std::vector<TrackedValuePtr> entries, std::optional<double> trend) {
    BodyWeightState s;
    s.history.list = std::make_shared<const std::vector<TrackedValuePtr>>(std::move(entries));
    s.currentTrend = trend;
    return s;
}

TEST_F(WeightSections, TheJourneyCard) {
    const QDateTime start = now.addDays(-30);
    EXPECT_FALSE(computeJourneyCard(journey({kg(80, start), kg(78, now)}, 78.6), UnitSystem::metric, texts).visible);

    JourneyCard c = computeJourneyCard(journey({kg(80, start), kg(79, now.addDays(-10)), kg(78, now)}, 78.6),
                                       UnitSystem::metric, texts);
    EXPECT_TRUE(c.visible);
    EXPECT_EQ(c.title, QStringLiteral("Your Journey"));
    EXPECT_EQ(c.detail, QStringLiteral("-1.4 kg in 30 days \u00B7 3 entries"));
    c = computeJourneyCard(journey({kg(80, start), kg(79, now.addDays(-10)), kg(78, now)}, std::nullopt),
                           UnitSystem::metric, texts);
    EXPECT_EQ(c.detail, QStringLiteral("-2.0 kg in 30 days \u00B7 3 entries"));
    c = computeJourneyCard(journey({kg(80, now.addSecs(-7200)), kg(80, now.addSecs(-3600)), kg(80, now)}, 80.0),
                           UnitSystem::metric, texts);
    EXPECT_EQ(c.detail, QStringLiteral("+0.0 kg in 0 days \u00B7 3 entries"));
    c = computeJourneyCard(journey({kg(80, start), kg(80, now.addDays(-10)), kg(80, now)}, 79.96), UnitSystem::metric,
                           texts);
    EXPECT_EQ(c.detail, QStringLiteral("-0.0 kg in 30 days \u00B7 3 entries"));  // a fall, however small
    c = computeJourneyCard(journey({lb(180, start.addSecs(3600)), lb(178, now.addDays(-3)), lb(176, now)}, 176.5),
                           UnitSystem::imperial, texts);
    EXPECT_EQ(c.detail, QStringLiteral("-3.5 lb in 29 days \u00B7 3 entries"));  // 29 days and 23 hours
    auto missing = TrackedValue::fromValueAndUnit(21, UnitPercentage::instance());
    missing->dateAdded = start;
    ASSERT_FALSE(weightEntryValue(missing, UnitSystem::metric));
    EXPECT_FALSE(computeJourneyCard(journey({missing, kg(79, now.addDays(-3)), kg(78, now)}, 78.0), UnitSystem::metric,
                                    texts)
                     .visible);
}

// ---- the prediction ----

TEST_F(WeightSections, ThePrediction) {
    const QDateTime april = local(2025, 4, 2, 9);
    EXPECT_DOUBLE_EQ(predictWeight(80.0, -0.5, april, april.addDays(28)), 78.0);
    EXPECT_DOUBLE_EQ(predictWeight(80.0, 0.0, april, april.addDays(200)), 80.0);
    // Whole days of 24 hours: over the change to summer time 28 calendar
    // days are 27 whole days and 23 hours.
    EXPECT_DOUBLE_EQ(predictWeight(80.0, -0.7, now, now.addDays(28)), 80.0 - 0.7 * 27 / 7);
    // A picked day is its start: 30 days ahead at 00:00 is 29 whole days from 10:00.
    const QDateTime picked(time.now().date().addDays(30), QTime(0, 0));
    EXPECT_DOUBLE_EQ(predictWeight(80.0, -0.7, time.now(), picked), 80.0 - 0.7 * 29 / 7);

    WeightPredictionModel model(time, texts, router::noRouteActions());
    EXPECT_EQ(model.targetDate(), time.now().addSecs(2'592'000));
    model.setInput(180.0, -1.0, UnitSystem::imperial);
    EXPECT_EQ(model.dateLine(), QStringLiteral("Predicted on Apr 19"));
    EXPECT_EQ(model.weightText(), QStringLiteral("175.7 lb"));  // 180 - 30 / 7
    time.setNow(time.now().addDays(2));                            // recomputed on the clock
    EXPECT_EQ(model.weightText(), QStringLiteral("176.0 lb"));
    model.setInput(80.0, qInf(), UnitSystem::metric);
    EXPECT_EQ(model.weightText(), QStringLiteral("--"));
}

// The date picker's sheet, answered at once: confirmed on the day given,
// or closed.
struct PickerSheets : ModalSheetPresenterProtocol {
    QCoro::Task<void> showModalSheet(QUrl source, QVariantMap properties) override {
        shown << source.fileName();
        auto *picker = qobject_cast<DatePickerModel *>(properties.value(QStringLiteral("picker")).value<QObject *>());
        if (picker) {
            initial = picker->shownDate();
            years = picker->yearItems();
            if (pick) picker->confirm();
        }
        co_return;
    }
    QStringList shown;
    QDate initial;
    QStringList years;
    bool pick = true;
};

// Route actions whose only part in use is the sheets.
struct SheetsOnly : router::RouteActions {
    bool available() const override { return true; }
    bool isTabs() const override { return false; }
    QCoro::Task<QVariant> push(router::RouteValue) override { co_return QVariant(); }
    QCoro::Task<QVariant> replace(router::RouteValue) override { co_return QVariant(); }
    QCoro::Task<void> navigate(router::RouteValue) override { co_return; }
    bool pop(QVariant) override { return false; }
    void popUntilRoot() override {}
    QString topRoute() const override { return {}; }
    QMetaObject::Connection listen(QObject *, std::function<void()>) override { return {}; }
    bool switchToTab(const QString &) override { return false; }
    std::shared_ptr<router::RouteActions> root() const override { return nullptr; }
    std::shared_ptr<router::RouteActions> nestedStackOffering(const QString &, const QObject *) const override {
        return nullptr;
    }
    std::shared_ptr<ModalSheetPresenterProtocol> sheets() const override { return presenter; }
    std::shared_ptr<PickerSheets> presenter = std::make_shared<PickerSheets>();
};

TEST_F(WeightSections, PickingADayTakesItsStartAndACancelChangesNothing) {
    auto actions = std::make_shared<SheetsOnly>();
    WeightPredictionModel model(time, texts, actions);
    model.setInput(80.0, -0.7, UnitSystem::metric);
    const QDateTime first = model.targetDate();

    actions->presenter->pick = false;
    model.pickDate();
    QCoreApplication::processEvents();
    ASSERT_EQ(actions->presenter->shown, QStringList{QStringLiteral("DatePickerSheet.qml")});
    EXPECT_EQ(actions->presenter->initial, first.date());
    EXPECT_EQ(actions->presenter->years, (QStringList{QStringLiteral("2025"), QStringLiteral("2026")}));
    EXPECT_EQ(model.targetDate(), first);  // cancelled

    actions->presenter->pick = true;  // the shown day: 30 days ahead
    model.pickDate();
    QCoreApplication::processEvents();
    EXPECT_EQ(model.targetDate(), QDateTime(first.date(), QTime(0, 0)));
    EXPECT_EQ(model.weightText(), QStringLiteral("77.1 kg"));  // 29 whole days: 80 - 0.7 * 29 / 7 = 77.1
}

}  // namespace
}  // namespace korvella::test::weight_section_models_test
