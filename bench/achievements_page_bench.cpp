// The achievements page over the app's registry on a temporary folder, with
// a local user, 200 sessions and XP in the record, in a 390-wide window:
//
// - FirstFrame: what a tap on home's achievements card costs before the
//   page shows: its holder and model made, the page's QML built and its
//   first frame rendered. Goal: 100 ms.
// - Frames: 120 frames of the page as it opens on a 390 x 844 phone: the
//   hero's shine and the rank card with the emblem's shimmer over its frost
//   (the other two cards lie below the screen, and the scene graph draws
//   only what is on it), each the event processing plus one rendered frame
//   read back. Goal: 16.7 ms, a 60 Hz frame.
// Offscreen with the software renderer by default; for the OpenGL scene
// graph, where the frost, glows and masks run:
//   KORVELLA_BENCH_GL=1 xvfb-run -a build/ci/bench/achievements_page_bench

#include "history_seed.h"
#include "core/blocking_wait.h"
#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "features/achievements/cubit/achievements_cubit.h"
#include "features/achievements/view/achievements_page_model.h"
#include "platform/device/shared_prefs.h"
#include "services/gamification/gamification_service.h"
#include "services/user/user_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "shell/startup/korvella_app.h"
#include "support/app_registry.h"
#include "ui/icons/icon_fonts.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>

using namespace korvella;
using namespace std::chrono_literals;

namespace {

const QUrl kPage(QStringLiteral("qrc:/qt/qml/Korvella/features/achievements/view/AchievementsPage.qml"));

struct World {
    World() {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        stores = std::make_unique<test::AppRegistry>(dir.path());
        users = stores->get<UserService>();
        blockingWait(users->createLocalUser(QStringLiteral("Ada")), 60s);
        gamification = stores->get<GamificationService>();
        logs = stores->get<ExerciseLogService>();
        prefs = stores->get<SharedPrefs>();
        QElapsedTimer waited;
        waited.start();
        while (!logs->workoutSessionsLoadedLocally() && waited.elapsed() < 10000) QCoreApplication::processEvents();
        bench::HistoryShape shape;
        shape.sessions = 200;
        shape.logsPerSession = 0;
        shape.daysApart = 2;
        logs->setWorkoutSessions(bench::seedHistory(shape).sessions);
        auto &record = *users->currentUser()->korvella;
        record.totalXp = 18450;
        record.weeklyXp = 640;
        record.currentStreak = 6;
        prepareEngine(engine);
        window.resize(390, 844);
        window.setColor(Qt::black);
        window.show();
    }
    struct Page {
        std::unique_ptr<AchievementsCubit> cubit;
        std::unique_ptr<AchievementsPageModel> model;
        std::unique_ptr<QQuickItem> root;
    };
    // What the page builder and the router's host do for a new page.
    Page open() {
        Page p;
        AchievementsCubit::Services s;
        s.gamification = [this]() -> GamificationServiceProtocol * { return gamification.get(); };
        s.exerciseLogs = [this]() -> ExerciseLogServiceProtocol * { return logs.get(); };
        s.users = users.get();
        p.cubit = std::make_unique<AchievementsCubit>(s);
        p.model = std::make_unique<AchievementsPageModel>(
            *p.cubit, AchievementsPageModel::rankToolsOver(*gamification, *logs, *users, *prefs, appClock()));
        QQmlComponent component(&engine, kPage);
        p.root.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(p.model.get())}})));
        if (!p.root) throw std::runtime_error(component.errorString().toStdString());
        p.root->setParentItem(window.contentItem());
        p.root->setSize(window.size());
        return p;
    }
    void frame() {
        QCoreApplication::processEvents();
        window.grabWindow();
    }

    QTemporaryDir dir;
    std::unique_ptr<test::AppRegistry> stores;
    std::shared_ptr<UserService> users;
    std::shared_ptr<GamificationService> gamification;
    std::shared_ptr<ExerciseLogService> logs;
    std::shared_ptr<SharedPrefs> prefs;
    QQmlEngine engine;
    QQuickWindow window;
};

World *theWorld = nullptr;

void FirstFrame(benchmark::State &state) {
    double total = 0, worst = 0;
    int runs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        World::Page page = theWorld->open();
        theWorld->frame();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        total += ms;
        worst = std::max(worst, ms);
        ++runs;
        state.PauseTiming();
        page.root.reset();
        page.model.reset();
        page.cubit->close();
        page.cubit.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["first_frame_ms_mean"] = runs ? total / runs : 0;
    state.counters["first_frame_ms_worst"] = worst;
    state.counters["opengl"] = qEnvironmentVariableIsSet("KORVELLA_BENCH_GL") ? 1 : 0;
}
BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

void Frames(benchmark::State &state) {
    World::Page page = theWorld->open();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 2000) theWorld->frame();  // the entrances and the bars are done
    double total = 0, worst = 0;
    int frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < 120; ++i) {
            QElapsedTimer timer;
            timer.start();
            theWorld->frame();
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            total += ms;
            worst = std::max(worst, ms);
            ++frames;
        }
    }
    state.counters["frame_ms_mean"] = frames ? total / frames : 0;
    state.counters["frame_ms_worst"] = worst;
    state.counters["opengl"] = qEnvironmentVariableIsSet("KORVELLA_BENCH_GL") ? 1 : 0;
    page.root.reset();
    page.model.reset();
    page.cubit->close();
}
BENCHMARK(Frames)->Unit(benchmark::kMillisecond)->Iterations(1);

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
    World world;
    theWorld = &world;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theWorld = nullptr;
    return 0;
}
