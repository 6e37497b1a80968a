// The weight page's holder and cards.
//
// Refresh: the refresh's computation plus both range views, per call, over
// 100, 1,826 (five years of daily weigh-ins) and 10,000 entries; it runs
// synchronously on every notification of the user service (goal: under
// 2 ms at 1,826).
//
// Glass cards: the frame time of a scrolling column of 12 glass cards over
// the body background, with the backdrop blur and without it (the cost of
// the blur). The blur is drawn only with the OpenGL scene graph: run under
// xvfb-run; elsewhere both columns are drawn without it.

#include "core/clock.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "features/body/cubit/weight/body_weight_refresh.h"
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
