// The weight page's sections, headless, over the state the real holder
// computes: what each shows, the chart's touch and tooltip, the share taps
// (pushing their routes, watched by a router observer, with stand-in pages
// registered for the two share routes; disabled without them), and the goal
// call to action.

#include "features/body/cubit/weight/body_weight_refresh.h"
#include "features/body/cubit/weight/weight_page_fixture.h"
#include "features/body/view/weight/rate_of_change_model.h"
#include "features/body/view/weight/weight_chart_model.h"
#include "features/body/view/weight/weight_prediction_model.h"
#include "features/body/view/weight/weight_share_cards.h"
#include "features/body/view/weight/weight_stats_model.h"
#include "l10n/translations.h"
#include "navigation/route_args_body.h"
#include "navigation/route_table.h"
#include "shell/router/router_route_actions.h"
#include "shell/router/stack_router.h"
#include "support/fake_record_texts.h"
#include "support/view_harness.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace korvella::test::weight_sections_views_test {
namespace {

using router::RouteRow;

// Ten weigh-ins three days apart, falling towards a goal of 72 kg.
BodyWeightState fixtureState(const QDateTime &now) {
    auto metrics = UserBodyMetrics::create();
    const double values[] = {82.1, 81.6, 81.2, 80.9, 80.1, 79.6, 79.0, 78.4, 77.9, 77.5};
    for (int i = 0; i < 10; ++i) metrics->weightHistory.push_back(kg(values[i], now.addDays(3 * (i - 9))));
    metrics->targetWeight = kg(72, now);
    return computeBodyWeightState({.metrics = metrics, .now = now}).state;
}

struct Pushes : router::NavigatorObserver {
    void didPush(const router::ActiveRoute *route, const router::ActiveRoute *) override {
        names.push_back(route->name());
        args.push_back(route->args());
    }
    std::vector<QString> names;
    std::vector<router::RouteArgsPtr> args;
};

class WeightSectionsView : public ::testing::Test {
protected:
    void SetUp() override {
        time.install();
        state = fixtureState(time.now());
        ASSERT_GE(state.trendData.size(), 7u);
        ASSERT_FALSE(state.milestones.empty());
    }
    void TearDown() override {
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A root stack with the app's two share routes; with `sharePages`, a
    // stand-in page registered for each.
    void startRouter(bool sharePages) {
        rows = {{"root", "WeightSectionsHomeRoute", nullptr, router::RouteKind::standard, "/", true, false,
                 router::RouteMeta::none, router::ChildHost::none, "WeightSectionsHome", nullptr,
                 router::ArgsRule::none}};
        for (const RouteRow &row : router::appRouteRows())
            if (row.name && (QLatin1String(row.name) == QLatin1String("WeightMilestoneShareRoute") ||
                             QLatin1String(row.name) == QLatin1String("WeightJourneyShareRoute")))
                rows.push_back(row);
        auto page = [](const router::RouteData &) {
            router::PageContent content;
            content.source = QUrl(QStringLiteral("data:text/plain,"));
            return content;
        };
        pages.registerPage(QStringLiteral("WeightSectionsHomeRoute"), page);
        if (sharePages) {
            pages.registerPage(QStringLiteral("WeightMilestoneShareRoute"), page);
            pages.registerPage(QStringLiteral("WeightJourneyShareRoute"), page);
        }
        pushes = std::make_shared<Pushes>();
        root = std::make_unique<router::StackRouter>(
            [this] { return router::buildRouteList(rows, QStringLiteral("root"), nullptr); },
            [this] { return std::vector<router::NavigatorObserverPtr>{pushes}; }, &pages);
        runDetached(root->start());
        QCoreApplication::processEvents();
        pushes->names.clear();
        pushes->args.clear();
    }

    LocalZone zone{"Europe/Berlin"};
    VirtualTime time{local(2025, 3, 20, 10)};
    const AppLocalizations &texts = Translations();
    FakeRecordTexts recordTexts;
    RecordingHaptics haptics;
    BodyWeightState state;
    router::PageRegistry pages;
    std::vector<RouteRow> rows;
    std::shared_ptr<Pushes> pushes;
    std::unique_ptr<router::StackRouter> root;
};

TEST_F(WeightSectionsView, TheChartDrawsItsSeriesAndATouchShowsTheTooltip) {
    WeightChartModel model(haptics, texts);
    model.setInput({.history = state.history.entries(),
                    .trend = state.trendData,
                    .targetWeight = state.goalEntry,
                    .direction = WeightTrendDirection::towardGoal,
                    .weeklyChange = state.trendWeeklyRate});
    ASSERT_FALSE(model.data().projection.empty());
    ViewHarness view;
    ASSERT_TRUE(view.load(QStringLiteral("features/body/view/weight/WeightChart.qml"),
                          {{QStringLiteral("model"), QVariant::fromValue(&model)}}));
    view.resize(360, 200 * view.scale().height);
    EXPECT_TRUE(view.isVisible(QStringLiteral("weightChartCard")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("weightChartPlaceholder")));
    EXPECT_TRUE(view.item(QStringLiteral("seriesChartSeries2")));  // readings, trend, projection
    EXPECT_TRUE(view.isVisible(QStringLiteral("seriesChartReferenceLabel")));
    EXPECT_EQ(view.text(QStringLiteral("seriesChartReferenceLabel")), QStringLiteral("Goal"));
    // The projection's goal dot sits on the plot's right edge: whole, inside
    // the card, with nothing between them cutting it at the card's padding.
    QQuickItem *card = view.item(QStringLiteral("weightChartCard"));
    QQuickItem *projection = view.item(QStringLiteral("seriesChartSeries2"));
    ASSERT_TRUE(card && projection);
    QQuickItem *goalDot = nullptr;
    for (QQuickItem *child : projection->childItems())
        if (child->objectName() == QStringLiteral("seriesChartDot")) goalDot = child;
    ASSERT_TRUE(goalDot);
    const QRectF dot = goalDot->mapRectToItem(card, QRectF(0, 0, goalDot->width(), goalDot->height()));
    EXPECT_LE(dot.right(), card->width());
    for (QQuickItem *up = goalDot->parentItem(); up && up != card; up = up->parentItem())
        EXPECT_FALSE(up->clip()) << up->objectName().toStdString();

    // Touch the last reading, where the chart draws it.
    SeriesChartModel *chart = model.chart();
    ASSERT_TRUE(chart->drawable());
    const QPointF last = chart->shownPoints()[0].back();
    QQuickItem *area = view.item(QStringLiteral("seriesChartTouchArea"));
    ASSERT_TRUE(area);
    const QPointF at = area->mapToScene(last);
    QTest::mousePress(view.window(), Qt::LeftButton, {}, at.toPoint());
    EXPECT_TRUE(chart->touched());
    EXPECT_TRUE(view.isVisible(QStringLiteral("seriesChartTooltip")));
    EXPECT_TRUE(view.text(QStringLiteral("seriesChartTooltipText")).startsWith(QStringLiteral("Scale: 77.5 kg\nTrend: ")));
    QQuickItem *tip = view.item(QStringLiteral("seriesChartTooltip"));
    EXPECT_LE(tip->width(), 120.0);
    EXPECT_GE(tip->x(), 0.0);
    EXPECT_LE(tip->x() + tip->width(), chart->width() + 0.01);
    QTest::mouseRelease(view.window(), Qt::LeftButton, {}, at.toPoint());
    EXPECT_FALSE(chart->touched());
    EXPECT_EQ(haptics.selectionClicks(), 1);
    // A drag along the line marks the points it passes and ends without a click.
    const QPointF from = area->mapToScene(chart->shownPoints()[0].front());
    QTest::mousePress(view.window(), Qt::LeftButton, {}, from.toPoint());
    QTest::mouseMove(view.window(), (from + QPointF(60, 0)).toPoint());
    EXPECT_TRUE(chart->touched());
    EXPECT_GT(chart->touchedIndex(), 0);
    QTest::mouseRelease(view.window(), Qt::LeftButton, {}, (from + QPointF(60, 0)).toPoint());
    EXPECT_EQ(haptics.selectionClicks(), 1);

    // New data of the same size move the lines; the series' items stay.
    QQuickItem *readings = view.item(QStringLiteral("seriesChartSeries0"));
    QSignalSpy moves(chart, &SeriesChartModel::moveStarted);
    model.setInput({.history = state.history.entries(),
                    .trend = state.trendData,
                    .targetWeight = state.goalEntry,
                    .direction = WeightTrendDirection::awayFromGoal,
                    .weeklyChange = -0.1});
    EXPECT_EQ(moves.count(), 1);
    chart->setProgress(0.5);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.item(QStringLiteral("seriesChartSeries0")), readings);

