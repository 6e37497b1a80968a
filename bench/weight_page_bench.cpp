// The weight page's holder and cards.
//
// Refresh: the refresh's computation plus both range views, per call, over
// 100, 1,826 (five years of daily weigh-ins) and 10,000 entries; it runs
// synchronously on every notification of the user service (goal: under
// 2 ms at 1,826).
//
// Trend chart, over five years of daily weigh-ins under `all`: the chart
// model's build with its kit geometry (goal: under 4 ms), the hit test of
// one touch move (goal: under 0.1 ms), the weekly changes of the
// rate-of-change chart (reported), and the frame that draws the chart
// (goal: within 16.7 ms; run under xvfb-run).
//
// The weight page itself, over five years of daily weigh-ins (1,826
// entries) on the app's own user service, offscreen: the first frame of the
// page (its model, the section list and the timeline, the view built and
// drawn; reported), the frame after a logged weight (the refresh, the
// section list and the timeline rows, then the drawing; goal: within one
// 16.7 ms frame), and a scroll from the top to the bottom (the worst frame
// reported).
//
// Glass cards: the frame time of a scrolling column of 12 glass cards over
// the body background, with the backdrop blur and without it (the cost of
// the blur). The blur is drawn only with the OpenGL scene graph: run under
// xvfb-run; elsewhere both columns are drawn without it.

#include "core/clock.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "features/body/cubit/weight/body_weight_refresh.h"
#include "features/body/view/weight/rate_of_change_model.h"
#include "features/body/view/weight/weight_chart_model.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "shell/startup/korvella_app.h"
#include "core/blocking_wait.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "features/body/cubit/weight/body_weight_cubit.h"
#include "features/body/view/weight/weight_page_model.h"
#include "navigation/route.h"
#include "navigation/route_actions.h"
#include "platform/device/shared_prefs.h"
#include "services/user/user_service.h"
#include "support/app_registry.h"
#include "services/workout_plan/fake_health_kit.h"

#include <QTemporaryDir>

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

// Five years of daily weigh-ins, the state the refresh makes of them and
// the chart input under `all`.
struct FiveYears {
    FiveYears() {
        setAppClock(&clock);
        auto metrics = UserBodyMetrics::create();
        const int n = 1826;
        for (int i = 0; i < n; ++i) {
            auto entry = TrackedValue::fromValueAndUnit(90 - 10.0 * i / n + 0.4 * std::sin(i), UnitKilograms::instance());
            entry->dateAdded = clock.at.addDays(i - n + 1);
            metrics->weightHistory.push_back(entry);
        }
        metrics->targetWeight = TrackedValue::fromValueAndUnit(72, UnitKilograms::instance());
        state = computeBodyWeightState({.metrics = metrics, .keptRange = WeightTimeRange::all, .now = clock.now(),
                                        .locale = "en_US"})
                    .state;
        input = {.history = filterWeightHistory(state.history.entries(), WeightTimeRange::all, clock.now()),
                 .trend = filterTrendPoints(state.trendData, WeightTimeRange::all, clock.now()),
                 .targetWeight = state.goalEntry,
                 .direction = WeightTrendDirection::towardGoal,
                 .weeklyChange = state.trendWeeklyRate};
        setAppClock(nullptr);
    }
    FixedClock clock;
    BodyWeightState state;
    WeightChartInput input;
};

void BM_WeightChartBuild(benchmark::State &state) {
    FiveYears data;
    RecordingHaptics haptics;
    WeightChartModel model(haptics, Translations());
    model.chart()->setWidth(340);
    model.chart()->setHeight(176);
    for (auto _ : state) {
        model.setInput(data.input);
        benchmark::DoNotOptimize(model.chart()->geometry().series.size());
    }
    state.counters["points"] = double(model.data().readings.size() + model.data().trend.size());
}
BENCHMARK(BM_WeightChartBuild)->Unit(benchmark::kMillisecond);

void BM_WeightChartTouchMove(benchmark::State &state) {
    FiveYears data;
    RecordingHaptics haptics;
    WeightChartModel model(haptics, Translations());
    model.chart()->setWidth(340);
    model.chart()->setHeight(176);
    model.setInput(data.input);
    double x = 30;
    for (auto _ : state) {
        x = x >= 330 ? 30 : x + 0.7;
        benchmark::DoNotOptimize(model.chart()->touch(x, 80));
        benchmark::DoNotOptimize(model.chart()->tooltipText());
    }
}
BENCHMARK(BM_WeightChartTouchMove)->Unit(benchmark::kMicrosecond);

