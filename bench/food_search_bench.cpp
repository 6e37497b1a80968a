// The food search of a device without a functions host, and the search
// screen's saved-foods refresh:
//
// - SearchShippedTable/<case>: one embedded "foodSearchFlow" call over the
//   shipped table, the table already read: "chicken" pages 0 and 3, "a"
//   (most foods match) and a query without hits. Goal: 1 ms (fast enough to
//   search at every keystroke).
// - SearchLargeTable/<case>: the same over a synthetic 20,000-food table.
//   Goal: 10 ms.
// - FirstCall: a new function's first call, which reads and indexes the
//   shipped table on a worker. Goal: 50 ms.
// - RefreshSavedFoods: the search holder's refresh of the recently logged
//   and favourite foods over 1,100 day logs (it runs at every notification of
//   the nutrition service while the page is open). Goal: 2 ms.

#include "domain/nutrition/food.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/nutrition/cubit/search_foods/search_foods_cubit.h"
#include "quiet_bench_main.h"
#include "services/database/data_service.h"
#include "services/food_search/embedded_cloud_functions.h"
#include "services/food_search/food_search_table.h"
#include "services/nutrition/nutrition_service.h"
#include "services/user/user_service.h"
#include "support/app_registry.h"
#include "support/await_task.h"
#include "support/null_analytics.h"
#include "support/virtual_time.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <stdexcept>

using namespace korvella;
using namespace std::chrono_literals;

