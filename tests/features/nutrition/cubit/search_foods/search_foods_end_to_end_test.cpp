// The food search end to end: the app started as start-up starts it (no
// functions host, so the embedded "foodSearchFlow" over the shipped table),
// and the search screen's holder over the registered nutrition service.

#include "domain/nutrition/meal_log_item.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/nutrition/cubit/search_foods/search_foods_cubit.h"
#include "services/food_search/food_search_table.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "shell/startup/startup_fixture.h"
#include "support/event_loop.h"
#include "support/null_analytics.h"
#include "ui/paging_controller.h"

#include <QSet>

namespace korvella::test {
namespace {

class SilentAlert : public AlertProtocol {
public:
    void showAlert(const QString &title, const std::optional<QString> &) override { shown << title; }
    QCoro::Task<bool> showAlertWithConfirmation(std::vector<AlertButton>, const QString &,
                                                const std::optional<QString> &) override {
        co_return false;
    }
    QCoro::Task<std::optional<QString>> showAlertWithTextField(std::vector<AlertButton>, const std::optional<QString> &,
                                                               const QString &, AlertTextFieldOptions) override {
        co_return std::nullopt;
    }
    QStringList shown;
};

// How many foods of the shipped table an English query finds.
int matchesInTable(const char *query) {
    const FoodSearchTable table = FoodSearchTable::shipped();
    FoodSearchRequest request;
    request.query = QString::fromLatin1(query);
    request.limit = FoodSearchRequest::maxLimit;
    int total = 0;
    for (request.page = 0;; ++request.page) {
        const int found = int(table.search(request).size());
        total += found;
        if (found < request.limit) return total;
    }
}

class FoodSearchEndToEndTest : public StartupTest {};

TEST_F(FoodSearchEndToEndTest, TheHolderPagesThroughTheEmbeddedFunctionUntilAShortPage) {
    start();
    waitForPostFrame();
    auto nutrition = di::ServiceLocator::instance().get<NutritionServiceProtocol>();
    SilentAlert alert;
    NullAnalytics analytics;
    auto dayLog = nutrition->returnTodaysNutritionDayLog();
    SearchFoodsCubit holder({alert, analytics, *nutrition, &frames}, dayLog, dayLog->breakfast);
    PagingController &list = *holder.pagingController();

    for (const char *query : {"apple", "c"}) {
        holder.updateSubmittedSearchQuery(QString::fromLatin1(query));
        list.refresh();
        int pages = 1;
        while (true) {
            ASSERT_TRUE(settleEventLoop([&] { return holder.runningRequestCount() == 0; }, 10000)) << query;
            if (list.status() != PagingController::Status::loadingMore) break;
            EXPECT_EQ(list.count() % 10, 0);
            list.requestNextPage();
            ++pages;
        }
        EXPECT_EQ(list.status(), PagingController::Status::completed) << query;
        EXPECT_EQ(list.count(), matchesInTable(query)) << query;
        const QStringList names = list.itemNames();
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << query;
        EXPECT_EQ(pages, list.count() / 10 + 1) << query;
        if (QByteArray(query) == "apple") {
            EXPECT_EQ(names.value(0), "Apple");
            EXPECT_FALSE(names.contains("Pineapple"));
        } else {
            EXPECT_GT(pages, 3);
        }
    }
    EXPECT_TRUE(alert.shown.isEmpty());
}

}  // namespace
}  // namespace korvella::test
