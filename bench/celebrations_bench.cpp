// The celebrations as they animate, each frame the event processing plus one
// rendered frame read back, over 120 frames:
//  - BadgeOverlayFrames: the badge unlock overlay with its 30 particles and
//    its first burst of 100 pieces;
//  - RankUpFrames: the rank-up celebration with its 50 particles;
//  - WelcomeFrames: the welcome celebration with its burst of 150 pieces.
// Offscreen with the software renderer by default; under xvfb-run with
// KORVELLA_BENCH_GL=1 for the OpenGL scene graph:
//   KORVELLA_BENCH_GL=1 xvfb-run -a build/ci/bench/celebrations_bench
// Reports the mean and worst frame time (goal: 16.7 ms, a 60 Hz frame).

#include "core/random_source.h"
#include "features/achievements/widgets/badge_unlock_overlay_model.h"
#include "features/achievements/widgets/gamification_welcome_celebration_model.h"
#include "features/achievements/widgets/rank_up_celebration_model.h"
#include "shell/startup/korvella_app.h"
#include "ui/confetti/confetti_launcher.h"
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

struct Stage {
    Stage() {
        prepareEngine(engine);
        window.resize(390, 844);
        window.setColor(Qt::black);
        window.show();
        launcher = std::make_unique<ItemConfettiLauncher>(engine, [this] { return window.contentItem(); });
    }
    CelebrationServices services() {
        return CelebrationServices{.routes = nullptr,
                                   .confetti = launcher.get(),
                                   .haptics = nullptr,
                                   .analytics = nullptr,
                                   .random = &random,
                                   .clock = nullptr,
                                   .scheduler = nullptr};
    }
    void show(const QUrl &page, QObject *model) {
        QQmlComponent component(&engine, page);
        root.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(model)}})));
        if (!root) throw std::runtime_error(component.errorString().toStdString());
        root->setParentItem(window.contentItem());
        root->setSize(window.size());
        root->setZ(-1);  // under the confetti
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
    SeededRandom random{7};
    std::unique_ptr<ItemConfettiLauncher> launcher;
    std::unique_ptr<QQuickItem> root;
};

Stage *theStage = nullptr;

void measure(benchmark::State &state) {
    double total = 0, worst = 0;
    int frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < 120; ++i) {
            QElapsedTimer timer;
            timer.start();
            theStage->frame();
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            total += ms;
            worst = std::max(worst, ms);
            ++frames;
        }
    }
    state.counters["frame_ms_mean"] = frames ? total / frames : 0;
    state.counters["frame_ms_worst"] = worst;
    state.counters["opengl"] = qEnvironmentVariableIsSet("KORVELLA_BENCH_GL") ? 1 : 0;
}

void BM_BadgeOverlayFrames(benchmark::State &state) {
    NewlyUnlockedBadge badge{.id = QStringLiteral("first_workout"),
                             .name = QStringLiteral("First Step"),
                             .description = QStringLiteral("Completed your first workout"),
                             .imagePath = QStringLiteral("assets/achievements/badges/first_step.webp"),
                             .color = 0xFF4CAF50,
                             .xpReward = 50};
    BadgeUnlockOverlayModel model(theStage->services(), {badge}, [] {});
    model.start();
    theStage->show(BadgeUnlockOverlayModel::pageUrl(), &model);
    theStage->settle(700);  // the first burst is out
    measure(state);
    model.dispose();
    theStage->root.reset();
}

void BM_RankUpFrames(benchmark::State &state) {
    RankUpCelebrationModel model(theStage->services(), UserRank::grinder, UserRank::warrior, [] {});
    model.start();
    theStage->show(RankUpCelebrationModel::entryUrl(), &model);
    theStage->settle(400);  // growing in
    measure(state);
    model.dispose();
    theStage->root.reset();
}

void BM_WelcomeFrames(benchmark::State &state) {
    MigrationResult result{.xpAwarded = 2150,
                           .workoutsRecognized = 31,
                           .newRank = UserRank::veteran,
                           .unlockedBadgeIds = {QStringLiteral("first_workout"), QStringLiteral("streak_3"),
                                                QStringLiteral("xp_1000")},
                           .longestStreak = 6};
    GamificationWelcomeCelebrationModel model(theStage->services(), result, [] {});
    model.start();
    theStage->show(GamificationWelcomeCelebrationModel::pageUrl(), &model);
    theStage->settle(400);  // the burst is out
    measure(state);
    model.dispose();
    theStage->root.reset();
}

}  // namespace

BENCHMARK(BM_BadgeOverlayFrames)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RankUpFrames)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WelcomeFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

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
