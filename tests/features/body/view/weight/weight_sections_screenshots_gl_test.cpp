// The trend chart (with its projection and goal line), the rate-of-change
// chart, the milestone card and the prediction card on glass cards over a
// body-page background, under the OpenGL scene graph, left to right and
// right to left, for a person to look at; then the stats row with its
// streak banner, the insight tiles and the journey card, and the first-entry
// prompts.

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
#include "support/view_harness.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace korvella::test::weight_sections_screenshots_gl_test {
namespace {

const QByteArray kPage = R"(
import QtQuick
import Korvella
Item {
    id: page
    width: 390; height: 844
    required property WeightChartModel chart
    required property RateOfChangeModel roc
    required property MilestoneCardModel milestone
    required property WeightPredictionModel prediction
    property bool rtl: false
    LayoutMirroring.enabled: rtl
    LayoutMirroring.childrenInherit: true
    BodyBackdrop.blurred: blurred

    BodyBackdropBlur { id: blurred; anchors.fill: parent; source: background }
    Item {
        id: background
        anchors.fill: parent
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#1A1A3E" }
                GradientStop { position: 1; color: "#0D0D24" }
            }
        }
        Rectangle { x: 40; y: 120; width: 160; height: 160; radius: 80; color: "#5E5CE6" }
        Rectangle { x: 230; y: 420; width: 120; height: 120; radius: 60; color: "#FF375F" }
        Rectangle { x: 90; y: 660; width: 220; height: 90; radius: 45; color: "#30D158" }
    }
    Column {
        x: 16; y: 40
        width: parent.width - 32
        spacing: 14
        WeightChart { width: parent.width; height: implicitHeight; model: page.chart }
        MilestoneCard { width: parent.width; model: page.milestone }
        WeightPrediction { width: parent.width; model: page.prediction }
        RateOfChangeChart { width: parent.width; model: page.roc }
    }
}
)";

TEST(WeightSectionScreenshots, ChartsMilestoneAndPredictionOnGlassCards) {
    LocalZone zone{"Europe/Berlin"};
    VirtualTime time(local(2025, 3, 20, 10));
    time.install();
    auto metrics = UserBodyMetrics::create();
    for (int i = 0; i < 60; ++i)
        metrics->weightHistory.push_back(kg(84 - 0.09 * i + 0.5 * std::sin(i * 1.3), time.now().addDays(i - 59)));
    metrics->targetWeight = kg(79, time.now());  // inside the month's range: the goal line shows
    const BodyWeightState state = computeBodyWeightState({.metrics = metrics, .now = time.now()}).state;
    ASSERT_TRUE(state.trendWeeklyRate);
    const QDateTime now = time.now();
    const auto history = filterWeightHistory(state.history.entries(), WeightTimeRange::oneMonth, now);
    const auto trend = filterTrendPoints(state.trendData, WeightTimeRange::oneMonth, now);

    RecordingHaptics haptics;
    const AppLocalizations &texts = Translations();
    WeightChartModel chart(haptics, texts);
    chart.setInput({.history = history, .trend = trend, .targetWeight = state.goalEntry,
                    .direction = WeightTrendDirection::towardGoal, .weeklyChange = state.trendWeeklyRate});
    ASSERT_FALSE(chart.data().projection.empty());
    RateOfChangeModel roc(texts);
    roc.setInput(filterTrendPoints(state.trendData, WeightTimeRange::all, now), UnitSystem::metric);
    ASSERT_TRUE(roc.hasChanges());
    router::PageRegistry pages;
    MilestoneCardModel milestone(texts, router::noRouteActions(), pages);
    milestone.setInput(state.milestones, state.currentMilestoneIndex, UnitSystem::metric);
    ASSERT_TRUE(milestone.visible());
    WeightPredictionModel prediction(time, texts, router::noRouteActions());
    prediction.setInput(*state.currentTrend, *state.trendWeeklyRate, UnitSystem::metric);

    for (const bool rtl : {false, true}) {
        ViewHarness view;
        ASSERT_TRUE(view.loadSource(kPage, {{QStringLiteral("chart"), QVariant::fromValue(&chart)},
                                            {QStringLiteral("roc"), QVariant::fromValue(&roc)},
                                            {QStringLiteral("milestone"), QVariant::fromValue(&milestone)},
                                            {QStringLiteral("prediction"), QVariant::fromValue(&prediction)},
                                            {QStringLiteral("rtl"), rtl}}));
        view.resize(390, 844);
        ASSERT_TRUE(view.waitUntil([&] { return view.window()->isExposed(); }));
        // A touched reading shows its marker and tooltip in the picture.
        const auto &readings = chart.chart()->shownPoints()[0];
        chart.chart()->touch(readings[readings.size() / 2].x(), readings[readings.size() / 2].y());
        QTest::qWait(300);
        view.screenshot(rtl ? QStringLiteral("weight_sections_rtl") : QStringLiteral("weight_sections"));
        chart.chart()->release();
    }
}