namespace {

struct Case {
    const char *query;
    int page;
};
const Case kCases[] = {{"chicken", 0}, {"chicken", 3}, {"a", 0}, {"qqzx", 0}};

Json requestOf(const Case &c) {
    return Json::object({{"inputData", Json::object({{"query", c.query}, {"limit", 10}, {"page", c.page},
                                                     {"language_code", "en"}, {"country_code", "US"}})}});
}

// 20,000 foods named from three word lists, as the shipped table is written.
FoodSearchTable largeTable() {
    const char *first[] = {"Chicken", "Beef", "Apple", "Rice", "Bean", "Cheese", "Tomato", "Oat", "Fish", "Egg",
                           "Pork", "Lentil", "Potato", "Corn", "Pear", "Bread", "Milk", "Nut", "Carrot", "Pasta"};
    const char *second[] = {"soup", "salad", "pie", "bake", "stew", "curry", "wrap", "bowl", "cake", "roll",
                            "sandwich", "sauce", "fritter", "casserole", "burger", "pudding", "tart", "dip", "chips", "toast"};
    const char *third[] = {"grilled", "fried", "baked", "raw", "boiled", "roasted", "steamed", "smoked", "dried", "canned"};
    Json foods = Json::array();
    int n = 0;
    for (const char *a : first)
        for (const char *b : second)
            for (const char *c : third)
                for (int v = 1; v <= 5; ++v) {
                    const std::string name = std::string(a) + " " + b + ", " + c + " " + std::to_string(v);
                    foods.push_back(Json::object({{"id", "f" + std::to_string(++n)},
                                                  {"names", Json::object({{"en", name}})},
                                                  {"per_100g", Json::object({{"kcal", 100}, {"carbohydrate", 10.0},
                                                                             {"protein", 5.0}, {"fat", 4.0}})},
                                                  {"servings", Json::array({Json::object({{"label", "cup"}, {"grams", 100}})})}}));
                }
    if (foods.size() != 20'000) throw std::runtime_error("the synthetic table is not 20,000 foods");
    return FoodSearchTable::fromJson(Json::object({{"version", 1}, {"foods", std::move(foods)}}));
}

std::unique_ptr<EmbeddedCloudFunctions> shipped;
std::unique_ptr<EmbeddedCloudFunctions> large;

void search(EmbeddedCloudFunctions &functions, const Case &c, benchmark::State &state) {
    const Json request = requestOf(c);
    benchmark::DoNotOptimize(test::awaitTask(functions.call("foodSearchFlow", request, 25s)));  // reads the table
    std::size_t found = 0;
    for (auto _ : state) {
        const Json answer = test::awaitTask(functions.call("foodSearchFlow", request, 25s));
        found = answer.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["foods"] = double(found);
}

void SearchShippedTable(benchmark::State &state) {
    if (!shipped) shipped = std::make_unique<EmbeddedCloudFunctions>();
    search(*shipped, kCases[state.range(0)], state);
}

void SearchLargeTable(benchmark::State &state) {
    if (!large) large = std::make_unique<EmbeddedCloudFunctions>([] { return largeTable(); });
    search(*large, kCases[state.range(0)], state);
}

void FirstCall(benchmark::State &state) {
    const Json request = requestOf(kCases[0]);
    for (auto _ : state) {
        EmbeddedCloudFunctions fresh;
        benchmark::DoNotOptimize(test::awaitTask(fresh.call("foodSearchFlow", request, 25s)));
    }
}

class QuietAlert : public AlertProtocol {
public:
    void showAlert(const QString &, const std::optional<QString> &) override {}
    QCoro::Task<bool> showAlertWithConfirmation(std::vector<AlertButton>, const QString &,
                                                const std::optional<QString> &) override {
        co_return false;
    }
    QCoro::Task<std::optional<QString>> showAlertWithTextField(std::vector<AlertButton>, const std::optional<QString> &,
                                                               const QString &, AlertTextFieldOptions) override {
        co_return std::nullopt;
    }
};

// 1,100 day logs of 15 logged foods each, in the registry's own stores.
struct History {
    History() {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        registry = std::make_unique<test::AppRegistry>(dir.path());
        data = registry->get<DataService>();
        users = registry->get<UserService>();
        store = std::make_unique<NutritionService>(*data, *users);
        NutritionServiceProtocol::DayLogList logs;
        const QDateTime now = QDateTime::currentDateTime();
        for (int day = 0; day < 1100; ++day) {
            auto log = std::make_shared<NutritionDayLogItem>();
            log->identifier = QStringLiteral("day-%1").arg(day);
            log->dateCreated = StoredDateTime(now.addDays(-day));
            for (int i = 0; i < 15; ++i) {
                auto entry = std::make_shared<LoggedFood>();
                entry->identifier = QStringLiteral("f-%1-%2").arg(day).arg(i);
                entry->food = std::make_shared<Food>();
                entry->food->name = QStringLiteral("Food %1").arg(i);
                entry->quantity = 1;
                (i < 5 ? log->breakfast : i < 10 ? log->lunch : log->dinner)->foodLogs.push_back(entry);
            }
            logs.push_back(log);
        }
        store->setNutritionDayLogs(std::move(logs));
        if (store->nutritionDayLogs().size() != 1100u) throw std::runtime_error("the history did not load");
    }
    QTemporaryDir dir;
    std::unique_ptr<test::AppRegistry> registry;
    std::shared_ptr<DataService> data;
    std::shared_ptr<UserService> users;
    std::unique_ptr<NutritionService> store;
};
std::unique_ptr<History> history;

void RefreshSavedFoods(benchmark::State &state) {
    if (!history) history = std::make_unique<History>();
    QuietAlert alert;
    test::NullAnalytics analytics;
    test::ManualFrames frames;
    auto today = history->store->returnTodaysNutritionDayLog();
    SearchFoodsCubit holder({alert, analytics, *history->store, &frames}, today, today->lunch);
    frames.drawFrame();
    for (auto _ : state) {
        // The notification the holder follows; it reads both lists again.
        Q_EMIT history->store->changed(QString());
        benchmark::DoNotOptimize(holder.state().recentlyLoggedFoods.size());
    }
    state.counters["recent"] = double(holder.state().recentlyLoggedFoods.size());
    state.counters["favorites"] = double(holder.state().favoriteFoods.size());
}

}  // namespace

BENCHMARK(SearchShippedTable)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchLargeTable)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstCall)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(RefreshSavedFoods)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    return bench::runQuietBenchmarks(argc, argv, [] {
        shipped.reset();
        large.reset();
        history.reset();
    });
}