void BM_WeeklyChanges(benchmark::State &state) {
    FiveYears data;
    for (auto _ : state) benchmark::DoNotOptimize(computeWeeklyChanges(data.input.trend).size());
}
BENCHMARK(BM_WeeklyChanges)->Unit(benchmark::kMillisecond);

const char *kChart = R"(
import QtQuick
import Korvella
Rectangle {
    width: 390; height: 240
    color: "#14143A"
    required property WeightChartModel chartModel
    WeightChart { x: 16; y: 20; width: 358; height: 200; model: chartModel }
}
)";

void BM_WeightChartFrame(benchmark::State &state) {
    FiveYears data;
    RecordingHaptics haptics;
    WeightChartModel model(haptics, Translations());
    model.setInput(data.input);
    QQmlEngine engine;
    prepareEngine(engine);
    QQmlComponent component(&engine);
    component.setData(kChart, QUrl(QStringLiteral("file:///bench/WeightChartFrame.qml")));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{QStringLiteral("chartModel"), QVariant::fromValue(&model)}})));
    if (!root) throw std::runtime_error(component.errorString().toStdString());
    QQuickWindow window;
    window.resize(390, 240);
    root->setParentItem(window.contentItem());
    window.show();
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        window.grabWindow();
    }
    double total = 0, worst = 0;
    int frames = 0;
    bool flip = false;
    for (auto _ : state) {
        // A new range each frame: the geometry and every path redrawn.
        WeightChartInput in = data.input;
        if ((flip = !flip)) in.weeklyChange = -0.3;
        model.setInput(in);
        model.chart()->setProgress(1);
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::processEvents();
        window.grabWindow();
        const double ms = timer.nsecsElapsed() / 1e6;
        total += ms;
        worst = std::max(worst, ms);
        ++frames;
    }
    state.counters["frame_ms_mean"] = frames ? total / frames : 0;
    state.counters["frame_ms_worst"] = worst;
    state.counters["opengl"] = window.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
}
BENCHMARK(BM_WeightChartFrame)->Unit(benchmark::kMillisecond)->Iterations(30);

// The weight page on the app's registry over a temporary folder, with a
// local user holding five years of daily weigh-ins, in an offscreen window.
struct WeightPageBench {
    WeightPageBench() : registry(dir.path()) {
        setAppClock(&clock);
        users = registry.locator.get<UserService>();
        blockingWait(users->createLocalUser(QStringLiteral("Ada")), std::chrono::seconds(60));
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        auto &m = *users->currentUser()->bodyMetrics;
        m.weightHistory.clear();
        const int n = 1826;
        for (int i = 0; i < n; ++i) {
            auto entry = TrackedValue::fromValueAndUnit(90 - 10.0 * i / n + 0.4 * std::sin(i), UnitKilograms::instance());
            entry->dateAdded = clock.at.addDays(i - n + 1);
            m.weightHistory.push_back(entry);
        }
        m.weight = m.weightHistory.back();
        m.targetWeight = TrackedValue::fromValueAndUnit(72, UnitKilograms::instance());
        prepareEngine(engine);
    }
    ~WeightPageBench() {
        close();
        setAppClock(nullptr);
    }
    // Builds the page and draws its first frame; the milliseconds it took.
    double open() {
        QElapsedTimer timer;
        timer.start();
        cubit = std::make_unique<BodyWeightCubit>(
            BodyWeightServices{.users = *users, .health = health, .prefs = prefs, .haptics = haptics, .clock = clock});
        model = std::make_unique<WeightPageModel>(
            *cubit, WeightPageModel::Services{.users = *users, .haptics = haptics, .clock = clock,
                                              .texts = Translations(), .actions = router::noRouteActions(),
                                              .pages = pages});
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/body/view/weight/BodyWeightPage.qml")));
        root.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(model.get())}})));
        if (!root) throw std::runtime_error(component.errorString().toStdString());
        window = std::make_unique<QQuickWindow>();
        window->resize(390, 844);
        root->setParentItem(window->contentItem());
        root->setSize(QSizeF(390, 844));
        window->show();
        frame();
        return timer.nsecsElapsed() / 1e6;
    }
    void close() {
        root.reset();
        window.reset();
        model.reset();
        if (cubit) cubit->close();
        cubit.reset();
    }
    void frame() {
        QCoreApplication::processEvents();
        window->grabWindow();
    }
    FixedClock clock;
    QTemporaryDir dir;
    test::AppRegistry registry;
    std::shared_ptr<UserService> users;
    test::FakeHealthKit health;
    SharedPrefs prefs;
    RecordingHaptics haptics;
    router::PageRegistry pages;
    QQmlEngine engine;
    std::unique_ptr<BodyWeightCubit> cubit;
    std::unique_ptr<WeightPageModel> model;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> root;
};

