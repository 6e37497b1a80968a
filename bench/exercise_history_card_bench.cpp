// The set entry page's exercise history card for an exercise with 500 stored
// occurrences (one a day, 5 logged sets each), over the exercise log store.
//
// - Load: a new card holder for the page's exercise: the store's list for
//   the exercise and the row model reset with it, per load.
// - RowModel: what the list asks of its model for every row (the relative
//   time, the notes) plus the set tables and notes previews of one screen of
//   rows (8), per pass.
// - Scroll: the card drawn offscreen, scrolled further per iteration (a
//   whole screen, or 40 px as a finger drags) to the end of the list and
//   back to the top. Reported: the frame time and how many rows the list
//   has built at most (it builds only those in view).

#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "shell/startup/korvella_app.h"
#include "features/set_entry/cubit/exercise_history_card_cubit.h"
#include "features/set_entry/cubit/set_entry_page_cubit.h"
#include "features/set_entry/cubit/set_summary_tables.h"
#include "features/set_entry/cubit/workout_keyboard_cubit.h"
#include "history_seed.h"
#include "support/app_registry.h"
#include "ui/icons/icon_fonts.h"
#include "ui/engine_devices.h"
#include "platform/apple/haptics.h"
#include "platform/device/scripted_photo_picker.h"
#include "services/database/data_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/fake_health_kit.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <stdexcept>

using namespace korvella;

namespace {

constexpr int kOccurrences = 500;

// The store with the seeded occurrences and a set entry page on "bench".
struct World {
    World() {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        stores = std::make_unique<korvella::test::AppRegistry>(dir.path());
        user.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
        user.user->korvella = UserKorvella::create();
        logs = std::make_unique<ExerciseLogService>(*stores->get<DataService>(), catalogue, health, user);
        const auto seeded = bench::seedHistory(
            {.sessions = kOccurrences, .logsPerSession = 1, .setsPerLog = 5, .exercises = 1, .daysApart = 1}, &catalogue);
        logs->setAdvancedExerciseLogs(seeded.logs);

        WorkoutKeyboardCubit::Services k;
        k.unitSystem = [] { return UnitSystem::metric; };
        k.haptics = &haptics;
        keyboard = std::make_unique<WorkoutKeyboardCubit>(std::move(k));
        auto exercise =
            WorkoutExercise::create(&catalogue, Json{{"exercise_id", "bench"}, {"exercise_counter_type", "reps_and_weight"}});
        workout = Workout::create(&catalogue, &user);
        workout->setWorkoutItems({exercise});
        SetEntryPageCubit::Services p;
        p.keyboard = keyboard.get();
        p.haptics = &haptics;
        page = std::make_unique<SetEntryPageCubit>(std::move(p), exercise, nullptr, WorkoutViewMode::active_workout);
    }
    ~World() {
        page->close();
        keyboard->close();
    }

    std::unique_ptr<ExerciseHistoryCardCubit> card() {
        ExerciseHistoryCardCubit::Parts parts;
        parts.tables = &tables;
        parts.openNotes = [](std::shared_ptr<WorkoutExercise>) -> QCoro::Task<void> { co_return; };
        auto made = std::make_unique<ExerciseHistoryCardCubit>(*page, *logs, std::move(parts));
        if (made->entryCount() != kOccurrences) throw std::runtime_error("the card did not list every occurrence");
        return made;
    }

    QTemporaryDir dir;
    RecordingHaptics haptics;
    ScriptedPhotoPicker photos;
    std::unique_ptr<korvella::test::AppRegistry> stores;
    test::FakeExerciseService catalogue;
    test::FakeHealthKit health;
    test::FakeUserService user;
    std::unique_ptr<ExerciseLogService> logs;
    std::unique_ptr<WorkoutKeyboardCubit> keyboard;
    std::shared_ptr<Workout> workout;
    std::unique_ptr<SetEntryPageCubit> page;
    SetSummaryTables tables{nullptr, UnitSystem::metric};
};

void BM_Load(benchmark::State &state) {
    World w;
    for (auto _ : state) {
        auto card = w.card();
        benchmark::DoNotOptimize(card->rows()->rowCount());
    }
    state.counters["occurrences"] = kOccurrences;
}

void BM_RowModel(benchmark::State &state) {
    World w;
    auto card = w.card();
    ExerciseHistoryListModel *rows = card->rows();
    for (auto _ : state) {
        qsizetype chars = 0;
        for (int r = 0; r < rows->rowCount(); ++r) {
            const QModelIndex at = rows->index(r);
            chars += rows->data(at, ExerciseHistoryListModel::TimeAgoRole).toString().size();
            chars += rows->data(at, ExerciseHistoryListModel::NotesRole).toString().size();
        }
        // One screen of rows gets its tables and previews.
        QObject owner;
        for (int r = 0; r < 8; ++r) {
            benchmark::DoNotOptimize(card->tableFor(r, &owner));
            benchmark::DoNotOptimize(card->notesFor(r, &owner));
        }
        benchmark::DoNotOptimize(chars);
    }
    state.counters["rows"] = rows->rowCount();
}

// Every row the list has made, at or below `from`.
int builtRows(QQuickItem *from) {
    int n = from->objectName() == QLatin1String("exerciseHistoryRow") ? 1 : 0;
    for (QQuickItem *child : from->childItems()) n += builtRows(child);
    return n;
}

QQuickItem *named(QQuickItem *from, const QString &name) {
    if (from->objectName() == name) return from;
    for (QQuickItem *child : from->childItems())
        if (QQuickItem *found = named(child, name)) return found;
    return nullptr;
}

void BM_Scroll(benchmark::State &state) {
    const double step = double(state.range(0));  // 0: a screen
    World w;
    auto card = w.card();
    QQmlEngine engine;
    prepareEngine(engine);
    EngineDevices::install(engine, w.haptics, w.photos);
    QQmlComponent component(
        &engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/set_entry/view/ExerciseHistoryCard.qml")));
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{QStringLiteral("card"), QVariant::fromValue(card.get())}})));
    if (!root) throw std::runtime_error(component.errorString().toStdString());
    window.resize(390, 500);
    root->setParentItem(window.contentItem());
    root->setSize(window.size());
    window.show();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    window.grabWindow();
    QQuickItem *list = named(root.get(), QStringLiteral("exerciseHistoryRows"));
    if (!list) throw std::runtime_error("no list");

    int mostBuilt = 0;
    double frameMs = 0;
    int frames = 0;
    for (auto _ : state) {
        QElapsedTimer frame;
        frame.start();
        const double end = std::max(0.0, list->property("contentHeight").toDouble() - list->height());
        const double y = list->property("contentY").toDouble();
        list->setProperty("contentY", y >= end ? 0.0 : std::min(end, y + (step > 0 ? step : list->height())));
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        window.grabWindow();
        frameMs += double(frame.nsecsElapsed()) / 1e6;
        ++frames;
        mostBuilt = std::max(mostBuilt, builtRows(root.get()));
    }
    state.counters["frame_ms"] = frames ? frameMs / frames : 0;
    state.counters["most_rows_built"] = mostBuilt;
    state.counters["occurrences"] = kOccurrences;
}

}  // namespace

BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RowModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Scroll)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(40)->Iterations(120);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    IconFonts::ensureLoaded();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
