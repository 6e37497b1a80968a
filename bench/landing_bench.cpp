// The landing page, which animates for as long as it is shown:
//  - WavyCircleTick: the wavy circle's geometry for one tick (ten closed
//    rings of 361 points on a 360-point square), the work each frame of the
//    circle costs before drawing;
//  - LandingFrames: the whole page over 120 frames once its entrance has
//    ended (the circle turning, the texts shown), each frame the event
//    processing plus one rendered frame read back. Offscreen with the
//    software renderer by default; run under xvfb-run with
//    KORVELLA_BENCH_GL=1 for the OpenGL scene graph:
//      KORVELLA_BENCH_GL=1 xvfb-run -a build/ci/bench/landing_bench
// Reports the mean and worst frame time.

#include "shell/startup/korvella_app.h"
#include "features/assistant/cubit/no_coach.h"
#include "features/setup/landing/landing_page_cubit.h"
#include "ui/icons/icon_fonts.h"
#include "ui/wavy_circle_geometry.h"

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

void BM_WavyCircleTick(benchmark::State &state) {
    double t = 0;
    std::size_t points = 0;
    for (auto _ : state) {
        const auto rings = WavyCircleGeometry::rings(t, 360);
        points = 0;
        for (const auto &ring : rings) points += std::size_t(ring.size());
        benchmark::DoNotOptimize(rings.data());
        t += 1.0 / 120;  // one 2 s period at 60 frames a second
        if (t >= 1) t -= 1;
    }
    state.counters["points"] = double(points);
}

struct Page {
    Page() {
        LandingPageCubit::Services services;
        services.coach = std::make_shared<NoCoach>();
        services.openSignIn = []() -> QCoro::Task<QVariant> { co_return QVariant(); };
        cubit = std::make_unique<LandingPageCubit>(std::move(services));
        prepareEngine(engine);
        QQmlComponent component(
            &engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/setup/landing/LandingPage.qml")));
        root.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("cubit"), QVariant::fromValue(cubit.get())}})));
        if (!root) throw std::runtime_error(component.errorString().toStdString());
        window.resize(390, 844);
        root->setParentItem(window.contentItem());
        root->setSize(window.size());
        window.show();
        // The entrance: the circle at 1 s, the texts at 2 s and their fade.
        QElapsedTimer entrance;
        entrance.start();
        while (entrance.elapsed() < 3200) frame();
    }
    void frame() {
        QCoreApplication::processEvents();
        window.grabWindow();
    }

    std::unique_ptr<LandingPageCubit> cubit;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

Page *thePage = nullptr;

void BM_LandingFrames(benchmark::State &state) {
    double total = 0, worst = 0;
    int frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < 120; ++i) {
            QElapsedTimer timer;
            timer.start();
            thePage->frame();
            const double ms = timer.nsecsElapsed() / 1e6;
            total += ms;
            worst = std::max(worst, ms);
            ++frames;
        }
    }
    state.counters["frame_ms_mean"] = frames ? total / frames : 0;
    state.counters["frame_ms_worst"] = worst;
    state.counters["opengl"] = qEnvironmentVariableIsSet("KORVELLA_BENCH_GL") ? 1 : 0;
}

}  // namespace

BENCHMARK(BM_WavyCircleTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LandingFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("KORVELLA_BENCH_GL")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QGuiApplication app(argc, argv);
    IconFonts::ensureLoaded();
    Page page;
    thePage = &page;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    thePage = nullptr;
    return 0;
}
