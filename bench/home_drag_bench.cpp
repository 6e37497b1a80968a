// The home page while the user drags: the carousel swiped by a scripted
// mouse drag, then the tab bar, then the carousel across the achievements
// card (its shimmer and blurs running), each over 120 frames on an offscreen
// window, or with KORVELLA_BENCH_GL=1 on the OpenGL scene graph:
//   KORVELLA_BENCH_GL=1 xvfb-run -a build/ci/bench/home_drag_bench
// Reports the frame time (mean and worst: input delivery plus a rendered
// frame) and how many change notifications the home state holder sent per
// frame; a drag should move its position only. The Filled runs show the
// workout card with a plan's workout and the insights card with its chart
// over a seeded history of 100 sessions; their frame times should stay
// within a frame of the empty frames'.

#include "analysis_world.h"

#include "domain/user/korvella_user.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "features/home/cubit/cards/insights_card_model.h"
#include "features/home/cubit/cards/workout_card_model.h"
#include "features/insights/view/chart_card_source.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "shell/startup/korvella_app.h"
#include "features/home/cards_fixture.h"
#include "features/home/cubit/cards/achievements_card_model.h"
#include "features/home/cubit/home_cubit.h"
#include "features/home/cubit/home_navigation_protocol.h"
#include "support/null_workout_plan_service.h"
#include "ui/icons/icon_fonts.h"
#include "ui/engine_devices.h"
#include "platform/apple/haptics.h"
#include "platform/device/scripted_photo_picker.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

using namespace korvella;

namespace {

class LoadedPlans : public test::NullWorkoutPlanService {
public:
    LoadedPlans() { workoutPlansLoadedLocally_ = true; }
    std::shared_ptr<WorkoutPlan> workoutPlan() const override { return plan; }
    std::shared_ptr<WorkoutPlan> plan;
};

class StillNavigation : public HomeNavigationProtocol {
public:
    QMetaObject::Connection listen(QObject *, std::function<void(const HomeNavigationReport &)>) override { return {}; }
    bool hasPage(const QString &) const override { return false; }
    void push(const QString &) override {}
};

QQuickItem *findIn(QQuickItem *item, const QString &name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findIn(child, name)) return found;
    return nullptr;
}

struct Page {
    explicit Page(bool filled) {
        users.localLoaded = true;
        users.user = KorvellaUser::create();
        if (filled) {
            auto plan = WorkoutPlan::create(nullptr, nullptr);
            plan->planType = WorkoutPlanType::dynamic;
            plan->dynamicWorkout = Workout::create(nullptr, nullptr);
            plan->dynamicWorkout->name = QStringLiteral("Push Day");
            plans.plan = plan;
        }
        cubit = std::make_unique<HomeCubit>(0, navigation, users, plans, nullptr, HomeCubitOptions{.haptics = &haptics});
        gamification.setXp(1260);
        achievements = std::make_unique<AchievementsCardModel>(&gamification, cubit.get());
        prepareEngine(engine);
        EngineDevices::install(engine, haptics, photos);
        QVariantMap properties{{QStringLiteral("cubit"), QVariant::fromValue(cubit.get())},
                               {QStringLiteral("achievementsCard"), QVariant::fromValue(achievements.get())}};
        if (filled) {
            bench::World &w = bench::world(100);
            ChartCardSource::Services s;
            s.card.share.haptics = &haptics;
            s.card.charts.dataAnalysis = w.analysis.get();
            s.card.charts.generator = w.generator.get();
            s.card.charts.frames = &frames;
            s.card.charts.currentUser = [&w] { return w.user.user; };
            s.card.appLocale = [] { return QStringLiteral("en_US"); };
            cards = std::make_unique<ChartCardSource>(std::move(s));
            workoutCard = std::make_unique<WorkoutCardHolder>(
                WorkoutCardHolder::Services{.plans = plans, .navigation = &navigation, .home = cubit.get()});
            insightsCard = std::make_unique<InsightsCardHolder>(InsightsCardHolder::Services{
                .dataAnalysis = w.analysis.get(), .chartCards = cards.get(), .home = cubit.get()});
            properties.insert(QStringLiteral("workoutCard"), QVariant::fromValue(workoutCard.get()));
            properties.insert(QStringLiteral("insightsCard"), QVariant::fromValue(insightsCard.get()));
        }
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/home/view/HomePage.qml")));
        root.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties)));
        if (!root) throw std::runtime_error(component.errorString().toStdString());
        window.resize(390, 844);
        root->setParentItem(window.contentItem());
        root->setSize(window.size());
        window.show();
        for (int i = 0; i < 120; ++i) frame();  // the entrance
    }
    // Both drags start on the first page, once the bar's settle window and
    // the carousel's scroll have ended.
    void backToTheFirstPage() { backToPage(0); }
    void backToPage(int index) {
        spin(500);
        cubit->selectTab(index);
        spin(700);
    }
    void spin(int ms) {
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < ms) frame();
    }
    void frame() {
        QCoreApplication::processEvents();
        window.grabWindow();
    }
    void mouse(QEvent::Type type, QPointF at) {
        // A frame's worth of time between events, as a finger moves.
        const QPoint point = at.toPoint();
        if (type == QEvent::MouseButtonPress) QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, point, 16);
        else if (type == QEvent::MouseButtonRelease) QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, point, 16);
        else QTest::mouseMove(&window, point, 16);
    }

    ~Page() {
        root.reset();
        if (workoutCard) workoutCard->close();
        if (insightsCard) insightsCard->close();
    }

    RecordingHaptics haptics;
    ScriptedPhotoPicker photos;
    test::FakeUserService users;
    LoadedPlans plans;
    QtFrameScheduler frames;
    std::unique_ptr<ChartCardSource> cards;
    StillNavigation navigation;
    std::unique_ptr<HomeCubit> cubit;
    std::unique_ptr<WorkoutCardHolder> workoutCard;
    std::unique_ptr<InsightsCardHolder> insightsCard;
    test::cards_fixture::Gamification gamification;
    std::unique_ptr<AchievementsCardModel> achievements;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

