// The measurement and weight detail pages' models: the full-screen chart
// (periods, range, labels, the weight overlay in the user's unit), the date
// comparison (days, nearest entries, the change, calendar days across a
// clock change), the measurements share card, the settings sheet's sections
// over the measurements state holder, the two weight share cards, and the
// share step (busy flag, one share at a time, a page that goes, errors) on
// virtual time in Berlin.

#include "features/body/cubit/body_share_controller.h"
#include "features/body/cubit/measurements/body_measurements_cubit.h"
#include "features/body/cubit/measurements/measurement_chart_model.h"
#include "features/body/cubit/measurements/measurement_comparison_model.h"
#include "features/body/cubit/measurements/measurement_settings_model.h"
#include "features/body/cubit/measurements/measurement_share_model.h"
#include "features/body/view/weight/weight_journey_share_model.h"
#include "features/body/view/weight/weight_milestone_share_model.h"

#include "core/async.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/body/body_tracking_test_support.h"
#include "services/share/share_helper.h"
#include "shell/catalogue_record_texts.h"
#include "support/locale_scopes.h"
#include "support/virtual_time.h"

#include <QDeadlineTimer>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace korvella::test::measurement_detail_pages_test {
namespace {

using namespace std::chrono_literals;
using Type = BodyMeasurementType;
namespace chart = measurement_chart;

// Wednesday noon in Berlin.
QDateTime now() { return QDateTime(QDate(2024, 5, 8), QTime(12, 0)); }

MeasurementEntry entryAt(Type type, double value, const QDateTime &at, int id, UnitSystem unit = UnitSystem::metric) {
    MeasurementEntry e = MeasurementEntry::create(type, unit, value);
    e.id = QStringLiteral("e%1").arg(id);
    e.dateAdded = at;
    return e;
}

// A card of `values`, newest first, `spacingDays` apart from now back.
MeasurementCardData card(Type type, const std::vector<double> &values, double spacingDays = 7) {
    MeasurementCardData c;
    c.type = type;
    for (std::size_t i = 0; i < values.size(); ++i)
        c.history.push_back(entryAt(type, values[i], now().addSecs(qint64(-double(i) * spacingDays * 86400)), int(i)));
    if (!c.history.empty()) c.latest = c.history.front();
    if (c.history.size() >= 2) c.change = values[0] - values[1];
    if (c.history.size() > 10) c.history.resize(10);
    return c;
}

TrackedValuePtr weightAt(double value, const MeasurementUnit &unit, const QDateTime &at) {
    TrackedValuePtr w = TrackedValue::fromValueAndUnit(value, unit);
    w->dateAdded = at;
    return w;
}

class DetailPages : public ::testing::Test {
protected:
    LocalZoneScope zone{"Europe/Berlin"};
    DeviceLocaleScope device{QStringLiteral("en_US")};
    struct CatalogueTexts {
        CatalogueTexts() { setRecordTexts(&texts); }
        ~CatalogueTexts() { setRecordTexts(nullptr); }
        CatalogueRecordTexts texts;
    } catalogueTexts;
    VirtualTime time{now()};
    RecordingHaptics haptics;

