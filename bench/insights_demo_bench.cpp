// The insights demo's carousel during its automatic page changes, its cards
// frosted over a busy app page that the coach's blur covers, over 300 frames.
// Under xvfb-run for the OpenGL scene graph (the blurs need it); only the
// frames drawn while a turn runs are counted:
//   xvfb-run -a build/ci/bench/insights_demo_bench
// A frame's time is what the scene graph spends making it, from the start
// of its sync to its swap (where a software renderer does the drawing), on
// whichever thread renders: the window's own frames, as a person sees them.
// Reports the mean and the 95th percentile (goal: the 95th percentile within
// 16.7 ms, a 60 Hz frame), and the same for a frame grabbed back into an
// image (the GUI thread's events plus a whole frame rendered again and read
// back), which a screenshot pays and a person does not.

#include "core/clock.h"
#include "features/assistant/view/feed/input/custom/demo_insights_model.h"
#include "shell/startup/korvella_app.h"
#include "ui/icons/icon_fonts.h"

#include <benchmark/benchmark.h>

#include <QColor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

using namespace korvella;

namespace {

const QByteArray kHost = R"(
import QtQuick
import Korvella
Rectangle {
    id: host
    color: "#12132A"
    required property DemoInsightsModel screenModel
    readonly property Item blurSource: app
    Item {
        id: app
        anchors.fill: parent
        Repeater {
            model: 12
            Rectangle {
                required property int index
                x: (index % 3) * host.width / 3 + 10
                y: Math.floor(index / 3) * 200 + 20
                width: host.width / 3 - 20
                height: 170
                radius: 16
                color: Qt.hsla(index / 12, 0.7, 0.5, 1)
            }
        }
    }
    BlurOverlay { anchors.fill: parent; source: app; sigma: 10 }
    DemoInsights {
        y: 160 * ScreenScale.heightFactor
        width: host.width
        model: host.screenModel
    }
}
)";

void BM_InsightsCarouselTurnFrames(benchmark::State &state) {
    QQmlEngine engine;
    prepareEngine(engine);
    QQuickWindow window;
    window.resize(390, 844);
    window.setColor(QColor(0x12, 0x13, 0x2A));
    window.show();
    QtFrameScheduler frames;
    DemoInsightsModel model({.clock = &appClock(), .scheduler = &appScheduler(), .frames = &frames});
    QQmlComponent component(&engine);
    component.setData(kHost, QUrl(QStringLiteral("qrc:/bench/insights_host.qml")));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{QStringLiteral("screenModel"), QVariant::fromValue(&model)}})));
    if (!root) throw std::runtime_error(component.errorString().toStdString());
    root->setParentItem(window.contentItem());
    root->setSize(window.size());
    QElapsedTimer wait;
    wait.start();
    while (!model.programmatic() && wait.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!model.programmatic()) throw std::runtime_error("the carousel never started a turn");

    // The window's own frames, timed where they are made.
    std::atomic<bool> turning{false};
    std::mutex lock;
    std::vector<double> frameTimes;
    QElapsedTimer made;
    QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &window, [&] { made.start(); }, Qt::DirectConnection);
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        if (!turning.load() || !made.isValid()) return;
        const std::lock_guard<std::mutex> guard(lock);
        frameTimes.push_back(double(made.nsecsElapsed()) / 1e6);
    }, Qt::DirectConnection);
    const auto counted = [&] {
        const std::lock_guard<std::mutex> guard(lock);
        return frameTimes.size();
    };
    // Grabbed frames: the events and one frame rendered and read back.
    std::vector<double> grabTimes;
    int turns = 0;
    bool wasTurning = false;
    for (auto _ : state) {
        QElapsedTimer limit;
        limit.start();
        while (counted() < 300 && limit.elapsed() < 120000) {
            const bool now = model.programmatic();
            if (now && !wasTurning) ++turns;
            wasTurning = now;
            turning.store(now);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        turning.store(false);
        limit.restart();
        while (grabTimes.size() < 100 && limit.elapsed() < 120000) {
            const bool now = model.programmatic();
            QElapsedTimer timer;
            timer.start();
            QCoreApplication::processEvents();
            window.grabWindow();
            if (now) grabTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    const auto figures = [](std::vector<double> times) {
        std::sort(times.begin(), times.end());
        double total = 0;
        for (double t : times) total += t;
        const double mean = times.empty() ? 0 : total / double(times.size());
        const double p95 = times.empty() ? 0 : times[std::size_t(0.95 * double(times.size() - 1))];
        return std::pair{mean, p95};
    };
    std::vector<double> frames300;
    {
        const std::lock_guard<std::mutex> guard(lock);
        frames300.assign(frameTimes.begin(), frameTimes.begin() + std::min<std::size_t>(300, frameTimes.size()));
    }
    const auto [mean, p95] = figures(frames300);
    const auto [grabMean, grabP95] = figures(grabTimes);
    state.counters["frame_ms_mean"] = mean;
    state.counters["frame_ms_p95"] = p95;
    state.counters["frames"] = double(frames300.size());
    state.counters["grabbed_ms_mean"] = grabMean;
    state.counters["grabbed_ms_p95"] = grabP95;
    state.counters["page_at_end"] = model.currentPage();
    state.counters["turns"] = turns;
    state.counters["opengl"] = window.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL ? 1 : 0;
    QObject::disconnect(&window, nullptr, &window, nullptr);
    root.reset();
}

}  // namespace

BENCHMARK(BM_InsightsCarouselTurnFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    IconFonts::ensureLoaded();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
