// The day journal over three years of history (1,100 day logs of 15 entries
// each, one a day back from today) in the app's local store:
//
// - LoadData: the journal's recomputation (loadData) with the week model's
//   seven rings and the summary card's texts read. Goal: 2 ms.
// - DayTap: a tap on a day of the week calendar, up to the first frame that
//   shows that day (the card's title), the journal's content page drawn in
//   a 390 x 844 window (run under xvfb-run -a -s "-screen 0 1280x1024x24"
//   for the OpenGL scene graph, as journey_bench is). Goal: 16.7 ms.

#include "domain/nutrition/food.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/nutrition/cubit/day_journal/day_journal_cubit.h"
#include "features/nutrition/cubit/day_journal/week_calendar_model.h"
#include "features/nutrition/cubit/meal_input/meal_input_section.h"
#include "services/data_analysis/data_analysis_service_protocol.h"
#include "services/database/data_service.h"
#include "services/nutrition/nutrition_service.h"
#include "services/user/user_service.h"
#include "shell/startup/korvella_app.h"
#include "support/app_registry.h"
#include "support/await_task.h"
#include "support/event_loop.h"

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

constexpr int kDays = 1100;
constexpr int kEntries = 15;

FoodPtr foodOf(int i) {
    auto food = std::make_shared<Food>();
    food->foodId = QStringLiteral("food-%1").arg(i);
    food->name = QStringLiteral("Food %1").arg(i);
    food->caloriesPerGram = 1.2 + i * 0.1;
    food->nutrientsPerGram.setCalories(food->caloriesPerGram);
    food->nutrientsPerGram.setProtein(0.08);
    food->nutrientsPerGram.setCarbs(0.2);
    food->nutrientsPerGram.setFat(0.05);
    food->servings = {{QStringLiteral("1 cup"), 240}, {QStringLiteral("1 serving"), 100}};
    return food;
}

NutritionDayLogItemPtr dayOf(const QDateTime &date, int day) {
    auto log = std::make_shared<NutritionDayLogItem>();
    log->identifier = QStringLiteral("day-%1").arg(day);
    log->dateCreated = StoredDateTime(date);
    for (int i = 0; i < kEntries; ++i) {
        const MealLogItemPtr meal = i < 4 ? log->breakfast : i < 8 ? log->lunch : i < 12 ? log->dinner : log->snacks;
        if (i % 3 == 0) {
            auto quick = std::make_shared<LoggedCalories>();
            quick->identifier = QStringLiteral("q-%1-%2").arg(day).arg(i);
            quick->calories = 100 + i;
            quick->description = QStringLiteral("Quick add");
            meal->foodLogs.push_back(quick);
        } else {
            auto food = std::make_shared<LoggedFood>();
            food->identifier = QStringLiteral("f-%1-%2").arg(day).arg(i);
            food->food = foodOf(i);
            food->quantity = 1;
            food->trackedServing = food->food->servings.front();
            meal->foodLogs.push_back(food);
        }
    }
    return log;
}

// A workout a day for the last year, as the journal reads sessions.
class Sessions : public ExerciseLogServiceProtocol {
public:
    Sessions() {
        const QDateTime now = QDateTime::currentDateTime();
        for (int day = 0; day < 365; ++day) {
            auto s = std::make_shared<WorkoutSessionItem>();
            s->startTime = now.addDays(-day);
            workoutSessions_->push_back(s);
        }
    }
    void updateAdvancedExerciseLogsFromWorkout(Workout &, WorkoutSessionItem &) override {}
    void reset() override {}
};

class Burned : public DataAnalysisServiceProtocol {
public:
    Measurement calculateCaloriesBurned(std::shared_ptr<KorvellaUser>, int, int) const override {
        return Measurement(0, UnitKilocalories::instance());
    }
    Measurement calculateCaloriesBurnedForWorkoutSessions(std::shared_ptr<KorvellaUser>,
                                                          const SessionList &sessions) const override {
        return Measurement(150.0 * double(sessions.size()), UnitKilocalories::instance());
    }
};

class SilentAlert : public AlertProtocol {
public:
    void showAlert(const QString &, const std::optional<QString> &) override {}
    QCoro::Task<bool> showAlertWithConfirmation(std::vector<AlertButton>, const QString &, const std::optional<QString> &) override {
        co_return false;
    }
    QCoro::Task<std::optional<QString>> showAlertWithTextField(std::vector<AlertButton>, const std::optional<QString> &,
                                                               const QString &, AlertTextFieldOptions) override {
        co_return std::nullopt;
    }
};

