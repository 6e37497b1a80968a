// The insight charts' models over the data analysis service on fake stores:
// the equipment pie's top four, "Others", custom pieces and the placeholder;
// the calorie pie's percentages; the radar's three-group rule; the heat
// map's expanded groups; the statistics tiles and their skip rule; and the
// load cycle (after the frame, in start order, nothing for a removed view,
// which inputs reload which chart).

#include "features/insights/insight_charts_fixture.h"

#include "domain/enums.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "features/insights/view/charts/calorie_distribution_pie_chart_model.h"
#include "features/insights/view/charts/equipment_used_pie_chart_model.h"
#include "features/insights/view/charts/muscle_balance_radar_chart_model.h"
#include "features/insights/view/charts/muscle_heat_map_chart_model.h"
#include "features/insights/view/charts/workout_statistics_model.h"
#include "l10n/translations.h"

#include <QSignalSpy>

namespace korvella::test::insight_chart_models_test {

namespace {

using Entries = EquipmentUsedPieChartModel::Entries;
using Shares = DataAnalysisServiceProtocol::MuscleShares;

QString label(Equipment e) { return EquipmentExtension::returnLabel(e); }

struct EquipmentCase {
    const char *name;
    std::vector<std::pair<QString, int>> counts;  // exercises per equipment text
    std::vector<std::pair<QString, double>> expected;
};
void PrintTo(const EquipmentCase &c, std::ostream *os) { *os << c.name; }

std::vector<EquipmentCase> equipmentCases() {
    const QString others = Translations().others();
    const QString custom = Translations().custom();
    return {
        {"TopFourAndOthersTiesInOrder",
         {{"barbell", 8}, {"dumbbell", 6}, {"cable_machine", 2}, {"bench", 2}, {"kettlebell", 1}, {"resistance_band", 1}},
         {{label(Equipment::barbell), 0.4}, {label(Equipment::dumbbell), 0.3}, {label(Equipment::cable_machine), 0.1},
          {label(Equipment::bench), 0.1}, {others, 0.1}}},
        {"ExactlyFourKindsNoOthers",
         {{"dumbbell", 1}, {"barbell", 2}, {"bench", 1}, {"kettlebell", 1}},
         {{label(Equipment::barbell), 0.4}, {label(Equipment::dumbbell), 0.2}, {label(Equipment::bench), 0.2},
          {label(Equipment::kettlebell), 0.2}}},
        {"CustomPieceIsCustom", {{"barbell", 1}, {"my sled", 1}}, {{label(Equipment::barbell), 0.5}, {custom, 0.5}}},
        {"TwoCustomPiecesAddUpAtTheFirstPlace",
         {{"rope", 2}, {"barbell", 3}, {"sled", 1}},
         {{label(Equipment::barbell), 0.5}, {custom, 0.5}}},
        {"AllCustomIsOneWholeSlice", {{"rope", 1}, {"sled", 1}}, {{custom, 1.0}}},
    };
}

class EquipmentPie : public InsightChartsTest, public ::testing::WithParamInterface<EquipmentCase> {};

}  // namespace

TEST_P(EquipmentPie, SlicesFollowTheShares) {
    const auto &c = GetParam();
    auto pie = loaded<EquipmentUsedPieChartModel>({equipmentSessions(c.counts), nullptr, key()});
    ASSERT_TRUE(pie->equipmentDistribution());
    const Entries &got = *pie->equipmentDistribution();
    ASSERT_EQ(got.size(), c.expected.size());
    double total = 0;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].first, c.expected[i].first) << i;
        EXPECT_NEAR(got[i].second, c.expected[i].second, 1e-9) << i;
        total += got[i].second;
    }
    EXPECT_NEAR(total, 1.0, 1e-9);
    EXPECT_FALSE(pie->showsPlaceholder());
    EXPECT_EQ(pie->chartOpacity(), 1.0);
    EXPECT_TRUE(pie->message().isEmpty());
    // One section per slice, ring radius 40 + 0..20, badge = label.
    const QVariantList sections = pie->sections();
    ASSERT_EQ(sections.size(), qsizetype(got.size()));
    for (qsizetype i = 0; i < sections.size(); ++i) {
        const QVariantMap s = sections[i].toMap();
        EXPECT_EQ(s.value(QStringLiteral("badge")).toString(), got[std::size_t(i)].first);
        EXPECT_GE(s.value(QStringLiteral("radius")).toDouble(), 40.0);
        EXPECT_LE(s.value(QStringLiteral("radius")).toDouble(), 60.0);
    }
}
INSTANTIATE_TEST_SUITE_P(Table, EquipmentPie, ::testing::ValuesIn(equipmentCases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(EquipmentShares, NaNAndNegativeSharesCountAsZero) {
    const Entries top = EquipmentUsedPieChartModel::topEntries(
        {{QStringLiteral("barbell"), std::nan("")}, {QStringLiteral("dumbbell"), -0.5}, {QStringLiteral("bench"), 1.0}});
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0], (std::pair{QStringLiteral("bench"), 1.0}));
    EXPECT_EQ(top[1].second, 0.0);
    EXPECT_EQ(top[2].second, 0.0);
}

