// The weight page's holder and cards.
//
// Refresh: the refresh's computation plus both range views, per call, over
// 100, 1,826 (five years of daily weigh-ins) and 10,000 entries; it runs
// synchronously on every notification of the user service (goal: under
// 2 ms at 1,826).
//
// Trend chart, over five years of daily weigh-ins under `all`: the chart
// model's build with its kit geometry (goal: under 4 ms), the hit test of
// one touch move (goal: under 0.1 ms), the weekly changes of the
// rate-of-change chart (reported), and the frame that draws the chart
// (goal: within 16.7 ms; run under xvfb-run).
//
// Glass cards: the frame time of a scrolling column of 12 glass cards over
// the body background, with the backdrop blur and without it (the cost of
// the blur). The blur is drawn only with the OpenGL scene graph: run under
// xvfb-run; elsewhere both columns are drawn without it.

#include "core/clock.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "features/body/cubit/weight/body_weight_refresh.h"
#include "features/body/view/weight/rate_of_change_model.h"
#include "features/body/view/weight/weight_chart_model.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "shell/startup/korvella_app.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace korvella;

namespace {

class FixedClock : public Clock {
public:
    QDateTime now() const override { return at; }
    QDateTime at = QDateTime(QDate(2025, 3, 20), QTime(10, 0));
};

void BM_RefreshAndViews(benchmark::State &state) {
    FixedClock clock;
    setAppClock(&clock);
    auto metrics = UserBodyMetrics::create();
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto entry = TrackedValue::fromValueAndUnit(90 - 10.0 * i / n + 0.4 * std::sin(i), UnitKilograms::instance());
        entry->dateAdded = clock.at.addDays(i - n + 1);
        metrics->weightHistory.push_back(entry);
    }
    metrics->targetWeight = TrackedValue::fromValueAndUnit(72, UnitKilograms::instance());
    std::size_t kept = 0;
    for (auto _ : state) {
        const WeightRefreshResult r = computeBodyWeightState(
            {.metrics = metrics, .keptRange = WeightTimeRange::threeMonths, .now = clock.now(), .locale = "en_US"});
        kept += filterWeightHistory(r.state.history.entries(), r.state.timeRange, clock.now()).size();
        kept += filterTrendPoints(r.state.trendData, r.state.timeRange, clock.now()).size();
        benchmark::DoNotOptimize(kept);
    }
    setAppClock(nullptr);
}
BENCHMARK(BM_RefreshAndViews)->Arg(100)->Arg(1826)->Arg(10000)->Unit(benchmark::kMillisecond);

// Five years of daily weigh-ins, the state the refresh makes of them and
// the chart input under `all`.
struct FiveYears {
    FiveYears() {
        setAppClock(&clock);
        auto metrics = UserBodyMetrics::create();
        const int n = 1826;
        for (int i = 0; i < n; ++i) {
            auto entry = TrackedValue::fromValueAndUnit(90 - 10.0 * i / n + 0.4 * std::sin(i), UnitKilograms::instance());
            entry->dateAdded = clock.at.addDays(i - n + 1);
            metrics->weightHistory.push_back(entry);
        }
        metrics->targetWeight = TrackedValue::fromValueAndUnit(72, UnitKilograms::instance());
        state = computeBodyWeightState({.metrics = metrics, .keptRange = WeightTimeRange::all, .now = clock.now(),
                                        .locale = "en_US"})
                    .state;
        input = {.history = filterWeightHistory(state.history.entries(), WeightTimeRange::all, clock.now()),
                 .trend = filterTrendPoints(state.trendData, WeightTimeRange::all, clock.now()),
                 .targetWeight = state.goalEntry,
                 .direction = WeightTrendDirection::towardGoal,
                 .weeklyChange = state.trendWeeklyRate};
        setAppClock(nullptr);
    }
    FixedClock clock;
    BodyWeightState state;
    WeightChartInput input;
};

void BM_WeightChartBuild(benchmark::State &state) {
    FiveYears data;
    RecordingHaptics haptics;
    WeightChartModel model(haptics, Translations());
    model.chart()->setWidth(340);
    model.chart()->setHeight(176);
    for (auto _ : state) {
        model.setInput(data.input);
        benchmark::DoNotOptimize(model.chart()->geometry().series.size());
    }
    state.counters["points"] = double(model.data().readings.size() + model.data().trend.size());
}
BENCHMARK(BM_WeightChartBuild)->Unit(benchmark::kMillisecond);

void BM_WeightChartTouchMove(benchmark::State &state) {
    FiveYears data;
    RecordingHaptics haptics;
    WeightChartModel model(haptics, Translations());
    model.chart()->setWidth(340);
    model.chart()->setHeight(176);
    model.setInput(data.input);
    double x = 30;
    for (auto _ : state) {
        x = x >= 330 ? 30 : x + 0.7;
        benchmark::DoNotOptimize(model.chart()->touch(x, 80));
        benchmark::DoNotOptimize(model.chart()->tooltipText());
    }
}
BENCHMARK(BM_WeightChartTouchMove)->Unit(benchmark::kMicrosecond);