    model.setInput({.history = {state.history.entries().back()}});
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.isVisible(QStringLiteral("weightChartPlaceholder")));
    EXPECT_EQ(view.text(QStringLiteral("weightChartPlaceholderText")), QStringLiteral("Log more to see your trend"));
}

const QByteArray kTiles = R"(
import QtQuick
import Korvella
Column {
    width: 360
    spacing: 14
    required property weightStats stats
    required property weightInsightTile plateau
    required property weightInsightTile weekday
    required property weightInsightTile tip
    required property weightInsightTile projection
    required property RateOfChangeModel roc
    property int ctaTaps: 0
    StatsGrid { width: parent.width; stats: parent.stats }
    PlateauAlert { width: parent.width; tile: parent.plateau }
    DayOfWeekInsight { width: parent.width; tile: parent.weekday }
    FluctuationTip { width: parent.width; tile: parent.tip }
    GoalProjectionBanner { width: parent.width; tile: parent.projection }
    RateOfChangeChart { width: parent.width; model: parent.roc }
    DayOneCelebration { width: parent.width }
    UnlockPreviews { width: parent.width }
    SetGoalCTA { width: parent.width; onTapped: parent.ctaTaps++ }
}
)";

TEST_F(WeightSectionsView, TheStatsTilesRateChartAndPromptsShowTheirTexts) {
    RateOfChangeModel roc(texts);
    roc.setInput(state.trendData, UnitSystem::metric);
    ASSERT_TRUE(roc.hasChanges());
    BodyWeightState streak = state;
    streak.weighInStreak = 4;
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(
        kTiles,
        {{QStringLiteral("stats"), QVariant::fromValue(WeightStatsModel::compute(streak, UnitSystem::metric, texts))},
         {QStringLiteral("plateau"), QVariant::fromValue(WeightStatsModel::plateau(9, texts))},
         {QStringLiteral("weekday"), QVariant::fromValue(WeightStatsModel::dayOfWeek(2, 6, texts))},
         {QStringLiteral("tip"), QVariant::fromValue(WeightStatsModel::fluctuation(0.3, WeightTrendDirection::neutral,
                                                                                   UnitSystem::metric, texts))},
         {QStringLiteral("projection"), QVariant::fromValue(WeightStatsModel::goalProjection(
                                            state.projectedGoalDateText.value_or(QStringLiteral("?")), texts))},
         {QStringLiteral("roc"), QVariant::fromValue(&roc)}}));
    view.resize(360, 1400);
    EXPECT_EQ(view.text(QStringLiteral("statCardValue")), QStringLiteral("82.1 kg"));  // the first card
    EXPECT_EQ(view.property(QStringLiteral("statChange"), "card").value<WeightStatCard>().value, QStringLiteral("-4.6 kg"));
    EXPECT_TRUE(view.isVisible(QStringLiteral("weighInStreakBanner")));
    EXPECT_EQ(view.text(QStringLiteral("weighInStreakText")), QStringLiteral("4-day weigh-in streak"));
    EXPECT_EQ(view.text(QStringLiteral("plateauAlertText")), QStringLiteral("Plateau detected — 9 days"));
    EXPECT_EQ(view.text(QStringLiteral("dayOfWeekText")), QStringLiteral("Lightest on Tuesday, heaviest on saturday"));
    EXPECT_TRUE(view.text(QStringLiteral("fluctuationTipText")).contains(QStringLiteral("1-2 kg")));
    EXPECT_TRUE(view.text(QStringLiteral("goalProjectionBannerText")).startsWith(QStringLiteral("At this rate")));
    EXPECT_TRUE(view.isVisible(QStringLiteral("rateOfChangeChart")));
    EXPECT_TRUE(view.item(QStringLiteral("barChartBar0")));
    EXPECT_EQ(view.text(QStringLiteral("dayOneTitle")), QStringLiteral("Your Journey Begins!"));
    EXPECT_EQ(view.text(QStringLiteral("setGoalText")), QStringLiteral("Set a Weight Goal"));
    view.click(QStringLiteral("setGoalCTA"));
    EXPECT_EQ(view.root()->property("ctaTaps").toInt(), 1);

    roc.setInput({}, UnitSystem::metric);  // no change: no space
    QCoreApplication::processEvents();
    EXPECT_FALSE(view.isVisible(QStringLiteral("rateOfChangeChart")));
    EXPECT_EQ(view.item(QStringLiteral("rateOfChangeChart"))->implicitHeight(), 0);
}