const QByteArray kTiles = R"(
import QtQuick
import Korvella
Item {
    id: page
    width: 390; height: 844
    required property weightStats stats
    required property weightInsightTile plateau
    required property weightInsightTile weekday
    required property weightInsightTile tip
    required property weightInsightTile projection
    required property JourneyCardModel journey
    property bool prompts: false
    property bool rtl: false
    LayoutMirroring.enabled: rtl
    LayoutMirroring.childrenInherit: true
    BodyBackdrop.blurred: blurred

    BodyBackdropBlur { id: blurred; anchors.fill: parent; source: background }
    Item {
        id: background
        anchors.fill: parent
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#1A1A3E" }
                GradientStop { position: 1; color: "#0D0D24" }
            }
        }
        Rectangle { x: 200; y: 90; width: 170; height: 170; radius: 85; color: "#5E5CE6" }
        Rectangle { x: 20; y: 470; width: 130; height: 130; radius: 65; color: "#FF375F" }
    }
    Column {
        visible: !page.prompts
        x: 16; y: 40
        width: parent.width - 32
        spacing: 14
        StatsGrid { width: parent.width; stats: page.stats }
        PlateauAlert { width: parent.width; tile: page.plateau }
        DayOfWeekInsight { width: parent.width; tile: page.weekday }
        FluctuationTip { width: parent.width; tile: page.tip }
        GoalProjectionBanner { width: parent.width; tile: page.projection }
        JourneySummaryCard { width: parent.width; model: page.journey }
    }
    Column {
        visible: page.prompts
        x: 16; y: 40
        width: parent.width - 32
        spacing: 14
        DayOneCelebration { width: parent.width }
        UnlockPreviews { width: parent.width }
        SetGoalCTA { width: parent.width }
    }
}
)";

TEST(WeightSectionScreenshots, StatsTilesJourneyAndFirstEntryPrompts) {
    LocalZone zone{"Europe/Berlin"};
    VirtualTime time(local(2025, 3, 20, 10));
    time.install();
    auto metrics = UserBodyMetrics::create();
    for (int i = 0; i < 40; ++i)
        metrics->weightHistory.push_back(kg(84 - 0.08 * i + 0.4 * std::sin(i * 1.3), time.now().addDays(i - 39)));
    metrics->targetWeight = kg(78, time.now());
    BodyWeightState state = computeBodyWeightState({.metrics = metrics, .now = time.now()}).state;
    state.weighInStreak = std::max(state.weighInStreak, 2);
    ASSERT_TRUE(state.projectedGoalDateText);
    const AppLocalizations &texts = Translations();
    router::PageRegistry pages;
    JourneyCardModel journey(texts, router::noRouteActions(), pages);
    journey.setInput(state, UnitSystem::metric);
    ASSERT_TRUE(journey.visible());
    const QVariantMap properties{
        {QStringLiteral("stats"), QVariant::fromValue(WeightStatsModel::compute(state, UnitSystem::metric, texts))},
        {QStringLiteral("plateau"), QVariant::fromValue(WeightStatsModel::plateau(13, texts))},
        {QStringLiteral("weekday"), QVariant::fromValue(WeightStatsModel::dayOfWeek(1, 5, texts))},
        {QStringLiteral("tip"), QVariant::fromValue(WeightStatsModel::fluctuation(0.46, WeightTrendDirection::towardGoal,
                                                                                  UnitSystem::metric, texts))},
        {QStringLiteral("projection"),
         QVariant::fromValue(WeightStatsModel::goalProjection(*state.projectedGoalDateText, texts))},
        {QStringLiteral("journey"), QVariant::fromValue(&journey)}};

    for (const bool prompts : {false, true})
        for (const bool rtl : {false, true}) {
            ViewHarness view;
            QVariantMap p = properties;
            p.insert(QStringLiteral("prompts"), prompts);
            p.insert(QStringLiteral("rtl"), rtl);
            ASSERT_TRUE(view.loadSource(kTiles, p));
            view.resize(390, 844);
            ASSERT_TRUE(view.waitUntil([&] { return view.window()->isExposed(); }));
            QTest::qWait(200);
            view.screenshot(QStringLiteral("weight_%1%2").arg(prompts ? QStringLiteral("prompts") : QStringLiteral("tiles"),
                                                               rtl ? QStringLiteral("_rtl") : QString()));
        }
}

}  // namespace
}  // namespace korvella::test::weight_sections_screenshots_gl_test
