// The insights demo's carousel during its automatic page changes, its cards
// frosted over a busy app page that the coach's blur covers, each frame the
// event processing plus one rendered frame read back, over 300 frames. Under
// xvfb-run for the OpenGL scene graph (the blurs need it); only the frames
// drawn while a turn runs are counted:
//   xvfb-run -a build/ci/bench/insights_demo_bench
// Reports the mean and the 95th percentile of the frame time (goal: the 95th
// percentile within 16.7 ms, a 60 Hz frame).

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
#include <memory>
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
    auto frame = [&] {
        QCoreApplication::processEvents();
        window.grabWindow();
    };
    QElapsedTimer wait;
    wait.start();
    while (!model.programmatic() && wait.elapsed() < 5000) frame();
    if (!model.programmatic()) throw std::runtime_error("the carousel never started a turn");
    // Only the frames drawn while a turn runs count: 300 of them, over as
    // many turns as that takes (each turn is 800 ms of every 1.2 s).
    std::vector<double> times;
    int turns = 0;
    bool wasTurning = false;
    for (auto _ : state) {
        QElapsedTimer limit;
        limit.start();
        while (times.size() < 300 && limit.elapsed() < 120000) {
            const bool turning = model.programmatic();
            if (turning && !wasTurning) ++turns;
            wasTurning = turning;
            QElapsedTimer timer;
            timer.start();
            frame();
            if (turning) times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    const int page = model.currentPage();
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (double t : times) total += t;
    state.counters["frame_ms_mean"] = times.empty() ? 0 : total / double(times.size());
    state.counters["frame_ms_p95"] = sorted.empty() ? 0 : sorted[std::size_t(0.95 * double(sorted.size() - 1))];
    state.counters["page_at_end"] = page;
    state.counters["frames"] = double(times.size());
    state.counters["turns"] = turns;
    state.counters["opengl"] = window.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL ? 1 : 0;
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