const QByteArray kCards = R"(
import QtQuick
import Korvella
Column {
    width: 360
    spacing: 14
    required property MilestoneCardModel milestone
    required property JourneyCardModel journey
    MilestoneCard { width: parent.width; model: parent.milestone }
    JourneySummaryCard { width: parent.width; model: parent.journey }
}
)";

TEST_F(WeightSectionsView, ShareTapsPushTheirRoutesWithTheirArguments) {
    startRouter(true);
    auto actions = router::routeActionsOf(root.get());
    std::vector<WeightMilestone> milestones = state.milestones;
    milestones.front().isReached = true;  // one reached: sharing offered
    MilestoneCardModel milestone(texts, actions, pages);
    milestone.setInput(milestones, 1, UnitSystem::metric);
    JourneyCardModel journey(texts, actions, pages);
    journey.setInput(state, UnitSystem::metric);
    ASSERT_TRUE(milestone.shareEnabled());
    ASSERT_TRUE(journey.enabled());

    ViewHarness view;
    ASSERT_TRUE(view.loadSource(kCards, {{QStringLiteral("milestone"), QVariant::fromValue(&milestone)},
                                         {QStringLiteral("journey"), QVariant::fromValue(&journey)}}));
    view.resize(360, 400);
    EXPECT_EQ(view.text(QStringLiteral("milestoneTitle")),
              QStringLiteral("Milestone 2 of %1").arg(state.milestones.size()));
    int reached = 0;
    for (const auto &m : milestones) reached += m.isReached ? 1 : 0;
    EXPECT_EQ(view.text(QStringLiteral("milestoneCount")), QStringLiteral("%1/%2").arg(reached).arg(milestones.size()));
    EXPECT_TRUE(view.isVisible(QStringLiteral("milestoneShare")));
    view.click(QStringLiteral("milestoneShare"));
    QCoreApplication::processEvents();
    ASSERT_EQ(pushes->names, (std::vector<QString>{QStringLiteral("WeightMilestoneShareRoute")}));
    const auto *m = router::argsAs<router::WeightMilestoneShareRouteArgs>(pushes->args[0]);
    ASSERT_TRUE(m);
    EXPECT_EQ(*m->currentIndex, 1);
    EXPECT_EQ(m->milestones->size(), milestones.size());
    EXPECT_TRUE(m->milestones->front().isReached);
    EXPECT_EQ(*m->unitSystem, UnitSystem::metric);

    view.click(QStringLiteral("journeyDetail"));
    QCoreApplication::processEvents();
    ASSERT_EQ(pushes->names.size(), 2u);
    EXPECT_EQ(pushes->names[1], QStringLiteral("WeightJourneyShareRoute"));
    const auto *j = router::argsAs<router::WeightJourneyShareRouteArgs>(pushes->args[1]);
    ASSERT_TRUE(j);
    EXPECT_TRUE(*j->state == state);
    EXPECT_EQ(*j->unitSystem, UnitSystem::metric);
}

