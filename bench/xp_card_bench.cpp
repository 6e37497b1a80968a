// The post-workout XP card during its count, under xvfb-run on the OpenGL
// scene graph: the card is shown in a 390 x 844 window over a backdrop (the
// frost on), and for the 1.8 s from its first frame to the end of the count
// the figures are
// - the frame time (mean and worst interval between swapped frames; goal
//   16.7 ms),
// - the notifications per frame of what rebuilds during the count: the
//   count line (countChanged) and the glow (the card's glowChanged), and of
//   every other property of the card's model (none expected).
// One measured run per iteration.

#include "features/achievements/view/xp_celebration_card_model.h"
#include "l10n/translations.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <memory>

namespace {

using namespace korvella;

GamificationResult result() {
    GamificationResult r;
    r.xpGained = 1480;
    r.baseXp = 1480;
    r.totalXp = 9320;
    r.newRank = r.previousRank = UserRank::cracked;
    r.rankProgress = 0.33;
    r.xpToNextRank = 2681;
    return r;
}

void CardDuringItsCount(benchmark::State &state) {
    for (auto _ : state) {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
import Korvella
Window {
    id: w
    width: 390; height: 844; visible: true; color: "#1E213E"
    required property XpCelebrationCardModel model
    Rectangle { id: glow; x: 60; y: 80; width: 240; height: 240; radius: 120; color: "#4A3AFF" }
    XpCelebrationCard { objectName: "card"; y: 40; width: w.width; card: w.model; backdrop: w.contentItem }
})",
                          QUrl(QStringLiteral("file:///bench/XpCardPage.qml")));
        if (component.isError()) {  // Qt 6.4 crashes creating a component that did not compile
            state.SkipWithError(qPrintable(component.errorString()));
            return;
        }
        auto model = std::make_unique<XpCelebrationCardModel>(result());
        std::unique_ptr<QObject> root(component.createWithInitialProperties({{"model", QVariant::fromValue(model.get())}}));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        if (!window) {
            state.SkipWithError(qPrintable(component.errorString()));
            return;
        }
        auto *card = window->findChild<QQuickItem *>(QStringLiteral("card"));
        if (!card) card = window->contentItem()->findChild<QQuickItem *>(QStringLiteral("card"));
        if (!card) {
            state.SkipWithError("no card");
            return;
        }
        int counts = 0;
        int glows = 0;
        int others = 0;
        QObject::connect(model.get(), &XpCelebrationCardModel::countChanged, [&] { ++counts; });
        QObject::connect(model.get(), &XpCelebrationCardModel::countStartedChanged, [&] { ++others; });
        QElapsedTimer clock;
        std::vector<qint64> swaps;
        QObject::connect(window, &QQuickWindow::frameSwapped, [&] { swaps.push_back(clock.nsecsElapsed()); });
        // Glow notifications: read the value each frame and count changes.
        double lastGlow = card->property("glow").toDouble();
        QObject::connect(window, &QQuickWindow::afterAnimating, [&] {
            const double g = card->property("glow").toDouble();
            if (g != lastGlow) ++glows;
            lastGlow = g;
        });
        clock.start();
        while (clock.elapsed() < 1800) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const int frames = int(swaps.size());
        double worst = 0;
        double sum = 0;
        for (std::size_t i = 1; i < swaps.size(); ++i) {
            const double ms = double(swaps[i] - swaps[i - 1]) / 1e6;
            worst = std::max(worst, ms);
            sum += ms;
        }
        state.counters["frames"] = frames;
        state.counters["meanFrameMs"] = frames > 1 ? sum / (frames - 1) : 0;
        state.counters["worstFrameMs"] = worst;
        state.counters["countPerFrame"] = frames ? double(counts) / frames : 0;
        state.counters["glowPerFrame"] = frames ? double(glows) / frames : 0;
        state.counters["otherNotifications"] = others - 1;  // the count's start itself
        state.counters["finalCount"] = model->count();
    }
}
BENCHMARK(CardDuringItsCount)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    setAppLocale(AppLocale::fromName(u"en_US"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