    std::unique_ptr<FullScreenMeasurementChartModel> chartOf(MeasurementCardData data,
                                                             std::vector<TrackedValuePtr> weights = {},
                                                             UnitSystem unit = UnitSystem::metric) {
        return std::make_unique<FullScreenMeasurementChartModel>(
            std::move(data), unit, Translations(),
            FullScreenMeasurementChartModel::Services{.haptics = &haptics,
                                                      .weights = [weights] { return weights; },
                                                      .now = now()});
    }
};

// --- The full-screen chart ------------------------------------------------------------------------

TEST_F(DetailPages, ChartOfOneEntryShowsItsValueTheChipsTheTextAndOneRow) {
    auto m = chartOf(card(Type::waist, {80.0}));
    EXPECT_EQ(m->title(), QStringLiteral("Waist"));
    EXPECT_TRUE(m->showLatest());
    EXPECT_EQ(m->latestText(), m->entries()[0].displayString(UnitSystem::metric));
    EXPECT_EQ(m->latestDateText(), QStringLiteral("Latest — May 8, 2024"));
    QStringList labels;
    for (const QVariant &c : m->chips()) labels << c.toMap().value("label").toString();
    EXPECT_EQ(labels, (QStringList{"30D", "90D", "All", "+ Weight"}));
    EXPECT_TRUE(m->chips()[2].toMap().value("selected").toBool());
    EXPECT_FALSE(m->showChart());
    EXPECT_EQ(m->placeholderText(), QStringLiteral("Need at least 2 entries to show chart"));
    EXPECT_FALSE(m->chart()->drawable());
    EXPECT_TRUE(m->showHistory());
    EXPECT_EQ(m->countText(), QStringLiteral("1 entries"));
    ASSERT_EQ(m->rows().size(), 1);
    EXPECT_EQ(m->rows()[0].toMap().value("date").toString(), QStringLiteral("May 8, 2024"));
}

TEST_F(DetailPages, PeriodsCutAtWholeDaysAndAllKeepsTheTen) {
    // Entries every 20 days back from now: 0, 20, 40, ... 200 days (eleven, the card keeps ten).
    auto m = chartOf(card(Type::chest, {100, 99, 98, 97, 96, 95, 94, 93, 92, 91, 90}, 20));
    EXPECT_EQ(m->entries().size(), 10u);
    m->tapChip(FullScreenMeasurementChartModel::thirtyDaysChip);
    EXPECT_EQ(m->entries().size(), 2u);  // 0 and 20 days
    EXPECT_EQ(haptics.selectionClicks(), 1);
    m->tapChip(FullScreenMeasurementChartModel::ninetyDaysChip);
    EXPECT_EQ(m->entries().size(), 5u);  // 0 .. 80 days
    EXPECT_EQ(haptics.selectionClicks(), 2);
    // Strictly after the cut: an entry exactly 30 whole days old is out.
    MeasurementCardData edge;
    edge.type = Type::waist;
    edge.history = {entryAt(Type::waist, 80, now().addSecs(-29 * 86400), 1),
                    entryAt(Type::waist, 81, now().addSecs(-30 * 86400), 2)};
    EXPECT_EQ(chart::filteredEntries(edge.history, chart::ChartPeriod::thirtyDays, now()).size(), 1u);
}

TEST_F(DetailPages, NothingInThirtyDaysGivesTheTextAndNoHistory) {
    MeasurementCardData c = card(Type::hips, {90, 91}, 10);
    for (auto &e : c.history) e.dateAdded = e.dateAdded.addDays(-45);
    auto m = chartOf(c);
    m->tapChip(FullScreenMeasurementChartModel::thirtyDaysChip);
    EXPECT_FALSE(m->showChart());
    EXPECT_FALSE(m->showHistory());
    EXPECT_TRUE(m->rows().isEmpty());
    EXPECT_TRUE(m->showLatest());  // the card's latest stays
}

TEST_F(DetailPages, RangeGridLabelsAndTooltipsOfTwoEntries) {
    auto m = chartOf(card(Type::waist, {90.0, 80.0}));
    const SeriesChartContent &c = m->chart()->content();
    EXPECT_DOUBLE_EQ(c.minY, 76.0);
    EXPECT_DOUBLE_EQ(c.maxY, 94.5);
    EXPECT_DOUBLE_EQ(c.gridStepY, 4.625);
    EXPECT_EQ(c.leftLabelDecimals, 1);
    ASSERT_EQ(c.series.size(), 1u);
    EXPECT_EQ(c.series[0].points, (std::vector<QPointF>{{0, 80.0}, {1, 90.0}}));  // oldest first, by index
    EXPECT_EQ(c.series[0].dots, ChartDots::all);
    EXPECT_EQ(c.series[0].dotRadius, 3);
    EXPECT_TRUE(c.series[0].areaTopColor.has_value());
    // "M/d" under every position of two (interval 1).
    ASSERT_EQ(c.bottomLabels.size(), 2u);
    EXPECT_EQ(c.bottomLabels[0].second, QStringLiteral("5/1"));
    EXPECT_EQ(c.bottomLabels[1].second, QStringLiteral("5/8"));
    m->chart()->setWidth(300);
    m->chart()->setHeight(200);
    QStringList left;
    for (const QVariant &l : m->chart()->axisLabels()) left << l.toMap().value("text").toString();
    EXPECT_EQ(left, (QStringList{"78.6", "83.3", "87.9", "92.5"}));
    EXPECT_EQ(m->chart()->bottomLabels().size(), 2);
    ASSERT_TRUE(m->chart()->touch(m->chart()->geometry().series[0].screenPoints[1].x(), 10));
    EXPECT_EQ(m->chart()->tooltipText(), m->entries()[0].displayString(UnitSystem::metric) + QStringLiteral("\nMay 8"));

    const int intervals[][2] = {{1, 1}, {4, 1}, {5, 2}, {10, 3}, {400, 100}, {1000, 100}};
    for (const auto &[n, step] : intervals) EXPECT_EQ(chart::bottomLabelInterval(n), step) << n;
}

TEST_F(DetailPages, WeightOverlayFindsTheNearestWeightWithinFourteenDays) {
    const MeasurementCardData data = card(Type::waist, {80, 81, 82}, 7);  // 0, 7, 14 days ago
    // Weights 20 days from every entry: the chip turns on, no line.
    auto far = chartOf(data, {weightAt(80, UnitKilograms::instance(), now().addDays(20)),
                              weightAt(82, UnitKilograms::instance(), now().addDays(-34))});
    far->tapChip(FullScreenMeasurementChartModel::weightChip);
    EXPECT_TRUE(far->showWeight());
    EXPECT_TRUE(far->chips()[3].toMap().value("selected").toBool());
    EXPECT_FALSE(far->overlayShown());
    EXPECT_EQ(far->chart()->content().series.size(), 1u);

    // Equal weights lie on minY; the overlay is dashed 6 on, 4 off.
    auto equal = chartOf(data, {weightAt(75, UnitKilograms::instance(), now()),
                                weightAt(75, UnitKilograms::instance(), now().addDays(-14))});
    equal->tapChip(FullScreenMeasurementChartModel::weightChip);
    ASSERT_TRUE(equal->overlayShown());
    const auto &content = equal->chart()->content();
    ASSERT_EQ(content.series.size(), 2u);
    EXPECT_EQ(content.series[1].dash, (std::vector<double>{6, 4}));
    for (const QPointF &p : content.series[1].points) EXPECT_DOUBLE_EQ(p.y(), content.minY);
    // An overlay point's tooltip names the entry at its position.
    equal->chart()->setWidth(300);
    equal->chart()->setHeight(400);
    const QPointF onOverlay = equal->chart()->geometry().series[1].screenPoints[0];
    ASSERT_TRUE(equal->chart()->touch(onOverlay.x(), onOverlay.y()));
    EXPECT_EQ(equal->chart()->touchedSeries(), 1);
    EXPECT_EQ(equal->chart()->tooltipText(),
              equal->entries()[2].displayString(UnitSystem::metric) + QStringLiteral("\nApr 24"));
    equal->chart()->release();
    equal->tapChip(FullScreenMeasurementChartModel::weightChip);  // off again
    EXPECT_FALSE(equal->overlayShown());
}

TEST_F(DetailPages, WeightOverlayReadsEveryWeightInTheUsersUnit) {
    // An imperial history of 180 lb with one imported 81.6 kg (179.9 lb).
    MeasurementCardData data;
    data.type = Type::waist;
    data.history = {entryAt(Type::waist, 34, now(), 1, UnitSystem::imperial),
                    entryAt(Type::waist, 35, now().addDays(-7), 2, UnitSystem::imperial),
                    entryAt(Type::waist, 36, now().addDays(-14), 3, UnitSystem::imperial)};
    const std::vector<TrackedValuePtr> weights{weightAt(180, UnitPounds::instance(), now().addDays(-14)),
                                               weightAt(81.6, UnitKilograms::instance(), now().addDays(-7)),
                                               weightAt(180, UnitPounds::instance(), now())};
    std::vector<MeasurementEntry> oldest(data.history.rbegin(), data.history.rend());
    const auto points = chart::weightOverlay(oldest, weights, UnitSystem::imperial, 0, 10);
    ASSERT_EQ(points.size(), 3u);
    // 179.9 lb is the lowest, 180 lb the highest: the kilograms are not read as pounds.
    EXPECT_DOUBLE_EQ(points[0].y(), 10);
    EXPECT_DOUBLE_EQ(points[1].y(), 0);
    EXPECT_DOUBLE_EQ(points[2].y(), 10);
    // On a tie the earlier weight of the history wins: now lies a day from
    // both 70 and 90, and 70 came first.
    const std::vector<MeasurementEntry> three{entryAt(Type::waist, 80, now().addDays(-30), 4),
                                              entryAt(Type::waist, 80, now().addDays(-15), 5),
                                              entryAt(Type::waist, 80, now(), 6)};
    const std::vector<TrackedValuePtr> tie{weightAt(60, UnitKilograms::instance(), now().addDays(-30)),
                                           weightAt(75, UnitKilograms::instance(), now().addDays(-15)),
                                           weightAt(70, UnitKilograms::instance(), now().addDays(-1)),
                                           weightAt(90, UnitKilograms::instance(), now().addDays(1))};
    const auto tied = chart::weightOverlay(three, tie, UnitSystem::metric, 0, 15);
    ASSERT_EQ(tied.size(), 3u);
    EXPECT_DOUBLE_EQ(tied[0].y(), 0);
    EXPECT_DOUBLE_EQ(tied[1].y(), 15);
    EXPECT_DOUBLE_EQ(tied[2].y(), 10);
}

// --- The date comparison --------------------------------------------------------------------------

QDateTime march(int day, int hour = 9) { return QDateTime(QDate(2024, 3, day), QTime(hour, 0)); }

TEST_F(DetailPages, ComparisonOfOneDayShowsTheMessage) {
    MeasurementCardData waist;
    waist.type = Type::waist;
    waist.history = {entryAt(Type::waist, 80, march(1, 18), 1), entryAt(Type::waist, 81, march(1, 8), 2)};
    MeasurementDateComparisonModel m({waist}, UnitSystem::metric, Translations());
    EXPECT_TRUE(m.showMessage());
    EXPECT_EQ(m.title(), QStringLiteral("Compare"));
    EXPECT_EQ(m.messageText(), QStringLiteral("Need entries on at least 2 different dates to compare"));
    EXPECT_TRUE(m.selectors().isEmpty());
    EXPECT_TRUE(m.rows().isEmpty());
}

TEST_F(DetailPages, ComparisonRowsOfTwoDays) {
    MeasurementCardData waist;
    waist.type = Type::waist;
    waist.history = {entryAt(Type::waist, 78.8, march(10, 19), 1), entryAt(Type::waist, 79.5, march(10, 7), 2),
                     entryAt(Type::waist, 80.0, march(1), 3)};
    MeasurementCardData hips;
    hips.type = Type::hips;
    hips.history = {entryAt(Type::hips, 95, march(10), 4)};
    MeasurementCardData chest;  // no entries: no row
    chest.type = Type::chest;
    MeasurementDateComparisonModel m({waist, hips, chest}, UnitSystem::metric, Translations());
    ASSERT_EQ(m.dates().size(), 2u);
    EXPECT_EQ(m.title(), QStringLiteral("Compare Dates"));
    EXPECT_EQ(m.selectors()[0].toMap().value("date").toString(), QStringLiteral("Mar 1, 2024"));
    EXPECT_EQ(m.selectors()[1].toMap().value("date").toString(), QStringLiteral("Mar 10, 2024"));
    const QVariantList rows = m.rows();
    ASSERT_EQ(rows.size(), 2);
    const QVariantMap w = rows[0].toMap();
    // Of two entries on one day the newer one counts: 78.8 - 80.0.
    EXPECT_EQ(w.value("bText").toString(), waist.history[0].displayString(UnitSystem::metric));
    EXPECT_EQ(w.value("changeText").toString(), QStringLiteral("-1.2"));
    EXPECT_EQ(w.value("changeColor").value<QColor>(), QColor(0x4A, 0xD9, 0xA0));
    const QVariantMap h = rows[1].toMap();
    EXPECT_EQ(h.value("aText").toString(), QStringLiteral("--"));  // 9 days away
    EXPECT_FALSE(h.value("showChange").toBool());

    // Date A after date B: still B minus A, so the growth reads as a fall.
    m.pickDate(0);
    EXPECT_EQ(m.pickingSide(), 0);
    ASSERT_EQ(m.sheetRows().size(), 2);
    EXPECT_EQ(m.sheetRows()[0].toMap().value("label").toString(), QStringLiteral("Sunday, Mar 10, 2024"));
    EXPECT_TRUE(m.sheetRows()[1].toMap().value("selected").toBool());
    m.chooseDate(0);
    m.pickDate(1);
    m.chooseDate(1);
    EXPECT_EQ(m.pickingSide(), -1);
    EXPECT_EQ(m.rows()[0].toMap().value("changeText").toString(), QStringLiteral("+1.2"));
    EXPECT_EQ(m.rows()[0].toMap().value("changeColor").value<QColor>(), QColor(0xE7, 0x4C, 0x3C));
    // The same day on both sides: a change of 0 in white at 54 %.
    m.pickDate(1);
    m.chooseDate(0);
    EXPECT_EQ(m.rows()[0].toMap().value("changeText").toString(), QStringLiteral("0.0"));
    EXPECT_NEAR(m.rows()[0].toMap().value("changeColor").value<QColor>().alphaF(), 0.54, 0.01);
}

TEST_F(DetailPages, ClosestEntryAtMostThreeCalendarDaysAway) {
    const std::vector<MeasurementEntry> entries{entryAt(Type::waist, 80, march(10), 1)};
    EXPECT_TRUE(measurement_comparison::closestEntry(entries, march(13, 23)));
    EXPECT_TRUE(measurement_comparison::closestEntry(entries, march(7, 1)));
    EXPECT_FALSE(measurement_comparison::closestEntry(entries, march(14, 0)));
    EXPECT_FALSE(measurement_comparison::closestEntry({}, march(10)));
    // Equal distance: the newer (earlier in the list) wins.
    const std::vector<MeasurementEntry> around{entryAt(Type::waist, 81, march(12), 2), entryAt(Type::waist, 79, march(8), 3)};
    EXPECT_EQ(measurement_comparison::closestEntry(around, march(10))->id, QStringLiteral("e2"));
    // Across the spring clock change (31 March in Berlin), midnight to
    // midnight is 23 hours and still one calendar day.
    const QDateTime before(QDate(2024, 3, 31), QTime(0, 0));
    const QDateTime after(QDate(2024, 4, 3), QTime(0, 30));
    const std::vector<MeasurementEntry> spring{entryAt(Type::waist, 80, after, 4)};
    EXPECT_TRUE(measurement_comparison::closestEntry(spring, before));  // 3 calendar days
    EXPECT_LT(before.msecsTo(after), 3 * 86'400'000LL);
    MeasurementCardData c;
    c.history = {entryAt(Type::waist, 80, QDateTime(QDate(2024, 4, 1), QTime(0, 0)), 5),
                 entryAt(Type::waist, 81, before, 6)};
    EXPECT_EQ(measurement_comparison::allDates({c}).size(), 2u);
}

// --- The measurements share card ------------------------------------------------------------------

TEST_F(DetailPages, ShareCardRowsChangesAndUnits) {
    MeasurementCardData fat = card(Type::bodyFatPercentage, {18.5, 18.0});
    MeasurementCardData waist;
    waist.type = Type::waist;
    waist.history = {entryAt(Type::waist, 33.8, now(), 1, UnitSystem::imperial)};
    waist.latest = waist.history[0];
    waist.change = -1.2;
    MeasurementCardData flat = card(Type::chest, {100, 100});
    MeasurementCardData empty;
    empty.type = Type::hips;
    MeasurementShareJourneyModel imperial({fat, waist, flat, empty}, UnitSystem::imperial, Translations(), now(), {});
    const QVariantList rows = imperial.rows();
    ASSERT_EQ(rows.size(), 3);  // the card without a latest entry is left out
    EXPECT_EQ(rows[0].toMap().value("changeText").toString(), QStringLiteral("+0.5 %"));
    EXPECT_EQ(rows[0].toMap().value("changeColor").value<QColor>(), QColor(0xE7, 0x4C, 0x3C));
    EXPECT_EQ(rows[1].toMap().value("changeText").toString(), QStringLiteral("-1.2 in"));
    EXPECT_EQ(rows[1].toMap().value("changeColor").value<QColor>(), QColor(0x4A, 0xD9, 0xA0));
    EXPECT_FALSE(rows[2].toMap().value("showChange").toBool());
    EXPECT_EQ(imperial.headerTitle(), QStringLiteral("Body Measurements"));
    EXPECT_EQ(imperial.dateText(), QStringLiteral("May 8, 2024"));
    EXPECT_EQ(imperial.footerText(), QStringLiteral("Tracked with Korvella"));
    EXPECT_EQ(measurementChangeUnit(Type::waist, UnitSystem::metric), QStringLiteral("cm"));
    MeasurementShareJourneyModel none({empty}, UnitSystem::metric, Translations(), now(), {});
    EXPECT_TRUE(none.rows().isEmpty());
}

// --- The weight share cards -----------------------------------------------------------------------

WeightMilestone step(double from, double to, double current, bool reached) {
    WeightMilestone m;
    m.fromWeight = from;
    m.toWeight = to;
    m.currentWeight = current;
    m.isReached = reached;
    return m;
}

TEST_F(DetailPages, MilestoneCardInItsThreeForms) {
    const std::vector<WeightMilestone> way{step(90, 88, 87.0, true), step(88, 86, 87.0, false), step(86, 84, 87.0, false)};
    const MilestoneShareCard half = computeMilestoneShareCard(way, 1, UnitSystem::metric, Translations());
    EXPECT_EQ(half.progressText, QStringLiteral("Milestone 1 of 3"));
    EXPECT_EQ(half.statusText, QStringLiteral("50% complete"));
    // Reached green, the current one blue at 50 %, the rest white at 10 %.
    ASSERT_EQ(half.segments.size(), 3u);
    const std::pair<QRgb, double> segments[] = {{qRgb(0x4A, 0xD9, 0xA0), 1.0}, {qRgb(0, 0x7A, 0xFF), 0.5}, {qRgb(255, 255, 255), 0.1}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(half.segments[i].rgb(), segments[i].first) << i;
        EXPECT_NEAR(half.segments[i].alphaF(), segments[i].second, 0.01) << i;
    }
    EXPECT_EQ(half.startText, QStringLiteral("90.0 kg"));
    EXPECT_EQ(half.currentText, QStringLiteral("87.0 kg"));
    EXPECT_EQ(half.goalText, QStringLiteral("84.0 kg"));

    std::vector<WeightMilestone> done = way;
    for (auto &m : done) m.isReached = true;
    const MilestoneShareCard all = computeMilestoneShareCard(done, 2, UnitSystem::imperial, Translations());
    EXPECT_EQ(all.statusText, QStringLiteral("Goal Reached!"));
    for (const QColor &c : all.segments) EXPECT_EQ(c, QColor(0x4A, 0xD9, 0xA0));
    EXPECT_EQ(all.goalText, QStringLiteral("84.0 lb"));

    // No milestones, or an index outside them: nothing read past the list.
    for (const auto &[list, index] : {std::pair{std::vector<WeightMilestone>{}, 0}, std::pair{way, 3}, std::pair{way, -1}}) {
        WeightMilestoneShareModel m(list, index, UnitSystem::metric, Translations(), {});
        EXPECT_EQ(m.progressText(), QStringLiteral("Milestone 0 of 0"));
        EXPECT_FALSE(m.showStatus());
        EXPECT_TRUE(m.segments().isEmpty());
        for (const QVariant &s : m.stats()) EXPECT_EQ(s.toMap().value("value").toString(), QStringLiteral("--"));
        EXPECT_EQ(m.title(), QStringLiteral("Share Milestone"));
    }
}

BodyWeightState journey(std::vector<TrackedValuePtr> entries, std::optional<double> trend, std::optional<double> rate) {
    BodyWeightState s;
    s.history.list = std::make_shared<const std::vector<TrackedValuePtr>>(std::move(entries));
    s.currentTrend = trend;
    s.trendWeeklyRate = rate;
    return s;
}

TEST_F(DetailPages, JourneyCardCases) {
    const auto kg = [](double v, const QDateTime &at) { return weightAt(v, UnitKilograms::instance(), at); };
    // A trend, a rate, 30 days.
    const JourneyShareCard trend =
        computeJourneyShareCard(journey({kg(84, now().addDays(-30)), kg(83, now().addDays(-15)), kg(82.5, now())},
                                        82.2, -0.456),
                                UnitSystem::metric);
    EXPECT_EQ(trend.changeText, QStringLiteral("-1.8 kg"));
    EXPECT_EQ(trend.changeColor, QColor(0x4A, 0xD9, 0xA0));
    EXPECT_EQ(trend.sinceText, QStringLiteral("since Apr 8, 2024"));
    EXPECT_EQ(trend.days, 30);
    EXPECT_EQ(trend.entries, 3);
    EXPECT_EQ(trend.currentText, QStringLiteral("82.2 kg"));
    EXPECT_TRUE(trend.showRate);
    EXPECT_EQ(trend.rateText, QStringLiteral("-0.46 kg/week"));

    // No trend and a last entry without a value: 0.0 as current.
    TrackedValuePtr blank = TrackedValue::create();
    blank->measurement.reset();
    blank->dateAdded = now();
    const JourneyShareCard noValue =
        computeJourneyShareCard(journey({kg(80, now().addDays(-3)), blank}, std::nullopt, std::nullopt), UnitSystem::metric);
    EXPECT_EQ(noValue.currentText, QStringLiteral("0.0 kg"));
    EXPECT_EQ(noValue.changeText, QStringLiteral("-80.0 kg"));
    EXPECT_FALSE(noValue.showRate);

    // First and last on one day: 0 days; one entry: +0.0 in green and 1 entry.
    const JourneyShareCard sameDay =
        computeJourneyShareCard(journey({kg(80, now().addSecs(-3600)), kg(81, now())}, std::nullopt, 0.0), UnitSystem::metric);
    EXPECT_EQ(sameDay.days, 0);
    EXPECT_EQ(sameDay.changeColor, QColor(0xE7, 0x4C, 0x3C));
    EXPECT_EQ(sameDay.rateText, QStringLiteral("+0.00 kg/week"));
    WeightJourneyShareModel one(journey({kg(80, now())}, std::nullopt, std::nullopt), UnitSystem::metric, Translations(), {});
    EXPECT_EQ(one.changeText(), QStringLiteral("+0.0 kg"));
    EXPECT_EQ(one.changeColor(), QColor(0x4A, 0xD9, 0xA0));
    EXPECT_EQ(one.stats()[3].toMap().value("value").toString(), QStringLiteral("1"));
    EXPECT_EQ(one.stats()[2].toMap().value("label").toString(), QStringLiteral("Days"));
    EXPECT_EQ(one.title(), QStringLiteral("Share Journey"));
}

// --- The settings sheet's sections ----------------------------------------------------------------

TEST_F(DetailPages, SettingsSectionsFollowAndChangeTheTrackedTypes) {
    FakeUserService users;
    users.user = KorvellaUser::create();
    HeldBody body;
    body.prefs = BodyTrackingPreferences({Type::hips, Type::waist}, {}, std::vector<QString>{"hips", "waist"});
    time.install();
    BodyMeasurementsCubit::Options options;
    options.clock = &time;
    BodyMeasurementsCubit cubit(body, users, options);
    MeasurementSettingsContentModel content(&cubit, Translations());
    QSignalSpy changed(&content, &MeasurementSettingsContentModel::sectionsChanged);
    const auto keysOf = [](const QVariantMap &section) {
        QStringList keys;
        for (const QVariant &t : section.value("types").toList()) keys << t.toMap().value("key").toString();
        return keys;
    };
    QVariantList sections = content.sections();
    ASSERT_EQ(sections.size(), 4);
    EXPECT_EQ(sections[0].toMap().value("name").toString(), QStringLiteral("Upper Body"));
    EXPECT_EQ(keysOf(sections[0].toMap()), (QStringList{"chest", "biceps", "neck", "forearms", "shoulders"}));
    EXPECT_EQ(keysOf(sections[1].toMap()), (QStringList{"waist", "hips"}));
    EXPECT_EQ(keysOf(sections[2].toMap()), (QStringList{"thighs", "calves"}));
    EXPECT_EQ(keysOf(sections[3].toMap()), (QStringList{"bodyFatPercentage"}));  // the only composition row
    const QVariantMap waist = sections[1].toMap().value("types").toList()[0].toMap();
    EXPECT_TRUE(waist.value("tracked").toBool());
    EXPECT_EQ(waist.value("pictureColor").value<QColor>(), BodyMeasurementTypeExtension::regionColor(Type::waist));
    const QVariantMap chest = sections[0].toMap().value("types").toList()[0].toMap();
    EXPECT_FALSE(chest.value("tracked").toBool());
    EXPECT_NEAR(chest.value("pictureColor").value<QColor>().alphaF(), 0.3, 0.01);

    // On: appended at the end, the stored order untouched; off: removed.
    content.toggleTracking(QStringLiteral("chest"));
    EXPECT_EQ(body.prefs.trackedMeasurements, (std::vector<Type>{Type::hips, Type::waist, Type::chest}));
    EXPECT_EQ(body.prefs.measurementOrder, (std::vector<QString>{"hips", "waist"}));
    EXPECT_GE(changed.count(), 1);
    EXPECT_TRUE(content.sections()[0].toMap().value("types").toList()[0].toMap().value("tracked").toBool());
    content.toggleTracking(QStringLiteral("waist"));
    EXPECT_EQ(body.prefs.trackedMeasurements, (std::vector<Type>{Type::hips, Type::chest}));
    content.toggleTracking(QStringLiteral("nonsense"));
    EXPECT_EQ(body.prefs.trackedMeasurements.size(), 2u);
    cubit.close();
}

// --- The share step -------------------------------------------------------------------------------

class ScriptedShareSheet : public ShareSheet {
public:
    QCoro::Task<ShareResult> share(ShareRequest request) override {
        requests.push_back(std::move(request));
        co_return ShareResult{ShareResultStatus::success, QStringLiteral("target")};
    }
    std::vector<ShareRequest> requests;
};

class ShareStep : public DetailPages {
protected:
    ShareStep() {
        time.install();
        window.resize(400, 800);
        page.setParentItem(window.contentItem());
        page.setSize(QSizeF(400, 800));
        card.setParentItem(&page);
        card.setSize(QSizeF(300, 200));
    }
    ~ShareStep() override { setUncaughtHandler(nullptr); }
    std::unique_ptr<BodyShareController> make(std::chrono::milliseconds wait = 100ms) {
        BodyShareController::Services s{.share = &helper, .scheduler = &time};
        s.capture = [this](QPointer<QQuickItem> item, qreal ratio) -> QCoro::Task<QImage> {
            ++captures;
            lastRatio = ratio;
            QImage image(QSize(int(item->width() * ratio), int(item->height() * ratio)), QImage::Format_ARGB32);
            image.fill(Qt::red);
            co_return blankCapture ? QImage() : image;
        };
        s.save = [this](QByteArray bytes, QString name) -> QCoro::Task<QString> {
            if (failSave) throw std::runtime_error("disk full");
            saved.emplace_back(name, bytes.size());
            co_return QStringLiteral("/private/") + name + QStringLiteral(".png");
        };
        return std::make_unique<BodyShareController>(
            BodyShareController::Options{.fileName = QStringLiteral("korvella_measurements"),
                                         .subject = QStringLiteral("My Measurements"),
                                         .wait = wait},
            std::move(s));
    }
    bool waitFor(const std::function<bool()> &condition) {
        QDeadlineTimer deadline(20000);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    QQuickWindow window;
    QQuickItem page;
    QQuickItem card;
    ScriptedShareSheet sheet;
    ShareHelper helper{sheet, ShareHelper::Options{.scheduler = &time, .primaryViewSize = {}}};
    int captures = 0;
    qreal lastRatio = 0;
    bool blankCapture = false;
    bool failSave = false;
    std::vector<std::pair<QString, qsizetype>> saved;
};

TEST_F(ShareStep, WaitsCapturesAtThreeSavesAndSharesOnceAtATime) {
    window.show();
    auto share = make();
    QSignalSpy busy(share.get(), &BodyShareController::busyChanged);
    share->share(&card, &page);
    EXPECT_TRUE(share->busy());
    share->share(&card, &page);  // a second tap while it runs: nothing
    time.advance(99ms);
    EXPECT_EQ(captures, 0);
    time.advance(1ms);
    ASSERT_TRUE(waitFor([&] { return !sheet.requests.empty(); }));
    for (int i = 0; i < 20 && share->busy(); ++i) time.advance(100ms), QCoreApplication::processEvents();
    ASSERT_TRUE(waitFor([&] { return !share->busy(); }));
    EXPECT_EQ(captures, 1);
    EXPECT_EQ(lastRatio, 3.0);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].first, QStringLiteral("korvella_measurements"));
    ASSERT_EQ(sheet.requests.size(), 1u);
    EXPECT_EQ(sheet.requests[0].files, QStringList{"/private/korvella_measurements.png"});
    EXPECT_EQ(sheet.requests[0].subject, QStringLiteral("My Measurements"));
    EXPECT_EQ(busy.count(), 2);
}

