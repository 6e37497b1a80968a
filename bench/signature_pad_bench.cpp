// The lifter's pact's signature pad while a finger draws: a synthetic 60 Hz
// stroke (two pointer moves per frame, as a 120 Hz touch screen reports
// them) keeps the pad at its 200 sparks with their glow and the sweeping
// highlight over strokes and sparks. Each frame is the event processing plus
// one rendered frame read back, over 300 frames: the mean and the 95th
// percentile (goal: 16.7 ms, a 60 Hz frame). SparkUpdate times one frame of
// the 200 sparks' movement alone.
// Offscreen with the software renderer by default; under xvfb-run with
// KORVELLA_BENCH_GL=1 for the OpenGL scene graph:
//   KORVELLA_BENCH_GL=1 xvfb-run -a build/ci/bench/signature_pad_bench

#include "core/clock.h"
#include "core/random_source.h"
#include "features/assistant/view/feed/input/custom/lifters_pact_model.h"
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
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace korvella;

namespace {

const QUrl kPact(QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/feed/input/custom/LiftersPactView.qml"));

struct Stage {
    Stage() {
        prepareEngine(engine);
        window.resize(390, 844);
        window.setColor(Qt::black);
        window.show();
    }
    void frame() {
        QCoreApplication::processEvents();
        window.grabWindow();
    }
    void settle(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) frame();
    }
    QQmlEngine engine;
    QQuickWindow window;
};

Stage *theStage = nullptr;

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t i = std::min(values.size() - 1, std::size_t(std::ceil(p * double(values.size())) - 1));
    return values[i];
}

void BM_PadFramesWhileDrawing(benchmark::State &state) {
    QtFrameScheduler frames;
    SeededRandom random(11);
    LiftersPactModel model({.sparks = {.clock = &appClock(), .scheduler = &appScheduler(), .frames = &frames,
                                       .random = &random}});
    QQmlComponent component(&theStage->engine, kPact);
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&model)}})));
    if (!root) throw std::runtime_error(component.errorString().toStdString());
    root->setParentItem(theStage->window.contentItem());
    root->setWidth(theStage->window.width());
    root->setY(60);
    theStage->settle(2200);  // the blur is gone: the pad is drawn as it stays

    QQuickItem *pad = nullptr;
    for (QQuickItem *i : root->findChildren<QQuickItem *>())
        if (i->objectName() == QLatin1String("signaturePad")) pad = i;
    if (!pad) throw std::runtime_error("no pad");
    SignatureController &controller = *model.controller();
    int step = 0;
    auto point = [&] {
        const double t = step++ / 40.0;
        return QPointF(pad->width() * (0.5 + 0.42 * std::sin(t)), pad->height() * (0.5 + 0.35 * std::sin(2.3 * t)));
    };
    controller.beginStroke(point());
    for (int i = 0; i < 40; ++i) {  // up to 200 sparks
        controller.moveStroke(point());
        controller.moveStroke(point());
        theStage->frame();
    }
    std::vector<double> times;
    int sparksMin = 1000;
    for (auto _ : state) {
        for (int i = 0; i < 300; ++i) {
            QElapsedTimer timer;
            timer.start();
            controller.moveStroke(point());
            controller.moveStroke(point());
            theStage->frame();
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
            sparksMin = std::min(sparksMin, model.pad()->sparkCount());
        }
    }
    controller.endStroke();
    double total = 0;
    for (double t : times) total += t;
    state.counters["frame_ms_mean"] = times.empty() ? 0 : total / double(times.size());
    state.counters["frame_ms_p95"] = percentile(times, 0.95);
    state.counters["sparks_min"] = sparksMin;
    state.counters["opengl"] = qEnvironmentVariableIsSet("KORVELLA_BENCH_GL") ? 1 : 0;
    root.reset();
}

// Frames of the sparks alone: 200 sparks moved and aged, with the two moves
// a frame whose six new sparks keep them at 200.
void BM_SparkUpdate(benchmark::State &state) {
    QtFrameScheduler frames;
    SeededRandom random(5);
    SignatureController controller;
    MagicalSignaturePainter pad(controller, nullptr,
                                {.clock = &appClock(), .scheduler = &appScheduler(), .frames = &frames, .random = &random});
    controller.beginStroke(QPointF(10, 10));
    for (int i = 0; i < 67; ++i) controller.moveStroke(QPointF(10 + i, 10));
    for (auto _ : state) {
        pad.updateParticles();
        controller.moveStroke(QPointF(40, 40));
        controller.moveStroke(QPointF(41, 40));
        benchmark::DoNotOptimize(pad.sparkCount());
    }
    state.counters["sparks"] = pad.sparkCount();
}

}  // namespace

BENCHMARK(BM_PadFramesWhileDrawing)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SparkUpdate)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("KORVELLA_BENCH_GL")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QGuiApplication app(argc, argv);
    IconFonts::ensureLoaded();
    Stage stage;
    theStage = &stage;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theStage = nullptr;
    return 0;
}
