// The nutrition store over three years of history (1,100 day logs of 15
// entries each, one a day back from today) in the app's local store, with
// the app's own registry:
//
// - LocalLoadWithMerge: reading every local day log and merging it into a
//   new store's memory. Goal: under 200 ms.
// - SaveDayLogUntilReturn: saving today's log after one more entry, up to
//   the call's return (it runs on the UI thread at every tap). Goal: 2 ms.
// - SaveDayLogUntilLanded: the same until every write it started has
//   landed. Goal: 50 ms.
// - RecentlyLoggedFoods: the 20 newest logged foods. Goal: 1 ms.
// - DayLogsOfTwoWeeks: the logs within 7 days either side of now. Goal: 0.5 ms.

#include "domain/nutrition/food.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "services/database/data_service.h"
#include "services/nutrition/nutrition_service.h"
#include "services/user/user_service.h"
#include "support/app_registry.h"
#include "support/await_task.h"
#include "support/event_loop.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

using namespace korvella;

namespace {

constexpr int kDays = 1100;
constexpr int kEntries = 15;

// A logged food as the app stores one: the food's whole map form (nutrients
// per gram, its servings) inside each entry. An entry without a food is not
// readable and is skipped at the load, so the history must not hold any.
FoodPtr foodOf(int i) {
    auto food = std::make_shared<Food>();
    food->foodId = QStringLiteral("food-%1").arg(i);
    food->name = QStringLiteral("Food %1").arg(i);
    food->brand = QStringLiteral("Brand");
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

struct World {
    World() {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        registry = std::make_unique<test::AppRegistry>(dir.path());
        data = registry->get<DataService>();
        users = registry->get<UserService>();
        std::vector<NutritionDayLogItemPtr> history;
        const QDateTime now = QDateTime::currentDateTime();
        for (int day = 0; day < kDays; ++day) history.push_back(dayOf(now.addDays(-day), day));
        test::awaitTask(data->saveNutritionDayLogsLocally(history));
        store = std::make_unique<NutritionService>(*data, *users);
        store->setNutritionDayLogs(test::awaitTask(data->loadNutritionDayLogsLocally()));
        if (store->nutritionDayLogs().size() != std::size_t(kDays)) throw std::runtime_error("the history did not load");
        for (const auto &log : store->nutritionDayLogs()) {
            if (log->breakfast->foodLogs.size() + log->lunch->foodLogs.size() + log->dinner->foodLogs.size() +
                    log->snacks->foodLogs.size() != std::size_t(kEntries)) {
                throw std::runtime_error("a day log lost entries at the load");
            }
        }
    }
    QTemporaryDir dir;
    std::unique_ptr<test::AppRegistry> registry;
    std::shared_ptr<DataService> data;
    std::shared_ptr<UserService> users;
    std::unique_ptr<NutritionService> store;
    int added = 0;
};

World &world() {
    static World w;
    return w;
}

void LocalLoadWithMerge(benchmark::State &state) {
    World &w = world();
    for (auto _ : state) {
        NutritionService fresh(*w.data, *w.users);
        fresh.setNutritionDayLogs(test::awaitTask(w.data->loadNutritionDayLogsLocally()));
        benchmark::DoNotOptimize(fresh.nutritionDayLogs().size());
    }
}

void saveToday(World &w, bool untilLanded, benchmark::State &state) {
    for (auto _ : state) {
        auto today = w.store->returnTodaysNutritionDayLog();
        auto quick = std::make_shared<LoggedCalories>();
        quick->identifier = QStringLiteral("added-%1").arg(++w.added);
        quick->calories = 50;
        today->snacks->foodLogs.push_back(quick);
        benchmark::DoNotOptimize(w.store->saveNutritionDayLog(today));
        if (untilLanded) test::drainEventLoop();
        state.PauseTiming();
        if (!untilLanded) test::drainEventLoop();
        state.ResumeTiming();
    }
}

void SaveDayLogUntilReturn(benchmark::State &state) { saveToday(world(), false, state); }
void SaveDayLogUntilLanded(benchmark::State &state) { saveToday(world(), true, state); }

void RecentlyLoggedFoods(benchmark::State &state) {
    World &w = world();
    for (auto _ : state) benchmark::DoNotOptimize(w.store->returnRecentlyLoggedFoods());
}

void DayLogsOfTwoWeeks(benchmark::State &state) {
    World &w = world();
    const QDateTime now = QDateTime::currentDateTime();
    for (auto _ : state) benchmark::DoNotOptimize(w.store->returnNutritionDayLogsBetween(now.addDays(7), now.addDays(-7)));
}

}  // namespace

BENCHMARK(LocalLoadWithMerge)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveDayLogUntilReturn)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveDayLogUntilLanded)->Unit(benchmark::kMillisecond);
BENCHMARK(RecentlyLoggedFoods)->Unit(benchmark::kMicrosecond);
BENCHMARK(DayLogsOfTwoWeeks)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
