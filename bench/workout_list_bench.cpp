// The Workout tab's list drawn offscreen (software renderer, 390 x 844): a
// workout of 30 exercises with 4 working sets each, every card with its
// label and set table.
//
// - RefreshFrame: WorkoutListCubit::refresh with nothing changed (each row
//   is read again in place; no card is rebuilt), plus the frame that draws it.
// - ScrollTopToBottom: the list scrolled from its top to its end in steps of
//   60 px, one rendered frame per step at 60 Hz (the rest of each slot left
//   to the event loop, as between a display's frames); reports the mean and
//   worst frame and the frames over the goal of one frame, 16.7 ms.

#include "log_set_world.h"
#include "domain/workout_plan/workout_plan.h"
#include "shell/startup/korvella_app.h"
#include "features/set_entry/cubit/set_summary_table_model.h"
#include "features/set_entry/cubit/set_summary_tables.h"
#include "features/workout/cubit/workout_list_cubit.h"
#include "support/null_workout_plan_service.h"
#include "ui/icons/icon_fonts.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

using namespace korvella;
using namespace log_set_world;

namespace {

class OnePlanStore : public test::NullWorkoutPlanService {
public:
    std::shared_ptr<WorkoutPlan> workoutPlan() const override { return plan; }
    std::shared_ptr<WorkoutPlan> plan;
};

QQuickItem *findIn(QQuickItem *item, const QString &name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findIn(child, name)) return found;
    return nullptr;
}

struct ListPage {
    ListPage() {
        History &h = history();
        plan = WorkoutPlan::create(&h.catalogue, &h.user, Json(), QStringLiteral("bench-plan"));
        plan->planType = WorkoutPlanType::dynamic;
        plan->dynamicWorkout = workoutOf(Shape{"30x4", 30, 4, 0}, h);
        store.plan = plan;
        WorkoutListCubit::Sources sources{.store = store};
        sources.parts.setTable = [this](std::shared_ptr<WorkoutExercise> e, std::shared_ptr<WorkoutSuperSet> s,
                                        WorkoutViewMode mode, QObject *owner) -> QObject * {
            return tables.make(std::move(e), std::move(s), mode, owner);
        };
        sources.parts.setTableView = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/set_entry/view/SetSummaryTable.qml"));
        sources.parts.refreshSetTable = [](QObject *table) {
            if (auto *model = qobject_cast<SetSummaryTableModel *>(table)) model->rebuild();
        };
        list = std::make_unique<WorkoutListCubit>(WorkoutViewMode::inactive, plan->dynamicWorkout, plan, nullptr, false,
                                                  sources);
        prepareEngine(engine);
        // As in the app, whose window hands its engine this controller:
        // items beyond the view are made between frames.
        engine.setIncubationController(window.incubationController());
        QQmlComponent component(
            &engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/workout/view/workout_list/WorkoutListView.qml")));
        root.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("cubit"), QVariant::fromValue(list.get())}})));
        if (!root) throw std::runtime_error(component.errorString().toStdString());
        window.resize(390, 844);
        root->setParentItem(window.contentItem());
        root->setSize(window.size());
        window.show();
        for (int i = 0; i < 10; ++i) frame();
        view = qobject_cast<QQuickItem *>(findIn(window.contentItem(), QStringLiteral("exerciseListView")));
        if (!view) throw std::runtime_error("no list view");
    }
    void frame() {
        QCoreApplication::processEvents();
        window.grabWindow();
    }

    OnePlanStore store;
    SetSummaryTables tables{nullptr, UnitSystem::metric};
    std::shared_ptr<WorkoutPlan> plan;
    std::unique_ptr<WorkoutListCubit> list;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    QQuickItem *view = nullptr;
};

ListPage *thePage = nullptr;

void BM_RefreshFrame(benchmark::State &state) {
    ListPage &page = *thePage;
    for (auto _ : state) {
        page.list->refresh();
        page.frame();
    }
    state.counters["rows"] = double(page.list->items()->rowCount());
}

void BM_ScrollTopToBottom(benchmark::State &state) {
    ListPage &page = *thePage;
    double total = 0, worst = 0;
    int frames = 0, over = 0;
    for (auto _ : state) {
        state.PauseTiming();
        page.view->setProperty("contentY", page.view->property("originY"));
        page.frame();
        state.ResumeTiming();
        for (;;) {
            const double y = page.view->property("contentY").toDouble();
            const double end = page.view->property("originY").toDouble() + page.view->property("contentHeight").toDouble() -
                               page.view->height();
            if (y >= end - 0.5) break;
            QElapsedTimer timer;
            timer.start();
            page.view->setProperty("contentY", std::min(end, y + 60));
            page.frame();
            const double ms = timer.nsecsElapsed() / 1e6;
            // The rest of the frame's slot at 60 Hz is idle, as between a
            // display's frames: the event loop runs (and makes items ahead).
            state.PauseTiming();
            while (timer.nsecsElapsed() < 1000000000LL / 60) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            state.ResumeTiming();
            total += ms;
            worst = std::max(worst, ms);
            if (ms > 1000.0 / 60) ++over;
            ++frames;
        }
    }
    state.counters["frames"] = frames / double(state.iterations());
    state.counters["frame_ms_mean"] = frames ? total / frames : 0;
    state.counters["frame_ms_worst"] = worst;
    state.counters["frames_over_16.7ms"] = over / double(state.iterations());
}

}  // namespace

BENCHMARK(BM_RefreshFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollTopToBottom)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("korvella.*.debug=false"));
    IconFonts::ensureLoaded();
    benchmark::Initialize(&argc, argv);
    {
        ListPage page;
        thePage = &page;
        benchmark::RunSpecifiedBenchmarks();
        thePage = nullptr;
    }
    theHistory.reset();
    benchmark::Shutdown();
    return 0;
}