TEST_F(ShareStep, AMissingCaptureEndsQuietlyAndAWriteErrorReachesTheCrashReporter) {
    window.show();
    std::vector<QString> reported;
    setUncaughtHandler([&](std::exception_ptr, const QString &task) { reported.push_back(task); });
    blankCapture = true;
    auto share = make(0ms);
    share->share(&card, &page);
    ASSERT_TRUE(waitFor([&] { return !share->busy(); }));
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(sheet.requests.empty());
    EXPECT_TRUE(reported.empty());

    blankCapture = false;
    failSave = true;
    share->share(&card, &page);
    ASSERT_TRUE(waitFor([&] { return !share->busy(); }));  // the controls come back
    ASSERT_TRUE(waitFor([&] { return reported.size() == 1u; }));
    EXPECT_TRUE(sheet.requests.empty());
}

TEST_F(ShareStep, LeavingDuringTheShareTouchesNothing) {
    window.show();
    auto share = make();
    QSignalSpy busy(share.get(), &BodyShareController::busyChanged);
    share->share(&card, &page);
    share->pageHidden();
    time.advance(200ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(captures, 0);
    EXPECT_TRUE(sheet.requests.empty());
    EXPECT_EQ(busy.count(), 1);  // set, never cleared on a page that has gone
    share->share(&card, &page);  // a hidden page starts nothing
    EXPECT_EQ(busy.count(), 1);
    // The controller itself may go while its task waits.
    auto other = make();
    other->share(&card, &page);
    other.reset();
    time.advance(200ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(captures, 0);
}

}  // namespace
}  // namespace korvella::test::measurement_detail_pages_test