// The journal's routes, none with a page here.
class NoRoutes : public MealInputNavigator {
public:
    bool hasPage(const QString &) const override { return false; }
    QCoro::Task<QVariant> openAddFoodOptions(NutritionDayLogItemPtr, MealLogItemPtr) override { co_return QVariant(); }
    QCoro::Task<QVariant> openFoodLogOptions(FoodLogItemPtr, MealLogItemPtr, NutritionDayLogItemPtr) override {
        co_return QVariant();
    }
    QCoro::Task<QVariant> openNutritionDetail(std::shared_ptr<LoggedFood>, MealLogItemPtr, NutritionDayLogItemPtr) override {
        co_return QVariant();
    }
    QCoro::Task<QVariant> openQuickAdd(std::shared_ptr<LoggedCalories>, MealLogItemPtr, NutritionDayLogItemPtr) override {
        co_return QVariant();
    }
};

struct World {
    World() {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        registry = std::make_unique<test::AppRegistry>(dir.path());
        data = registry->get<DataService>();
        users = registry->get<UserService>();
        test::awaitTask(users->createLocalUser(QStringLiteral("Lou")));
        std::vector<NutritionDayLogItemPtr> history;
        const QDateTime now = QDateTime::currentDateTime();
        for (int day = 0; day < kDays; ++day) history.push_back(dayOf(now.addDays(-day), day));
        test::awaitTask(data->saveNutritionDayLogsLocally(history));
        store = std::make_unique<NutritionService>(*data, *users);
        store->setNutritionDayLogs(test::awaitTask(data->loadNutritionDayLogsLocally()));
        if (store->nutritionDayLogs().size() != std::size_t(kDays)) throw std::runtime_error("the history did not load");
        journal = std::make_unique<DayJournalCubit>(
            DayJournalCubit::Services{.dataAnalysis = &burned, .logs = sessions, .nutrition = *store, .users = *users});
        if (journal->eatenText() == QStringLiteral("0")) throw std::runtime_error("today's log did not reach the journal");
    }
    ~World() {
        if (journal) journal->close();
    }
    QTemporaryDir dir;
    std::unique_ptr<test::AppRegistry> registry;
    std::shared_ptr<DataService> data;
    std::shared_ptr<UserService> users;
    std::unique_ptr<NutritionService> store;
    Sessions sessions;
    Burned burned;
    std::unique_ptr<DayJournalCubit> journal;
};

World &world() {
    static World w;
    return w;
}

void LoadData(benchmark::State &state) {
    World &w = world();
    double sink = 0;
    for (auto _ : state) {
        w.journal->loadData();
        for (const WeekCalendarDay &day : w.journal->week()->days()) sink += day.progress;
        const DayJournalSummary summary = w.journal->summary();
        sink += summary.title.size() + summary.remainingText.size() + summary.carbs.amountText.size();
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(LoadData)->Unit(benchmark::kMillisecond);

void DayTap(benchmark::State &state) {
    World &w = world();
    SilentAlert alert;
    NoRoutes routes;
    QVariantList sections;
    std::vector<std::unique_ptr<MealInputSection>> owned;
    for (MealType type : {MealType::breakfast, MealType::lunch, MealType::dinner, MealType::snacks}) {
        owned.push_back(std::make_unique<MealInputSection>(
            type, MealInputSection::Services{.journal = *w.journal, .nutrition = *w.store, .alert = alert, .navigator = routes}));
        sections << QVariant::fromValue(owned.back().get());
    }
    QQmlEngine engine;
    prepareEngine(engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral(
                                         "qrc:/qt/qml/Korvella/features/nutrition/view/day_journal/DayJournalContentPage.qml")));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.createWithInitialProperties(
        {{QStringLiteral("cubit"), QVariant::fromValue(w.journal.get())}, {QStringLiteral("sections"), sections}})));
    if (!root) {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    QQuickWindow window;
    window.resize(390, 844);
    root->setParentItem(window.contentItem());
    root->setSize(QSizeF(390, 844));
    window.show();
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        window.grabWindow();
    }
    QQuickItem *title = nullptr;
    for (QQuickItem *item : root->findChildren<QQuickItem *>())
        if (item->objectName() == QLatin1String("summaryTitle")) title = item;
    if (!title) {
        state.SkipWithError("no summary title");
        return;
    }
    double total = 0, worst = 0;
    int frames = 0, tap = 0;
    for (auto _ : state) {
        const int index = tap++ % 7;
        QElapsedTimer timer;
        timer.start();
        w.journal->selectCalendarDay(index);
        QCoreApplication::processEvents();
        window.grabWindow();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (title->property("text").toString() != w.journal->title() ||
            w.journal->state().currentSelectedDay.date() != w.journal->week()->days()[std::size_t(index)].date) {
            state.SkipWithError("the tapped day did not show");
            break;
        }
        total += ms;
        worst = std::max(worst, ms);
        ++frames;
    }
    state.counters["frame_ms_mean"] = frames ? total / frames : 0;
    state.counters["frame_ms_worst"] = worst;
    state.counters["opengl"] = window.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
    root.reset();
}
BENCHMARK(DayTap)->Unit(benchmark::kMillisecond)->Iterations(70);

}  // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