void BM_WeeklyChanges(benchmark::State &state) {
    FiveYears data;
    for (auto _ : state) benchmark::DoNotOptimize(computeWeeklyChanges(data.input.trend).size());
}
BENCHMARK(BM_WeeklyChanges)->Unit(benchmark::kMillisecond);

const char *kChart = R"(
import QtQuick
import Korvella
Rectangle {
    width: 390; height: 240
    color: "#14143A"
    required property WeightChartModel chartModel
    WeightChart { x: 16; y: 20; width: 358; height: 200; model: chartModel }
}
)";

void BM_WeightChartFrame(benchmark::State &state) {
    FiveYears data;
    RecordingHaptics haptics;
    WeightChartModel model(haptics, Translations());
    model.setInput(data.input);
    QQmlEngine engine;
    prepareEngine(engine);
    QQmlComponent component(&engine);
    component.setData(kChart, QUrl(QStringLiteral("file:///bench/WeightChartFrame.qml")));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{QStringLiteral("chartModel"), QVariant::fromValue(&model)}})));
    if (!root) throw std::runtime_error(component.errorString().toStdString());
    QQuickWindow window;
    window.resize(390, 240);
    root->setParentItem(window.contentItem());
    window.show();
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        window.grabWindow();
    }
    double total = 0, worst = 0;
    int frames = 0;
    bool flip = false;
    for (auto _ : state) {
        // A new range each frame: the geometry and every path redrawn.
        WeightChartInput in = data.input;
        if ((flip = !flip)) in.weeklyChange = -0.3;
        model.setInput(in);
        model.chart()->setProgress(1);
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::processEvents();
        window.grabWindow();
        const double ms = timer.nsecsElapsed() / 1e6;
        total += ms;
        worst = std::max(worst, ms);
        ++frames;
    }
    state.counters["frame_ms_mean"] = frames ? total / frames : 0;
    state.counters["frame_ms_worst"] = worst;
    state.counters["opengl"] = window.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
}
BENCHMARK(BM_WeightChartFrame)->Unit(benchmark::kMillisecond)->Iterations(30);

const char *kColumn = R"(
import QtQuick
import Korvella
Item {
    id: page
    width: 390; height: 844
    property bool blur: true
    property alias contentY: list.contentY
    BodyBackdrop.blurred: blur ? blurred : null
    BodyBackdropBlur { id: blurred; anchors.fill: parent; source: background }
    Item {
        id: background
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: "#14143A" }
        Rectangle { x: 40; y: 200; width: 200; height: 200; radius: 100; color: "#5E5CE6" }
        Rectangle { x: 200; y: 520; width: 150; height: 150; radius: 75; color: "#FF375F" }
    }
    Flickable {
        id: list
        anchors.fill: parent
        contentHeight: column.height
        Column {
            id: column
            x: 16
            width: page.width - 32
            spacing: 12
            Repeater {
                model: 12
                delegate: BodyGlassCard {
                    width: column.width
                    height: 120
                    Text { text: "Card " + index; color: "white"; font.pixelSize: 18 }
                }
            }
        }
    }
}
)";

struct Column {
    explicit Column(bool blur) {
        prepareEngine(engine);
        QQmlComponent component(&engine);
        component.setData(kColumn, QUrl(QStringLiteral("file:///bench/GlassColumn.qml")));
        root.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties({{QStringLiteral("blur"), blur}})));
        if (!root) throw std::runtime_error(component.errorString().toStdString());
        window.resize(390, 844);
        root->setParentItem(window.contentItem());
        window.show();
        for (int i = 0; i < 30; ++i) frame();
    }
    void frame() {
        QCoreApplication::processEvents();
        window.grabWindow();
    }
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

void scroll(benchmark::State &state, bool blur) {
    Column column(blur);
    const double maxY = std::max(0.0, 12 * 132.0 - 844);
    double total = 0, worst = 0;
    int frames = 0;
    for (auto _ : state) {
        for (int i = 0; i <= 120; ++i) {
            column.root->setProperty("contentY", maxY * (i <= 60 ? i / 60.0 : (120 - i) / 60.0));
            QElapsedTimer timer;
            timer.start();
            column.frame();
            const double ms = timer.nsecsElapsed() / 1e6;
            total += ms;
            worst = std::max(worst, ms);
            ++frames;
        }
    }
    state.counters["frame_ms_mean"] = frames ? total / frames : 0;
    state.counters["frame_ms_worst"] = worst;
    state.counters["opengl"] = column.window.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
}

void BM_GlassColumnScroll_Blurred(benchmark::State &state) { scroll(state, true); }
void BM_GlassColumnScroll_Plain(benchmark::State &state) { scroll(state, false); }
BENCHMARK(BM_GlassColumnScroll_Blurred)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GlassColumnScroll_Plain)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