TEST_F(WeightSectionsView, WithoutTheSharePagesTheControlsAreDisabled) {
    startRouter(false);
    auto actions = router::routeActionsOf(root.get());
    std::vector<WeightMilestone> milestones = state.milestones;
    milestones.front().isReached = true;
    MilestoneCardModel milestone(texts, actions, pages);
    milestone.setInput(milestones, 1, UnitSystem::metric);
    JourneyCardModel journey(texts, actions, pages);
    journey.setInput(state, UnitSystem::metric);
    EXPECT_FALSE(milestone.shareEnabled());
    EXPECT_FALSE(journey.enabled());

    ViewHarness view;
    ASSERT_TRUE(view.loadSource(kCards, {{QStringLiteral("milestone"), QVariant::fromValue(&milestone)},
                                         {QStringLiteral("journey"), QVariant::fromValue(&journey)}}));
    view.resize(360, 400);
    EXPECT_TRUE(view.isVisible(QStringLiteral("milestoneShare")));  // shown, disabled
    EXPECT_FALSE(view.property(QStringLiteral("milestoneShare"), "enabled").toBool());
    EXPECT_FALSE(view.property(QStringLiteral("journeySummaryCard"), "enabled").toBool());
    view.click(QStringLiteral("milestoneShare"));
    view.click(QStringLiteral("journeyDetail"));
    milestone.share();
    journey.open();
    QCoreApplication::processEvents();
    EXPECT_TRUE(pushes->names.empty());
}

TEST_F(WeightSectionsView, ThePredictionCard) {
    WeightPredictionModel model(time, texts, router::noRouteActions());
    model.setInput(*state.currentTrend, *state.trendWeeklyRate, UnitSystem::metric);
    ViewHarness view;
    ASSERT_TRUE(view.load(QStringLiteral("features/body/view/weight/WeightPrediction.qml"),
                          {{QStringLiteral("model"), QVariant::fromValue(&model)}}));
    view.resize(360, 100);
    EXPECT_EQ(view.text(QStringLiteral("predictionDate")), QStringLiteral("Predicted on Apr 19"));
    EXPECT_EQ(view.text(QStringLiteral("predictionWeight")), model.weightText());
    EXPECT_TRUE(model.weightText().endsWith(QStringLiteral(" kg")));
}

}  // namespace
}  // namespace korvella::test::weight_sections_views_test
