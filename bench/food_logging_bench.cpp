// The food logging screens, drawn in a real window (run under xvfb-run -a
// -s "-screen 0 1280x1024x24", as journey_bench is):
//
// - SearchPageAppend: a page of 10 search results appended to the result
//   list, up to the frame that shows it. Goal: 16.7 ms.
// - DetailKeystroke: a keystroke in the food detail's quantity field, up to
//   the frame with the new amounts. Goal: 16.7 ms.
// - SearchPageFirstFrame: the search page built with 20 past logs and 200
//   favourites in the open window, up to the frame that shows the saved
//   foods. Goal: 100 ms.

#include "domain/nutrition/favorite_food_snapshot.h"
#include "domain/nutrition/food.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/nutrition/cubit/nutrition_detail/nutrition_detail_cubit.h"
#include "features/nutrition/cubit/search_foods/search_foods_cubit.h"
#include "features/nutrition/cubit/search_foods_page/search_foods_page_presenter.h"
#include "platform/apple/haptics.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "shell/startup/korvella_app.h"
#include "support/null_analytics.h"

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
using korvella::test::NullAnalytics;

namespace {

FoodPtr foodNumber(int i) {
    auto f = std::make_shared<Food>();
    f->name = QStringLiteral("Food %1 with a longer name").arg(i);
    f->caloriesPerGram = 1.1 + i % 7 * 0.1;
    f->nutrientsPerGram.setCalories(f->caloriesPerGram);
    f->nutrientsPerGram.setCarbs(0.2);
    f->nutrientsPerGram.setProtein(0.1);
    f->nutrientsPerGram.setFat(0.05);
    f->servings = {Serving{QStringLiteral("cup"), 240}, Serving{QStringLiteral("slice"), 30}};
    return f;
}

// The held history of the nutrition service: 20 recent logs and 200 favourites.
class History : public NutritionServiceProtocol {
public:
    History(int recent, int favorites) {
        for (int i = 0; i < recent; ++i) {
            auto e = std::make_shared<LoggedFood>();
            e->food = foodNumber(i);
            e->trackedServing = e->food->servings.front();
            e->quantity = 1 + i % 3;
            recent_.push_back(e);
        }
        for (int i = 0; i < favorites; ++i) {
            auto e = std::make_shared<LoggedFood>();
            e->food = foodNumber(1000 + i);
            e->trackedServing = e->food->servings.back();
            e->quantity = 2;
            favoriteFoods_.push_back(std::make_shared<FavoriteFoodSnapshot>(FavoriteFoodSnapshot::fromFoodLog(*e)));
        }
    }
    void reset() override {}
    void saveAllNutritionDayLogsToDatabase() override {}
    QCoro::Task<void> deleteAllNutritionDayLogs() override { co_return; }
    std::vector<std::shared_ptr<LoggedFood>> returnRecentlyLoggedFoods() const override { return recent_; }

private:
    std::vector<std::shared_ptr<LoggedFood>> recent_;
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

// A page of the module in a 390 x 844 window.
struct Shown {
    Shown(const char *file, const QVariantMap &properties) {
        prepareEngine(engine);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/nutrition/view/") +
                                              QLatin1String(file)));
        root.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties)));
        if (!root) throw std::runtime_error(component.errorString().toStdString());
        window.resize(390, 844);
        root->setParentItem(window.contentItem());
        root->setSize(QSizeF(390, 844));
        window.show();
    }
    double frame() {
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::processEvents();
        window.grabWindow();
        return timer.nsecsElapsed() / 1e6;
    }
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

void report(benchmark::State &state, double total, double worst, int frames, QQuickWindow &window) {
    state.counters["frame_ms_mean"] = frames ? total / frames : 0;
    state.counters["frame_ms_worst"] = worst;
    state.counters["opengl"] = window.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
}