using InsightCharts = InsightChartsTest;

TEST_F(InsightCharts, NoSessionsGiveTheFadedSamplesAndTheirMessages) {
    auto pie = loaded<EquipmentUsedPieChartModel>({list({}), nullptr, key()});
    ASSERT_TRUE(pie->loaded());
    EXPECT_TRUE(pie->showsPlaceholder());
    EXPECT_EQ(pie->chartOpacity(), 0.2);
    EXPECT_EQ(pie->message(), QStringLiteral("Log a workout to see your equipment distribution"));
    QStringList labels;
    for (const auto &[l, share] : pie->shown()) {
        labels << l;
        EXPECT_GE(share, 0.0);
        EXPECT_LT(share, 100.0);
    }
    labels.sort();
    QStringList expected{label(Equipment::barbell), label(Equipment::dumbbell), label(Equipment::kettlebell),
                         label(Equipment::smith_machine)};
    expected.sort();
    EXPECT_EQ(labels, expected);

    auto radar = loaded<MuscleBalanceRadarChartModel>({list({}), nullptr, key()});
    EXPECT_TRUE(radar->showsPlaceholder());
    EXPECT_EQ(radar->chartOpacity(), 0.3);
    EXPECT_EQ(radar->entries().size(), 9);
    EXPECT_EQ(radar->message(), QStringLiteral("You need to work at least 3 muscles to see the chart."));

    auto calories = loaded<CalorieDistributionPieChartModel>({list({}), nullptr, key()});
    EXPECT_TRUE(calories->showsPlaceholder());
    EXPECT_EQ(calories->shown().size(), 4u);
    EXPECT_EQ(calories->message(), QStringLiteral("Log a meal to see your calorie distribution"));

    // A redraw reads the same placeholder: nothing new is drawn until a new load.
    const int picks = draws.picks;
    EXPECT_EQ(pie->sections(), pie->sections());
    EXPECT_EQ(draws.picks, picks);
}

TEST_F(InsightCharts, CaloriePieGivesPercentagesOfTheFourMealsWithoutWater) {
    auto log = dayLogOf(time.now(), 400);
    auto lunch = std::make_shared<LoggedCalories>();
    lunch->calories = 600;
    log->lunch->foodLogs.push_back(lunch);
    auto water = std::make_shared<LoggedCalories>();
    water->calories = 900;
    log->water->foodLogs.push_back(water);
    auto logs = std::make_shared<const DataAnalysisServiceProtocol::DayLogList>(DataAnalysisServiceProtocol::DayLogList{log});
    auto pie = loaded<CalorieDistributionPieChartModel>({nullptr, logs, key()});
    ASSERT_TRUE(pie->mealShares());
    const auto &shares = *pie->mealShares();
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_NEAR(shares[0].second, 40.0, 1e-9);
    EXPECT_NEAR(shares[1].second, 60.0, 1e-9);
    QStringList badges;
    for (const QVariant &s : pie->sections()) badges << s.toMap().value(QStringLiteral("badge")).toString();
    EXPECT_EQ(badges, (QStringList{QStringLiteral("Breakfast 40%"), QStringLiteral("Lunch 60%")}));
    EXPECT_FALSE(pie->showsPlaceholder());
}

