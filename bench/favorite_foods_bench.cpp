// Favourite foods of a signed-in account with 500 favourites, through the
// app's own registry (embedded cloud in a temporary folder):
//
// - ToggleUntilShown: a tap on the favourite button of the logged-food sheet,
//   up to the notification that shows the change. Goal: 2 ms.
// - LocalLoad: a new store reading the owner's 500 local favourites and 100
//   queued writes, up to its "loaded" notification. Goal: 50 ms.
// - AdoptServerList: reading the account's 500 favourites from the server
//   and making them the local and in-memory list. Goal: 50 ms.

#include "domain/nutrition/favorite_food_snapshot.h"
#include "domain/nutrition/food_log_item.h"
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

constexpr int kFavorites = 500;
constexpr int kIntents = 100;

FoodLogItemPtr foodNumber(int i) {
    auto e = std::make_shared<LoggedCalories>();
    e->identifier = QStringLiteral("log-%1").arg(i);
    e->calories = 100 + i;
    e->protein = i % 30;
    e->description = QStringLiteral("Food %1").arg(i);
    return e;
}

template <typename F>
void turnUntil(F done) {
    if (!test::settleEventLoop(done, 30000)) throw std::runtime_error("the store did not answer in 30 s");
}

struct World {
    World() {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        registry = std::make_unique<test::AppRegistry>(dir.path());
        data = registry->get<DataService>();
        users = registry->get<UserService>();
        if (!test::awaitTask(users->createUser(QStringLiteral("bench@example.com"), QStringLiteral("Ann"),
                                               QStringLiteral("bench-secret-1")))) {
            throw std::runtime_error("no account");
        }
        test::awaitTask(users->loadUserData());
        uid = *users->currentUserId();
        for (int i = 0; i < kFavorites; ++i) {
            snapshots.push_back(FavoriteFoodSnapshot::fromFoodLog(*foodNumber(i)));
            test::awaitTask(data->saveFavoriteFoodToDatabase(snapshots.back(), uid));
        }
        test::awaitTask(data->replaceFavoriteFoodsLocally(snapshots, uid));
    }
    void seedIntents() {
        for (int i = 0; i < kIntents; ++i) {
            test::awaitTask(data->saveFavoriteFoodSyncIntentLocally(FavoriteFoodSyncIntent::upsert(snapshots[i]), uid));
        }
    }
    // A new store over the same stores, once its favourites are loaded and
    // its queued writes sent.
    std::unique_ptr<NutritionService> loadedStore() {
        auto store = std::make_unique<NutritionService>(*data, *users);
        users->setUserFirstName(QStringLiteral("Ann"));
        turnUntil([&] { return store->hasLoadedLocalFavoriteFoods() && store->hasLoadedFavoriteFoodsFromDatabase(); });
        return store;
    }

    QTemporaryDir dir;
    std::unique_ptr<test::AppRegistry> registry;
    std::shared_ptr<DataService> data;
    std::shared_ptr<UserService> users;
    QString uid;
    std::vector<FavoriteFoodSnapshot> snapshots;
};

World &world() {
    static World w;
    return w;
}

void ToggleUntilShown(benchmark::State &state) {
    World &w = world();
    auto store = w.loadedStore();
    int notifications = 0;
    QObject::connect(store.get(), &NutritionServiceProtocol::changed, [&] { ++notifications; });
    const FoodLogItemPtr tapped = foodNumber(kFavorites + 1);
    for (auto _ : state) {
        const int before = notifications;
        auto toggle = store->toggleFavoriteFood(tapped);
        turnUntil([&] { return notifications > before; });
        state.PauseTiming();
        test::awaitTask(std::move(toggle));
        test::drainEventLoop(3);  // its cloud write lands
        state.ResumeTiming();
    }
    if (store->favoriteFoods().size() < std::size_t(kFavorites)) state.SkipWithError("favourites were lost");
}

void LocalLoad(benchmark::State &state) {
    World &w = world();
    for (auto _ : state) {
        state.PauseTiming();
        w.seedIntents();
        auto store = std::make_unique<NutritionService>(*w.data, *w.users);
        state.ResumeTiming();
        w.users->setUserFirstName(QStringLiteral("Ann"));
        turnUntil([&] { return store->hasLoadedLocalFavoriteFoods(); });
        state.PauseTiming();
        if (store->favoriteFoods().size() != std::size_t(kFavorites)) state.SkipWithError("not every favourite loaded");
        turnUntil([&] { return store->hasLoadedFavoriteFoodsFromDatabase(); });
        store.reset();
        state.ResumeTiming();
    }
}

void AdoptServerList(benchmark::State &state) {
    World &w = world();
    auto store = w.loadedStore();
    for (auto _ : state) {
        test::awaitTask(store->loadFavoriteFoodsFromDatabase(w.uid));
        if (!store->hasLoadedFavoriteFoodsFromDatabase()) state.SkipWithError("the list was not adopted");
    }
}

}  // namespace

BENCHMARK(ToggleUntilShown)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(LocalLoad)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(AdoptServerList)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