void BM_SearchPageAppend(benchmark::State &state) {
    History history(20, 200);
    SilentAlert alert;
    NullAnalytics analytics;
    auto day = std::make_shared<NutritionDayLogItem>();
    SearchFoodsCubit cubit({.alert = alert, .analytics = analytics, .nutrition = history}, day, day->breakfast);
    SearchFoodsPagePresenter presenter(&cubit, {.openDetail = nullptr, .openCustomFoods = nullptr,
                                                .pop = [](QVariant) {}, .dismissOverlay = nullptr});
    Shown page("search_foods/SearchFoodsPage.qml", {{QStringLiteral("presenter"), QVariant::fromValue(&presenter)}});
    cubit.updateSubmittedSearchQuery(QStringLiteral("food"));
    for (int i = 0; i < 10; ++i) page.frame();
    double total = 0, worst = 0;
    int frames = 0, next = 0;
    for (auto _ : state) {
        if (next >= 200) {
            state.PauseTiming();
            cubit.pagingController()->refresh();
            next = 0;
            page.frame();
            state.ResumeTiming();
        }
        PagingController::FoodList foods;
        for (int i = 0; i < 10; ++i) foods.push_back(foodNumber(next + i));
        next += 10;
        QElapsedTimer timer;
        timer.start();
        cubit.pagingController()->appendPage(std::move(foods), next);
        page.frame();
        const double ms = timer.nsecsElapsed() / 1e6;
        total += ms;
        worst = std::max(worst, ms);
        ++frames;
    }
    report(state, total, worst, frames, page.window);
    cubit.close();
}
BENCHMARK(BM_SearchPageAppend)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_DetailKeystroke(benchmark::State &state) {
    History history(0, 0);
    RecordingHaptics haptics;
    auto day = std::make_shared<NutritionDayLogItem>();
    NutritionDetailCubit cubit({.nutrition = history, .haptics = haptics, .dialogs = nullptr, .navigator = {}},
                               foodNumber(1), day->breakfast, day, nullptr, false);
    Shown page("nutrition_detail/NutritionDetailPage.qml", {{QStringLiteral("cubit"), QVariant::fromValue(&cubit)}});
    for (int i = 0; i < 10; ++i) page.frame();
    double total = 0, worst = 0;
    int frames = 0, n = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        cubit.onQuantityChanged(QString::number(1 + n++ % 9));
        page.frame();
        const double ms = timer.nsecsElapsed() / 1e6;
        total += ms;
        worst = std::max(worst, ms);
        ++frames;
    }
    report(state, total, worst, frames, page.window);
}
BENCHMARK(BM_DetailKeystroke)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_SearchPageFirstFrame(benchmark::State &state) {
    History history(20, 200);
    SilentAlert alert;
    NullAnalytics analytics;
    auto day = std::make_shared<NutritionDayLogItem>();
    // The app's window is up before the page opens: one window and engine,
    // a new page in it each time.
    QQmlEngine engine;
    prepareEngine(engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/nutrition/view/search_foods/SearchFoodsPage.qml")));
    QQuickWindow window;
    window.resize(390, 844);
    window.show();
    QCoreApplication::processEvents();
    window.grabWindow();
    double total = 0, worst = 0;
    int frames = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        SearchFoodsCubit cubit({.alert = alert, .analytics = analytics, .nutrition = history}, day, day->breakfast);
        SearchFoodsPagePresenter presenter(&cubit, {.openDetail = nullptr, .openCustomFoods = nullptr,
                                                    .pop = [](QVariant) {}, .dismissOverlay = nullptr});
        std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("presenter"), QVariant::fromValue(&presenter)}})));
        if (!page) {
            state.SkipWithError(component.errorString().toStdString().c_str());
            break;
        }
        page->setParentItem(window.contentItem());
        page->setSize(QSizeF(390, 844));
        // The saved foods load after the first frame: up to the frame that shows them.
        QCoreApplication::processEvents();
        window.grabWindow();
        QCoreApplication::processEvents();
        window.grabWindow();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (presenter.body() != SearchFoodsPagePresenter::Body::saved) state.SkipWithError("the saved foods did not show");
        total += ms;
        worst = std::max(worst, ms);
        ++frames;
        state.counters["opengl"] = window.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
        page.reset();
        cubit.close();
    }
    state.counters["frame_ms_mean"] = frames ? total / frames : 0;
    state.counters["frame_ms_worst"] = worst;
}
BENCHMARK(BM_SearchPageFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