TEST_F(InsightCharts, RadarNeedsThreeGroupsAndFillsEmptyAxesWithATenth) {
    // Two groups: the faded random radar.
    auto two = loaded<MuscleBalanceRadarChartModel>(
        {list({sessionWith(QStringLiteral("two"), {muscles({QStringLiteral("chest")}), muscles({QStringLiteral("biceps")})})}),
         nullptr, key()});
    ASSERT_TRUE(two->muscleDistribution());
    EXPECT_EQ(two->muscleDistribution()->size(), 2u);
    EXPECT_TRUE(two->showsPlaceholder());

    // Three groups: the values, 0.1 on the others, in the fixed axis order.
    const Shares three{{SplitCategory::chest, 1.0}, {SplitCategory::back, 0.5}, {SplitCategory::lats, 0.3}};
    const std::vector<double> values = MuscleBalanceRadarChartModel::axisValues(three);
    EXPECT_EQ(values, (std::vector<double>{0.1, 1.0, 0.1, 0.1, 0.1, 0.1, 0.5, 0.1, 0.1}));
    auto real = loaded<MuscleBalanceRadarChartModel>(
        {list({sessionWith(QStringLiteral("three"), {muscles({QStringLiteral("chest")}), muscles({QStringLiteral("biceps")}),
                                                     muscles({QStringLiteral("calves")})})}),
         nullptr, key()});
    EXPECT_FALSE(real->showsPlaceholder());
    EXPECT_EQ(real->titles().size(), 9);
    EXPECT_EQ(real->titles().first(), SplitCategoryExtension::translatedString(SplitCategory::shoulders));
    const QVariantList entries = real->entries();
    ASSERT_EQ(entries.size(), 9);
    EXPECT_DOUBLE_EQ(entries[0].toDouble(), 0.1);  // shoulders: not trained
    EXPECT_GT(entries[1].toDouble(), 0.1);         // chest
}

TEST_F(InsightCharts, HeatMapSpreadsGroupsOverTheirMuscles) {
    const Shares expanded = MuscleHeatMapChartModel::expandConsolidatedData(
        {{SplitCategory::legs, 0.55}, {SplitCategory::glutes, 0.9}, {SplitCategory::chest, 1.0}});
    const auto valueOf = [&](SplitCategory c) {
        for (const auto &[g, v] : expanded)
            if (g == c) return v;
        return -1.0;
    };
    for (SplitCategory m : {SplitCategory::glutes, SplitCategory::hamstrings, SplitCategory::quadriceps})
        EXPECT_DOUBLE_EQ(valueOf(m), 0.55);
    EXPECT_DOUBLE_EQ(valueOf(SplitCategory::legs), 0.55);  // the group stays
    EXPECT_DOUBLE_EQ(valueOf(SplitCategory::chest), 1.0);
    EXPECT_DOUBLE_EQ(valueOf(SplitCategory::lats), -1.0);   // no back: its muscles untouched

    // Before the first result the figures have no values; afterwards new keys.
    auto map = std::make_unique<MuscleHeatMapChartModel>(
        InsightChartModel::Inputs{list({sessionWith(QStringLiteral("legs"), {muscles({QStringLiteral("quadriceps")})})}),
                                  nullptr, key()},
        chartServices());
    EXPECT_TRUE(map->frequencies().isEmpty());
    const QString before = map->frontKey();
    map->viewCreated();
    drainEventLoop();
    frames.drawFrame();
    EXPECT_FALSE(map->frequencies().isEmpty());
    EXPECT_NE(map->frontKey(), before);
    EXPECT_TRUE(map->frontKey().startsWith(QStringLiteral("heatmap_front_")));
    EXPECT_TRUE(map->backKey().startsWith(QStringLiteral("heatmap_back_")));
}

