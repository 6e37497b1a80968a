// The insight charts over a seeded history of 1,000 sessions of 8 logs
// (analysis_world.h):
//
// - Load/<kind>/Week and Year: one chart model's load, from its view's
//   creation to its result applied after the frame, with the data analysis
//   caches emptied before each run (outside the timing). Goal: a week's load
//   within one frame (16.7 ms).
// - FirstFrame: the five chart cards of the week in a column, offscreen,
//   from their creation to the first frame drawn with every chart loaded.

#include "analysis_world.h"

#include "core/clock.h"
#include "features/insights/view/chart_card_model.h"
#include "features/insights/view/charts/calorie_distribution_pie_chart_model.h"
#include "features/insights/view/charts/equipment_used_pie_chart_model.h"
#include "features/insights/view/charts/muscle_balance_radar_chart_model.h"
#include "features/insights/view/charts/muscle_heat_map_chart_model.h"
#include "features/insights/view/charts/workout_statistics_model.h"
#include "platform/apple/haptics.h"
#include "support/virtual_time.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

using namespace korvella;

namespace {

using bench::World;

World &history() { return bench::world(1000); }

InsightChartModel::Services chartServices(World &w, FrameScheduler &frames, RandomSource &random) {
    InsightChartModel::Services s;
    s.dataAnalysis = w.analysis.get();
    s.generator = w.generator.get();
    s.frames = &frames;
    s.random = &random;
    s.currentUser = [&w] { return w.user.user; };
    return s;
}

template <typename M>
void runLoad(benchmark::State &state, ChartRangePreset preset) {
    World &w = history();
    const ChartRange range(preset);
    auto sessions = std::make_shared<const DataAnalysisServiceProtocol::SessionList>(w.sessionsOf(range));
    const QString key = range.cacheKey(w.now);
    test::ManualFrames frames;
    SeededRandom random{3};
    for (auto _ : state) {
        state.PauseTiming();
        Q_EMIT w.store->changed(QString());
        M model(InsightChartModel::Inputs{sessions, nullptr, key}, chartServices(w, frames, random));
        state.ResumeTiming();
        model.viewCreated();
        QCoreApplication::processEvents();
        frames.drawFrame();
        if (!model.loaded()) state.SkipWithError("the load did not apply");
    }
    state.counters["sessions"] = double(sessions->size());
}

void BM_LoadStatisticsWeek(benchmark::State &s) { runLoad<WorkoutStatisticsModel>(s, ChartRangePreset::week); }
void BM_LoadStatisticsYear(benchmark::State &s) { runLoad<WorkoutStatisticsModel>(s, ChartRangePreset::year); }
void BM_LoadRadarWeek(benchmark::State &s) { runLoad<MuscleBalanceRadarChartModel>(s, ChartRangePreset::week); }
void BM_LoadRadarYear(benchmark::State &s) { runLoad<MuscleBalanceRadarChartModel>(s, ChartRangePreset::year); }
void BM_LoadHeatMapWeek(benchmark::State &s) { runLoad<MuscleHeatMapChartModel>(s, ChartRangePreset::week); }
void BM_LoadHeatMapYear(benchmark::State &s) { runLoad<MuscleHeatMapChartModel>(s, ChartRangePreset::year); }
void BM_LoadEquipmentWeek(benchmark::State &s) { runLoad<EquipmentUsedPieChartModel>(s, ChartRangePreset::week); }
void BM_LoadEquipmentYear(benchmark::State &s) { runLoad<EquipmentUsedPieChartModel>(s, ChartRangePreset::year); }
void BM_LoadCaloriesWeek(benchmark::State &s) { runLoad<CalorieDistributionPieChartModel>(s, ChartRangePreset::week); }
void BM_LoadCaloriesYear(benchmark::State &s) { runLoad<CalorieDistributionPieChartModel>(s, ChartRangePreset::year); }

const char kColumn[] = R"(
import QtQuick
import Korvella
Column {
    required property var cards
    width: 390
    spacing: 12
    Repeater {
        model: parent.cards
        delegate: ChartCard {
            required property var modelData
            width: implicitWidth
            height: implicitHeight
            model: modelData
        }
    }
}
)";

void BM_FirstFrameFiveCards(benchmark::State &state) {
    World &w = history();
    const ChartRange range(ChartRangePreset::week);
    auto sessions = std::make_shared<const DataAnalysisServiceProtocol::SessionList>(w.sessionsOf(range));
    QtFrameScheduler frames;
    SeededRandom random{5};
    RecordingHaptics haptics;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(390, 2400);
    window.show();
    for (auto _ : state) {
        state.PauseTiming();
        Q_EMIT w.store->changed(QString());
        std::vector<std::unique_ptr<ChartCardModel>> cards;
        QVariantList list;
        for (ChartType type : {ChartType::workoutStatistics, ChartType::muscleBalance, ChartType::muscleHeatmap,
                               ChartType::mainEquipmentUsed, ChartType::calorieDistribution}) {
            ChartCardRequest r;
            r.chartType = type;
            r.chartRange = range;
            r.workoutSessions = sessions;
            r.nutritionDayLogs = std::make_shared<const DataAnalysisServiceProtocol::DayLogList>();
            r.cacheKey = range.cacheKey(w.now);
            ChartCardModel::Services s;
            s.share.haptics = &haptics;
            s.charts = chartServices(w, frames, random);
            s.appLocale = [] { return QStringLiteral("en_US"); };
            cards.push_back(std::make_unique<ChartCardModel>(r, s));
            list.push_back(QVariant::fromValue<QObject *>(cards.back().get()));
        }
        QQmlComponent component(&engine);
        component.setData(kColumn, QUrl(QStringLiteral("qrc:/bench/ChartCardsColumn.qml")));
        state.ResumeTiming();
        std::unique_ptr<QObject> column(component.createWithInitialProperties({{QStringLiteral("cards"), list}}));
        auto *item = qobject_cast<QQuickItem *>(column.get());
        if (!item) {
            state.SkipWithError(component.errorString().toStdString().c_str());
            break;
        }
        item->setParentItem(window.contentItem());
        const auto allLoaded = [&] {
            for (const auto &c : cards)
                if (!c->insightChart()->loaded()) return false;
            return true;
        };
        bool swapped = false;
        auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { swapped = allLoaded(); });
        QElapsedTimer guard;
        guard.start();
        while (!swapped && guard.elapsed() < 10000) {
            window.update();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QObject::disconnect(connection);
        if (!swapped) state.SkipWithError("no frame with every chart loaded");
        state.PauseTiming();
        column.reset();
        cards.clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_LoadStatisticsWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadStatisticsYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRadarWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRadarYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadHeatMapWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadHeatMapYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadEquipmentWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadEquipmentYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCaloriesWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCaloriesYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrameFiveCards)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    bench::worlds.clear();
    benchmark::Shutdown();
    return 0;
}
