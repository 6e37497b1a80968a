// The food search screen's state holder over a nutrition service whose
// answers the test gives: the query, the paging by result count, the
// dropped answers of older searches, the error alert and the saved foods.

#include "core/completer.h"
#include "domain/nutrition/favorite_food_snapshot.h"
#include "domain/nutrition/food.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/nutrition/cubit/search_foods/search_foods_cubit.h"
#include "platform/cloud/cloud_functions.h"
#include "support/empty_nutrition_service.h"
#include "support/event_loop.h"
#include "support/locale_scopes.h"
#include "support/null_analytics.h"
#include "support/virtual_time.h"
#include "ui/paging_controller.h"
#include "ui/text_field_controller.h"

#include <gtest/gtest.h>

namespace korvella::test {
namespace {

using FoodList = NutritionServiceProtocol::FoodList;

FoodList foods(int count, const QString &prefix = QStringLiteral("Food")) {
    FoodList list;
    for (int i = 1; i <= count; ++i) {
        auto food = std::make_shared<Food>();
        food->name = QStringLiteral("%1 %2").arg(prefix).arg(i);
        list.push_back(food);
    }
    return list;
}

// A nutrition service whose searches wait until the test answers them.
class SearchingNutrition : public EmptyNutritionService {
public:
    struct Request {
        QString country;
        QString language;
        int page = 0;
        QStringList previous;
        QString query;
        Completer<bool> answered;
        FoodList foods;
        std::exception_ptr error;

        void answer(FoodList list) {
            foods = std::move(list);
            answered.complete(true);
        }
        void fail() {
            error = std::make_exception_ptr(FunctionsError("unavailable", "down"));
            answered.complete(true);
        }
    };

    QCoro::Task<FoodList> searchAIFoods(QString country, QString language, int page, QStringList previous,
                                        QString query) override {
        auto request = std::make_shared<Request>();
        request->country = country;
        request->language = language;
        request->page = page;
        request->previous = previous;
        request->query = query;
        requests.push_back(request);
        co_await request->answered.future();
        if (request->error) std::rethrow_exception(request->error);
        co_return copied(request->foods);
    }
    std::vector<std::shared_ptr<LoggedFood>> returnRecentlyLoggedFoods() const override { return recent; }
    void setFavorites(FavoriteList list) { favoriteFoods_ = std::move(list); }
    void notify() { Q_EMIT changed(QString()); }

    std::vector<std::shared_ptr<Request>> requests;
    std::vector<std::shared_ptr<LoggedFood>> recent;
};

class RecordingAlert : public AlertProtocol {
public:
    void showAlert(const QString &title, const std::optional<QString> &message) override {
        shown << title + " | " + message.value_or(QString());
    }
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

class SearchFoodsCubitTest : public ::testing::Test {
protected:
    void SetUp() override { makeHolder(); }
    void makeHolder() {
        holder.reset();
        holder = std::make_unique<SearchFoodsCubit>(
            SearchFoodsCubit::Services{alert, analytics, nutrition, &frames}, dayLog, dayLog->lunch);
    }
    // Submits the query as the page does: the query, then a refresh.
    void submit(const QString &query) {
        holder->updateSubmittedSearchQuery(query);
        holder->pagingController()->refresh();
    }
    std::shared_ptr<SearchingNutrition::Request> last() { return nutrition.requests.back(); }
    PagingController &list() { return *holder->pagingController(); }