TEST_F(InsightCharts, StatisticsShowZerosWithoutSessionsAndSkipTheSameSessions) {
    auto empty = std::make_unique<WorkoutStatisticsModel>(InsightChartModel::Inputs{list({}), nullptr, key()}, chartServices());
    // Before the first result: an empty volume and zeros.
    EXPECT_EQ(empty->boxes()[0].toMap().value(QStringLiteral("value")).toString(), QString());
    EXPECT_EQ(empty->boxes()[3].toMap().value(QStringLiteral("value")).toString(), QStringLiteral("0"));
    empty->viewCreated();
    drainEventLoop();
    frames.drawFrame();
    const QVariantList boxes = empty->boxes();
    ASSERT_EQ(boxes.size(), 4);
    EXPECT_EQ(boxes[0].toMap().value(QStringLiteral("value")).toString(), QStringLiteral("0 kg"));
    EXPECT_EQ(boxes[0].toMap().value(QStringLiteral("todayValue")).toString(), QStringLiteral("0 kg"));
    EXPECT_EQ(boxes[1].toMap().value(QStringLiteral("value")).toString(), QStringLiteral("0"));
    EXPECT_EQ(boxes[3].toMap().value(QStringLiteral("todayValue")).toString(), QStringLiteral("0"));
    units = UnitSystem::imperial;
    EXPECT_EQ(empty->boxes()[0].toMap().value(QStringLiteral("value")).toString(), QStringLiteral("0 lb"));

    const auto s = sessionWith(QStringLiteral("a"), {equipment(QStringLiteral("barbell"))});
    auto stats = loaded<WorkoutStatisticsModel>({list({s}), nullptr, key()});
    EXPECT_EQ(stats->computations(), 1);
    EXPECT_EQ(stats->boxes()[3].toMap().value(QStringLiteral("value")).toString(), QStringLiteral("1"));
    // The same sessions in a new list under the same key: nothing computed.
    stats->replaceInputs({list({s}), nullptr, key()});
    drainEventLoop();
    frames.drawFrame();
    EXPECT_EQ(stats->computations(), 1);
    // A new key: computed again.
    stats->replaceInputs({stats->inputs().sessions, nullptr, QStringLiteral("other")});
    drainEventLoop();
    frames.drawFrame();
    EXPECT_EQ(stats->computations(), 2);
}

TEST_F(InsightCharts, ResultsApplyAfterTheFrameInStartOrderAndNeverToARemovedView) {
    const Sessions barbell = equipmentSessions({{"barbell", 1}});
    const Sessions dumbbell = equipmentSessions({{"dumbbell", 1}});
    EquipmentUsedPieChartModel pie({barbell, nullptr, key()}, chartServices());
    QSignalSpy applied(&pie, &InsightChartModel::loadFinished);
    pie.viewCreated();
    drainEventLoop();
    EXPECT_FALSE(pie.loaded());  // computed, but not before the frame
    EXPECT_FALSE(pie.equipmentDistribution());
    pie.replaceInputs({dumbbell, nullptr, key()});
    drainEventLoop();
    frames.drawFrame();
    ASSERT_EQ(applied.count(), 2);
    // The later load applied last.
    ASSERT_TRUE(pie.equipmentDistribution());
    EXPECT_EQ(pie.equipmentDistribution()->front().first, label(Equipment::dumbbell));

    EquipmentUsedPieChartModel gone({barbell, nullptr, key()}, chartServices());
    gone.viewCreated();
    drainEventLoop();
    gone.viewRemoved();
    drainEventLoop();
    frames.drawFrame();
    EXPECT_FALSE(gone.loaded());
    EXPECT_FALSE(gone.equipmentDistribution());
}

TEST_F(InsightCharts, AKeyChangeAloneReloadsOnlyTheStatistics) {
    const Sessions sessions = equipmentSessions({{"barbell", 1}});
    auto pie = loaded<EquipmentUsedPieChartModel>({sessions, nullptr, key()});
    auto radar = loaded<MuscleBalanceRadarChartModel>({sessions, nullptr, key()});
    auto heat = loaded<MuscleHeatMapChartModel>({sessions, nullptr, key()});
    auto calories = loaded<CalorieDistributionPieChartModel>({sessions, nullptr, key()});
    auto stats = loaded<WorkoutStatisticsModel>({sessions, nullptr, key()});
    for (InsightChartModel *m : std::initializer_list<InsightChartModel *>{pie.get(), radar.get(), heat.get(), calories.get(), stats.get()})
        m->replaceInputs({sessions, m->inputs().dayLogs, QStringLiteral("new key")});
    EXPECT_EQ(pie->loadsStarted(), 1);
    EXPECT_EQ(radar->loadsStarted(), 1);
    EXPECT_EQ(heat->loadsStarted(), 1);
    EXPECT_EQ(calories->loadsStarted(), 1);
    EXPECT_EQ(stats->loadsStarted(), 2);
    // A new session list reloads the workout charts, a new day-log list the calories.
    pie->replaceInputs({list(*sessions), nullptr, key()});
    calories->replaceInputs({sessions, std::make_shared<const DataAnalysisServiceProtocol::DayLogList>(), key()});
    EXPECT_EQ(pie->loadsStarted(), 2);
    EXPECT_EQ(calories->loadsStarted(), 2);
}

}  // namespace korvella::test::insight_chart_models_test