void BM_WeightPageFirstFrame(benchmark::State &state) {
    WeightPageBench page;
    double total = 0, worst = 0;
    int frames = 0;
    for (auto _ : state) {
        const double ms = page.open();
        state.PauseTiming();
        page.close();
        state.ResumeTiming();
        total += ms;
        worst = std::max(worst, ms);
        ++frames;
    }
    state.counters["first_frame_ms_mean"] = frames ? total / frames : 0;
    state.counters["first_frame_ms_worst"] = worst;
}
BENCHMARK(BM_WeightPageFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WeightPageLoggedWeightFrame(benchmark::State &state) {
    WeightPageBench page;
    page.open();
    for (int i = 0; i < 20; ++i) page.frame();
    double total = 0, worst = 0;
    int frames = 0;
    int k = 0;
    for (auto _ : state) {
        page.clock.at = page.clock.at.addSecs(60);
        QElapsedTimer timer;
        timer.start();
        page.users->setUserWeight(Measurement(80 + 0.1 * (k++ % 7), UnitKilograms::instance()), page.clock.at);
        page.frame();
        const double ms = timer.nsecsElapsed() / 1e6;
        total += ms;
        worst = std::max(worst, ms);
        ++frames;
    }
    state.counters["frame_ms_mean"] = frames ? total / frames : 0;
    state.counters["frame_ms_worst"] = worst;
}
BENCHMARK(BM_WeightPageLoggedWeightFrame)->Unit(benchmark::kMillisecond)->Iterations(30);

// The same frame without the user service's save: an entry appended in
// place and the listeners told, so the page's own share shows.
void BM_WeightPageRefreshFrameWithoutSave(benchmark::State &state) {
    WeightPageBench page;
    page.open();
    for (int i = 0; i < 20; ++i) page.frame();
    double total = 0, worst = 0;
    int frames = 0;
    for (auto _ : state) {
        page.clock.at = page.clock.at.addSecs(60);
        auto entry = TrackedValue::fromValueAndUnit(80 + 0.1 * (frames % 7), UnitKilograms::instance());
        entry->dateAdded = page.clock.at;
        QElapsedTimer timer;
        timer.start();
        page.users->currentUser()->bodyMetrics->weightHistory.push_back(entry);
        page.users->notifyListeners();
        page.frame();
        const double ms = timer.nsecsElapsed() / 1e6;
        total += ms;
        worst = std::max(worst, ms);
        ++frames;
    }
    state.counters["frame_ms_mean"] = frames ? total / frames : 0;
    state.counters["frame_ms_worst"] = worst;
}
BENCHMARK(BM_WeightPageRefreshFrameWithoutSave)->Unit(benchmark::kMillisecond)->Iterations(30);

// The page model's rebuild alone (the section list, every section's
// inputs and the timeline rows) over the same state.
void BM_WeightPageModelRebuild(benchmark::State &state) {
    WeightPageBench page;
    page.open();
    for (auto _ : state) page.model->rebuild();
}
BENCHMARK(BM_WeightPageModelRebuild)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_WeightPageScroll(benchmark::State &state) {
    WeightPageBench page;
    page.open();
    for (int i = 0; i < 20; ++i) page.frame();
    QQuickItem *list = nullptr;
    for (QQuickItem *i : page.root->childItems())
        if (i->objectName() == QLatin1String("weightSectionList")) list = i;
    if (!list) throw std::runtime_error("no section list");
    double total = 0, worst = 0;
    int frames = 0;
    for (auto _ : state) {
        list->setProperty("contentY", -list->property("topMargin").toDouble());
        page.frame();
        for (int step = 0; step < 200; ++step) {
            const double bottom = list->property("contentHeight").toDouble() + list->property("bottomMargin").toDouble() -
                                  list->height() + list->property("originY").toDouble();
            const double y = list->property("contentY").toDouble();
            if (y >= bottom) break;
            list->setProperty("contentY", std::min(bottom, y + 40));
            QElapsedTimer timer;
            timer.start();
            page.frame();
            const double ms = timer.nsecsElapsed() / 1e6;
            total += ms;
            worst = std::max(worst, ms);
            ++frames;
        }
    }
    state.counters["frame_ms_mean"] = frames ? total / frames : 0;
    state.counters["frame_ms_worst"] = worst;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_WeightPageScroll)->Unit(benchmark::kMillisecond)->Iterations(2);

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
