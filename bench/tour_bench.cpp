// The tour's watch step:
//
// - TracePoints/390 and /1920: the heartbeat trace's points for one frame
//   in a phone-wide and a desktop-wide band (the points counter says how
//   many).
// - WatchStepFrame: 120 frames of the watch step at 390 x 844, the heartbeat
//   background (gradient, grid and trace painted each frame) under the watch
//   demo while its sets log themselves, each the event processing plus one
//   rendered frame read back. Goal: 16.7 ms, a 60 Hz frame.
// Offscreen with the software renderer by default; under the OpenGL scene
// graph:
//   KORVELLA_BENCH_GL=1 xvfb-run -a build/ci/bench/tour_bench

#include "core/clock.h"
#include "features/assistant/view/feed/input/custom/demo_watch_sync_model.h"
#include "features/assistant/view/feed/input/custom/ecg_heartbeat.h"
#include "shell/startup/korvella_app.h"
#include "ui/icons/icon_fonts.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <memory>
#include <stdexcept>

using namespace korvella;

namespace {

void TracePoints(benchmark::State &state) {
    const double width = double(state.range(0));
    std::size_t points = 0;
    double phase = 0;
    for (auto _ : state) {
        const auto trace = ecg::tracePoints(phase, width, ecg::kBandHeight);
        points = trace.size();
        benchmark::DoNotOptimize(trace.data());
        phase = phase >= 0.99 ? 0 : phase + 0.01;
    }
    state.counters["points"] = double(points);
}
BENCHMARK(TracePoints)->Arg(390)->Arg(1920)->Unit(benchmark::kMicrosecond);

std::unique_ptr<QQuickItem> make(QQmlEngine &engine, const char *file, QObject *model, QQuickWindow &window) {
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/feed/input/custom/") +
                                          QString::fromLatin1(file)));
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(model)}})));
    if (!item) throw std::runtime_error(component.errorString().toStdString());
    item->setParentItem(window.contentItem());
    item->setWidth(window.width());
    return item;
}

void WatchStepFrame(benchmark::State &state) {
    QQmlEngine engine;
    prepareEngine(engine);
    QQuickWindow window;
    window.resize(390, 844);
    window.show();
    QtFrameScheduler frames;
    QObject host;
    auto *background = new ECGHeartbeatBackgroundModel(
        {.clock = &appClock(), .scheduler = &appScheduler(), .frames = &frames}, &host);
    auto *watch = new DemoWatchSyncModel({.scheduler = &appScheduler()}, &host);
    auto backgroundItem = make(engine, "ECGHeartbeatBackground.qml", background, window);
    backgroundItem->setHeight(window.height());
    auto watchItem = make(engine, "DemoWatchSync.qml", watch, window);
    double total = 0, worst = 0;
    int count = 0;
    for (auto _ : state) {
        for (int i = 0; i < 120; ++i) {
            QElapsedTimer timer;
            timer.start();
            QCoreApplication::processEvents();
            window.grabWindow();
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            total += ms;
            worst = std::max(worst, ms);
            ++count;
        }
    }
    state.counters["frame_ms_mean"] = count ? total / count : 0;
    state.counters["frame_ms_worst"] = worst;
    state.counters["opengl"] = qEnvironmentVariableIsSet("KORVELLA_BENCH_GL") ? 1 : 0;
}
BENCHMARK(WatchStepFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("KORVELLA_BENCH_GL")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QGuiApplication app(argc, argv);
    IconFonts::ensureLoaded();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