// Drags from `from` to `to` over 120 frames: the state's timing counters.
void drag(benchmark::State &state, Page &page, QPointF from, QPointF to, int startPage = 0) {
    int notifications = 0;
    int counted = 0;
    const auto count = [&] { ++notifications; };
    std::vector<QMetaObject::Connection> connections;
    for (auto signal : {&HomeCubit::userGreetingChanged, &HomeCubit::userFirstNameChanged, &HomeCubit::sectionOpenChanged,
                        &HomeCubit::transitioningChanged, &HomeCubit::hasCurrentWorkoutPlanChanged,
                        &HomeCubit::currentPageChanged, &HomeCubit::carouselAnimatingChanged})
        connections.push_back(QObject::connect(page.cubit.get(), signal, count));
    double total = 0, worst = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        page.backToPage(startPage);
        notifications = 0;
        state.ResumeTiming();
        page.mouse(QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 120; ++i) {
            QElapsedTimer timer;
            timer.start();
            page.mouse(QEvent::MouseMove, from + (to - from) * (i / 120.0));
            page.frame();
            const double ms = timer.nsecsElapsed() / 1e6;
            total += ms;
            worst = std::max(worst, ms);
            ++frames;
        }
        page.mouse(QEvent::MouseButtonRelease, to);
        counted += notifications;
    }
    for (const auto &c : connections) QObject::disconnect(c);
    state.counters["frame_ms_mean"] = frames ? total / frames : 0;
    state.counters["frame_ms_worst"] = worst;
    state.counters["notifications_per_frame"] = frames ? double(counted) / frames : 0;
    state.counters["opengl"] = qEnvironmentVariableIsSet("KORVELLA_BENCH_GL") ? 1 : 0;
}

Page *thePage = nullptr;
Page *theFilledPage = nullptr;

void carouselDrag(benchmark::State &state, Page &page) { drag(state, page, QPointF(330, 400), QPointF(60, 400)); }
void BM_CarouselDrag(benchmark::State &state) { carouselDrag(state, *thePage); }
void BM_CarouselDragFilled(benchmark::State &state) { carouselDrag(state, *theFilledPage); }

void tabBarDrag(benchmark::State &state, Page &page) {
    QQuickItem *first = findIn(page.window.contentItem(), QStringLiteral("tabBarIcon_0"));
    QQuickItem *last = findIn(page.window.contentItem(), QStringLiteral("tabBarIcon_4"));
    if (!first || !last) {
        state.SkipWithError("no tab bar");
        return;
    }
    const QPointF from = first->mapToScene(QPointF(first->width() / 2, first->height() / 2));
    const QPointF to = last->mapToScene(QPointF(last->width() / 2, last->height() / 2));
    drag(state, page, from, to);
}
void BM_TabBarDrag(benchmark::State &state) { tabBarDrag(state, *thePage); }
void BM_TabBarDragFilled(benchmark::State &state) { tabBarDrag(state, *theFilledPage); }

// From the achievements card towards the body card, the shimmer running.
void BM_AchievementsCardDrag(benchmark::State &state) {
    drag(state, *thePage, QPointF(330, 400), QPointF(60, 400), 2);
}

}  // namespace

BENCHMARK(BM_CarouselDrag)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TabBarDrag)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CarouselDragFilled)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TabBarDragFilled)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AchievementsCardDrag)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("KORVELLA_BENCH_GL")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QGuiApplication app(argc, argv);
    IconFonts::ensureLoaded();
    Page page(false);
    Page filled(true);
    thePage = &page;
    theFilledPage = &filled;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    thePage = nullptr;
    theFilledPage = nullptr;
    return 0;
}