    DeviceLocaleScope device{QStringLiteral("en_US")};
    AppLocaleScope app{QStringLiteral("en_US")};
    SearchingNutrition nutrition;
    RecordingAlert alert;
    NullAnalytics analytics;
    ManualFrames frames;
    std::shared_ptr<NutritionDayLogItem> dayLog = std::make_shared<NutritionDayLogItem>();
    std::unique_ptr<SearchFoodsCubit> holder;
};

TEST_F(SearchFoodsCubitTest, SubmitsTheTrimmedQueryWithTheLocaleAndPagesByResultCount) {
    submit(QStringLiteral("  apple pie "));
    EXPECT_EQ(holder->state().submittedSearchQuery, "apple pie");
    ASSERT_EQ(nutrition.requests.size(), 1u);
    EXPECT_EQ(last()->query, "apple pie");
    EXPECT_EQ(last()->country, "US");
    EXPECT_EQ(last()->language, "en");
    EXPECT_EQ(last()->page, 0);
    EXPECT_TRUE(last()->previous.isEmpty());

    // 10 foods: the next key is 10 (page 1), with the shown names.
    last()->answer(foods(10));
    EXPECT_EQ(list().count(), 10);
    EXPECT_EQ(list().status(), PagingController::Status::loadingMore);
    EXPECT_EQ(list().nextPageKey(), 10);
    list().requestNextPage();
    ASSERT_EQ(nutrition.requests.size(), 2u);
    EXPECT_EQ(last()->page, 1);
    EXPECT_EQ(last()->previous, list().itemNames());
    EXPECT_EQ(last()->previous.size(), 10);
    // 12 foods: key 22, still sent as page 2.
    last()->answer(foods(12, "More"));
    EXPECT_EQ(list().nextPageKey(), 22);
    list().requestNextPage();
    EXPECT_EQ(last()->page, 2);
    // 7 foods end the list.
    last()->answer(foods(7, "Last"));
    EXPECT_EQ(list().count(), 29);
    EXPECT_EQ(list().status(), PagingController::Status::completed);
    list().requestNextPage();
    EXPECT_EQ(nutrition.requests.size(), 3u);
    EXPECT_EQ(holder->runningRequestCount(), 0);
    EXPECT_TRUE(alert.shown.isEmpty());
}

TEST_F(SearchFoodsCubitTest, WhitespaceOnlyAndRepeatedRequestsFetchNothing) {
    submit(QStringLiteral("   "));
    EXPECT_TRUE(nutrition.requests.empty());
    submit(QStringLiteral("pear"));
    holder->fetchPage(0);  // the same search and key, still running
    EXPECT_EQ(nutrition.requests.size(), 1u);
    EXPECT_EQ(holder->runningRequestCount(), 1);
    // Another key of the same search may run beside it.
    holder->fetchPage(10);
    EXPECT_EQ(nutrition.requests.size(), 2u);
    nutrition.requests[0]->answer({});
    EXPECT_EQ(list().status(), PagingController::Status::noItems);
    // Once answered, the key may be asked again.
    holder->fetchPage(0);
    EXPECT_EQ(nutrition.requests.size(), 3u);
}

TEST_F(SearchFoodsCubitTest, ANewQueryDropsTheOldAnswerAndItsFailureSilently) {
    submit(QStringLiteral("apple"));
    auto old = last();
    submit(QStringLiteral("pear"));
    auto current = last();
    old->answer(foods(10, "Apple"));
    EXPECT_EQ(list().count(), 0);
    EXPECT_EQ(list().status(), PagingController::Status::loadingFirstPage);

    // The same query submitted again also voids the answers before it.
    submit(QStringLiteral("pear"));
    current->fail();
    EXPECT_TRUE(alert.shown.isEmpty());
    EXPECT_EQ(list().status(), PagingController::Status::loadingFirstPage);
    last()->answer(foods(3, "Pear"));
    EXPECT_EQ(list().itemNames(), (QStringList{"Pear 1", "Pear 2", "Pear 3"}));
}

TEST_F(SearchFoodsCubitTest, ACurrentFailureShowsTheErrorInTheListAndTheAlert) {
    submit(QStringLiteral("apple"));
    last()->fail();
    EXPECT_EQ(list().status(), PagingController::Status::firstPageError);
    ASSERT_EQ(alert.shown.size(), 1);
    EXPECT_EQ(alert.shown[0], "Error | There was an error with your search, please check your connection and try again");
    // The retry asks for the same page again.
    list().retryLastFailedRequest();
    EXPECT_EQ(list().status(), PagingController::Status::loadingFirstPage);
    ASSERT_EQ(nutrition.requests.size(), 2u);
    last()->answer(foods(10));
    list().requestNextPage();
    last()->fail();
    EXPECT_EQ(list().status(), PagingController::Status::moreError);
    EXPECT_EQ(list().count(), 10);
    EXPECT_EQ(alert.shown.size(), 2);
}

TEST_F(SearchFoodsCubitTest, TheFieldGetsTheFocusOnlyWhenNothingIsSaved) {
    // Nothing saved: the first refresh after the first frame focuses the field.
    EXPECT_FALSE(holder->state().textFieldHasFocus);
    frames.drawFrame();
    EXPECT_TRUE(holder->searchFocusNode()->hasFocus());
    EXPECT_TRUE(holder->textFieldHasFocus());
    holder->unfocusTextField();
    EXPECT_FALSE(holder->searchFocusNode()->hasFocus());
    EXPECT_FALSE(holder->state().textFieldHasFocus);
    // Later refreshes never focus it.
    nutrition.notify();
    EXPECT_FALSE(holder->searchFocusNode()->hasFocus());

    // A logged food, or a favourite: no focus, and the lists are shown.
    auto logged = std::make_shared<LoggedFood>();
    logged->identifier = QStringLiteral("l1");
    nutrition.recent = {logged};
    makeHolder();
    frames.drawFrame();
    EXPECT_FALSE(holder->searchFocusNode()->hasFocus());
    EXPECT_EQ(holder->recentlyLoggedFoodCount(), 1);

    nutrition.recent.clear();
    nutrition.setFavorites({std::make_shared<FavoriteFoodSnapshot>()});
    makeHolder();
    frames.drawFrame();
    EXPECT_FALSE(holder->searchFocusNode()->hasFocus());
    EXPECT_EQ(holder->favoriteFoodCount(), 1);
    // A notification reads the lists again.
    nutrition.setFavorites({});
    nutrition.notify();
    EXPECT_EQ(holder->favoriteFoodCount(), 0);
}

TEST_F(SearchFoodsCubitTest, ClearingTheQueryKeepsTheResults) {
    holder->updateSearchQuery(QStringLiteral(" apple "));
    EXPECT_EQ(holder->searchQuery(), " apple ");
    holder->searchTextController()->setText(QStringLiteral(" apple "));
    submit(holder->searchQuery());
    last()->answer(foods(4));
    holder->clearSearchQuery();
    EXPECT_EQ(holder->searchQuery(), "");
    EXPECT_EQ(holder->searchTextController()->text(), "");
    EXPECT_EQ(holder->submittedSearchQuery(), "apple");
    EXPECT_EQ(list().count(), 4);
}

TEST_F(SearchFoodsCubitTest, CloseStopsFollowingTheServiceAndTheFocus) {
    holder->close();
    nutrition.setFavorites({std::make_shared<FavoriteFoodSnapshot>()});
    nutrition.notify();
    frames.drawFrame();
    EXPECT_EQ(holder->favoriteFoodCount(), 0);
    EXPECT_EQ(holder->searchTextController(), nullptr);
    drainEventLoop();
}

TEST(SearchFoodsStateTest, ComparesByValueAndCopiesWithTheNamedValues) {
    auto dayLog = std::make_shared<NutritionDayLogItem>();
    const SearchFoodsState a{.targetMeal = dayLog->lunch, .nutritionDayLogItem = dayLog};
    const SearchFoodsState b = a.copyWith({.searchQuery = QStringLiteral("x")});
    EXPECT_FALSE(a == b);
    EXPECT_EQ(b.targetMeal, a.targetMeal);
    EXPECT_EQ(b.copyWith({.searchQuery = QString()}), a);
    // Equal logged foods in other objects compare equal; favourites by identity.
    auto one = std::make_shared<LoggedFood>();
    one->identifier = QStringLiteral("l1");
    auto same = std::make_shared<LoggedFood>();
    same->identifier = QStringLiteral("l1");
    EXPECT_EQ(a.copyWith({.recentlyLoggedFoods = std::vector{one}}), a.copyWith({.recentlyLoggedFoods = std::vector{same}}));
    auto favorite = std::make_shared<FavoriteFoodSnapshot>();
    EXPECT_FALSE(a.copyWith({.favoriteFoods = std::vector{favorite}}) ==
                 a.copyWith({.favoriteFoods = std::vector{std::make_shared<FavoriteFoodSnapshot>()}}));
    // The meal and the day log compare by contents.
    auto otherLog = std::make_shared<NutritionDayLogItem>(*dayLog);
    EXPECT_EQ((SearchFoodsState{.targetMeal = a.targetMeal, .nutritionDayLogItem = otherLog}), a);
}

}  // namespace
}  // namespace korvella::test
