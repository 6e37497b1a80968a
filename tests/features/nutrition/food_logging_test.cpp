// The food logging screens' holders over the real nutrition store (embedded
// stores in a temporary folder) on virtual time in Berlin: quick add, the
// food detail in its three modes, the search page's rows and bodies, the two
// option sheets and the fasting card.

#include "journal_fixture.h"

#include "core/date_pattern_formatter.h"
#include "domain/nutrition/favorite_food_snapshot.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/nutrition/cubit/fasting/fasting_timer_cubit.h"
#include "features/nutrition/cubit/food_options/add_food_options_cubit.h"
#include "features/nutrition/cubit/food_options/food_log_options_cubit.h"
#include "recording_nutrition_coach.h"
#include "features/nutrition/cubit/nutrition_detail/nutrition_detail_cubit.h"
#include "features/nutrition/cubit/quick_add/quick_add_cubit.h"
#include "features/nutrition/cubit/search_foods_page/search_foods_page_presenter.h"
#include "features/nutrition/cubit/search_foods_page/search_result_row.h"
#include "platform/apple/haptics.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/nutrition/diet_compliance_service.h"
#include "support/locale_scopes.h"
#include "support/null_analytics.h"
#include "support/await_task.h"
#include "support/view_harness.h"
#include "support/notify_checker.h"
#include "ui/adaptive_dialog.h"
#include "ui/progress_overlay_protocol.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

namespace {

struct RecordingOverlay : ProgressOverlayProtocol {
    void show(ProgressOverlayStyle style, const QString &text) override { shown.push_back({style, text}); }
    void dismiss() override { ++dismissed; }
    std::vector<std::pair<ProgressOverlayStyle, QString>> shown;
    int dismissed = 0;
};

struct ScriptedDialogs : AdaptiveDialogPresenterProtocol {
    QCoro::Task<std::optional<QString>> showAdaptiveDialog(AdaptiveDialogRequest request) override {
        shown.push_back(request);
        co_return answer;
    }
    std::optional<QString> answer;
    std::vector<AdaptiveDialogRequest> shown;
};

class ScriptedAlert : public AlertProtocol {
public:
    void showAlert(const QString &, const std::optional<QString> &) override {}
    QCoro::Task<bool> showAlertWithConfirmation(std::vector<AlertButton>, const QString &title,
                                                const std::optional<QString> &message) override {
        asked << title + QLatin1Char('|') + message.value_or(QString());
        co_return answer;
    }
    QCoro::Task<std::optional<QString>> showAlertWithTextField(std::vector<AlertButton>, const std::optional<QString> &,
                                                               const QString &, AlertTextFieldOptions) override {
        co_return std::nullopt;
    }
    bool answer = false;
    QStringList asked;
};

using RecordingCoach = RecordingNutritionCoach;

struct RecordingAnalytics : NullAnalytics {
    void logCustomEventWithParameters(KVAnalyticsEvent event, Json &parameters, const std::optional<QString> &) override {
        events.push_back({event, parameters});
    }
    std::vector<std::pair<KVAnalyticsEvent, Json>> events;
};

FoodPtr apple() {
    auto food = std::make_shared<Food>();
    food->foodId = QStringLiteral("apple");
    food->name = QStringLiteral("Apple");
    food->caloriesPerGram = 0.52;
    food->nutrientsPerGram.setCalories(0.52);
    food->nutrientsPerGram.setCarbs(0.14);
    food->nutrientsPerGram.setFat(0.002);
    food->servings = {Serving{QStringLiteral("cup"), 240}, Serving{QStringLiteral("medium"), 182}};
    return food;
}

FoodPtr customFood() {
    auto food = std::make_shared<Food>();
    food->foodId = QStringLiteral("shake");
    food->name = QStringLiteral("Shake");
    food->isCustomFood = true;
    food->caloriesPerGram = 1.2;
    food->nutrientsPerGram.setCalories(1.2);
    food->nutrientsPerGram.setProtein(0.2);
    food->customDefaultServing = Serving{QStringLiteral("g"), 100};
    food->servings = {Serving{QStringLiteral("scoop"), 30}, Serving{QString(), 50}};
    return food;
}

class FoodLoggingTest : public JournalTest {
protected:
    void SetUp() override {
        JournalTest::SetUp();
        day = logDay(berlinClock(2024, 3, 7, 9), {300});
        meal = day->breakfast;
    }
    std::unique_ptr<QuickAddCubit> quickAdd(std::shared_ptr<LoggedCalories> entry = nullptr) {
        return std::make_unique<QuickAddCubit>(
            QuickAddCubit::Services{.nutrition = *store, .haptics = haptics, .progress = overlay, .close = [this] { ++closed; }},
            meal, day, std::move(entry));
    }
    std::unique_ptr<NutritionDetailCubit> detail(FoodPtr food, std::shared_ptr<LoggedFood> entry = nullptr,
                                                 bool again = false) {
        NutritionDetailCubit::Navigator nav{.pop = [this](QVariant v) { pops << v; }, .popUntilRoot = [this] { ++toRoot; }};
        if (editForm) nav.editCustomFood = editForm;
        return std::make_unique<NutritionDetailCubit>(
            NutritionDetailCubit::Services{.nutrition = *store, .haptics = haptics, .dialogs = [this] { return &dialogs; },
                                           .navigator = nav},
            std::move(food), meal, day, std::move(entry), again);
    }
    std::shared_ptr<LoggedFood> logged(FoodPtr food, const Serving &serving, double quantity) {
        auto e = std::make_shared<LoggedFood>();
        e->food = std::move(food);
        e->trackedServing = serving;
        e->quantity = quantity;
        return e;
    }

    NutritionDayLogItemPtr day;
    MealLogItemPtr meal;
    RecordingHaptics haptics;
    RecordingOverlay overlay;
    ScriptedDialogs dialogs;
    int closed = 0;
    int toRoot = 0;
    QVariantList pops;
    std::function<QCoro::Task<void>(FoodPtr)> editForm;
};

// --- Quick add ---

TEST_F(FoodLoggingTest, QuickAddAcceptsHalfAGramOfFatAndAppendsOneEntry) {
    auto sheet = quickAdd();
    sheet->descriptionEdited(QStringLiteral("Snack"));
    sheet->field(Nutrient::totalLipid)->textEdited(QStringLiteral("0.5"));
    sheet->save();
    sheet->save();  // closed sheet's second tap: the flag keeps it out
    ASSERT_EQ(meal->foodLogs.size(), 2u);
    auto added = std::dynamic_pointer_cast<LoggedCalories>(meal->foodLogs.back());
    ASSERT_NE(added, nullptr);
    EXPECT_DOUBLE_EQ(added->fats, 0.5);
    EXPECT_EQ(added->description, QStringLiteral("Snack"));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    // Stored: read back after the day log's write.
    EXPECT_EQ(entryIds(*store->nutritionDayLogForDate(berlinClock(2024, 3, 7, 9))).size(), 2);
}

TEST_F(FoodLoggingTest, QuickAddRefusesAllZerosThenWorksAgain) {
    auto sheet = quickAdd();
    sheet->save();
    EXPECT_FALSE(sheet->saving());
    EXPECT_EQ(meal->foodLogs.size(), 1u);
    EXPECT_EQ(haptics.count(HapticImpact::Heavy), 1);
    ASSERT_EQ(overlay.shown.size(), 1u);
    EXPECT_EQ(overlay.shown[0].first, ProgressOverlayStyle::toast);
    EXPECT_EQ(overlay.shown[0].second, QStringLiteral("Please enter a value greater than 0"));
    EXPECT_EQ(closed, 0);
    sheet->field(Nutrient::energy)->textEdited(QStringLiteral("120"));
    sheet->save();
    EXPECT_EQ(meal->foodLogs.size(), 2u);
    EXPECT_EQ(closed, 1);
}

TEST_F(FoodLoggingTest, QuickAddRowsReadCommasKeepValuesOnBadTextAndClampNegatives) {
    DeviceLocaleScope locale(QStringLiteral("en_US"));
    auto sheet = quickAdd();
    auto *carbs = sheet->field(Nutrient::carbohydrate);
    EXPECT_EQ(carbs->controller()->text(), QStringLiteral("0"));
    carbs->textEdited(QStringLiteral("12,5"));
    EXPECT_DOUBLE_EQ(sheet->state().entry->carbs, 12.5);
    carbs->textEdited(QString());
    carbs->textEdited(QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(sheet->state().entry->carbs, 12.5);
    sheet->field(Nutrient::protein)->textEdited(QStringLiteral("-4"));
    EXPECT_DOUBLE_EQ(sheet->state().entry->protein, 0);
}

TEST_F(FoodLoggingTest, QuickAddEditsACopyAndReplacesTheEntryInPlaceOnSave) {
    auto original = std::dynamic_pointer_cast<LoggedCalories>(meal->foodLogs.front());
    ASSERT_NE(original, nullptr);
    meal->foodLogs.push_back(entry(QStringLiteral("later"), 50));
    {
        auto dismissed = quickAdd(original);
        dismissed->field(Nutrient::energy)->textEdited(QStringLiteral("999"));
    }
    EXPECT_DOUBLE_EQ(original->calories, 300) << "a dismissed sheet leaves the entry";
    auto sheet = quickAdd(original);
    sheet->field(Nutrient::energy)->textEdited(QStringLiteral("450"));
    sheet->save();
    ASSERT_EQ(meal->foodLogs.size(), 2u);
    EXPECT_EQ(meal->foodLogs[0]->identifier, original->identifier);
    EXPECT_DOUBLE_EQ(meal->foodLogs[0]->getCalories(), 450);
}

// --- Food detail ---

TEST_F(FoodLoggingTest, DetailModes) {
    struct Case {
        bool entry, again, custom;
        const char *title;
        bool deletes, editIcon;
    };
    const Case cases[] = {{false, false, false, "Add Food", false, false},
                          {false, false, true, "Add Food", false, true},
                          {true, true, true, "Add Food", false, false},
                          {true, false, false, "Edit Food", true, false}};
    for (const Case &c : cases) {
        FoodPtr food = c.custom ? customFood() : apple();
        auto d = detail(food, c.entry ? logged(food, food->servings[0], 1) : nullptr, c.again);
        EXPECT_EQ(d->title(), QLatin1String(c.title));
        EXPECT_EQ(d->showsDelete(), c.deletes);
        EXPECT_EQ(d->showsEditFoodIcon(), c.editIcon);
    }
}

TEST_F(FoodLoggingTest, DetailPutsAMissingTrackedServingFirstAndShowsTheQuantityRounded) {
    FoodPtr food = apple();
    auto entry = logged(food, Serving{QStringLiteral("slice"), 20}, 1.5);
    auto d = detail(food, entry);
    EXPECT_EQ(d->currentServingIndex(), 0);
    EXPECT_EQ(d->pickerRows().first(), QStringLiteral("slice (20 g)"));
    EXPECT_EQ(d->servingQuantityController()->text(), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(d->state().servingQuantity, 1.5);
    EXPECT_EQ(d->totalText(), QStringLiteral("30 g"));
    EXPECT_EQ(food->servings.size(), 2u) << "the passed food is not touched";
    d->onQuantityChanged(QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(d->state().servingQuantity, 3);
    d->onQuantityChanged(QString());
    EXPECT_DOUBLE_EQ(d->state().servingQuantity, 1);
    EXPECT_EQ(d->totalText(), QStringLiteral("20 g"));
    d->onQuantityChanged(QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(d->state().servingQuantity, 1);
}

TEST_F(FoodLoggingTest, DetailReadsALeadingSeparatorAsAFractionInBothLocales) {
    for (const char *name : {"en_US", "de_DE"}) {
        DeviceLocaleScope locale{QString::fromLatin1(name)};
        auto d = detail(apple());
        const QString separator = QLatin1String(name) == QLatin1String("de_DE") ? QStringLiteral(",5") : QStringLiteral(".5");
        d->onQuantityChanged(separator);
        EXPECT_DOUBLE_EQ(d->state().servingQuantity, 0.5) << name;
    }
}

TEST_F(FoodLoggingTest, DetailTextsOfADatabaseFood) {
    auto d = detail(apple());
    EXPECT_EQ(d->servingBoxText(), QStringLiteral("cup (240 g)"));
    EXPECT_EQ(d->totalText(), QStringLiteral("240 g"));
    const QVariantList rows = d->nutrientRows();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].toMap()[QStringLiteral("title")].toString(), QStringLiteral("Calories"));
    EXPECT_EQ(rows[0].toMap()[QStringLiteral("amount")].toString(), QStringLiteral("124.8 kcal"));
    EXPECT_EQ(rows[3].toMap()[QStringLiteral("title")].toString(), QStringLiteral("Protein"));
    EXPECT_EQ(rows[3].toMap()[QStringLiteral("amount")].toString(), QStringLiteral("0 g")) << "no protein shows 0 g";
}

TEST_F(FoodLoggingTest, DetailOfACustomFoodShowsItsDefaultServingFirstWithoutStoringIt) {
    FoodPtr food = customFood();
    auto d = detail(food);
    EXPECT_EQ(d->pickerRows(), (QStringList{QStringLiteral("100 g"), QStringLiteral("scoop - 30 g"), QStringLiteral("50 g")}));
    EXPECT_EQ(d->servingBoxText(), QStringLiteral("100 g"));
    for (int i = 0; i < 3; ++i) {
        auto page = detail(food);
        page->save();
    }
    ASSERT_EQ(meal->foodLogs.size(), 4u);
    for (std::size_t i = 1; i < 4; ++i) {
        auto e = std::dynamic_pointer_cast<LoggedFood>(meal->foodLogs[i]);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->food->servings, food->servings) << "logged " << i << " times";
        EXPECT_EQ(e->trackedServing->weight, 100);
    }
    // Logging the stored entry again keeps its servings too.
    auto again = detail(std::dynamic_pointer_cast<LoggedFood>(meal->foodLogs[1])->food,
                        std::dynamic_pointer_cast<LoggedFood>(meal->foodLogs[1]), true);
    again->save();
    EXPECT_EQ(std::dynamic_pointer_cast<LoggedFood>(meal->foodLogs.back())->food->servings, food->servings);
}

TEST_F(FoodLoggingTest, DetailSavesOnceAndAddsASecondEntryForAPastLog) {
    FoodPtr food = apple();
    auto first = logged(food, food->servings[1], 1);
    meal->addFoodLog(first);
    auto d = detail(food, first, true);
    d->onQuantityChanged(QStringLiteral("2"));
    d->save();
    d->save();
    ASSERT_EQ(meal->foodLogs.size(), 3u);
    EXPECT_EQ(pops, (QVariantList{true}));
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    EXPECT_DOUBLE_EQ(first->quantity.value_or(0), 1) << "the first entry stays";
    auto second = std::dynamic_pointer_cast<LoggedFood>(meal->foodLogs.back());
    EXPECT_NE(second->identifier, first->identifier);
    EXPECT_DOUBLE_EQ(second->quantity.value_or(0), 2);
    EXPECT_EQ(second->trackedServing->label, QStringLiteral("medium"));
}

TEST_F(FoodLoggingTest, DetailEditsInPlaceAndDeletesDownToTheJournal) {
    FoodPtr food = apple();
    auto entry = logged(food, food->servings[0], 1);
    meal->addFoodLog(entry);
    auto edit = detail(food, entry);
    edit->setCurrentServingIndex(1);
    edit->save();
    EXPECT_EQ(meal->foodLogs.size(), 2u);
    EXPECT_EQ(entry->trackedServing->label, QStringLiteral("medium"));

    auto del = detail(food, entry);
    dialogs.answer = QStringLiteral("cancel");
    del->deleteTapped();
    EXPECT_EQ(meal->foodLogs.size(), 2u);
    EXPECT_EQ(toRoot, 0);
    dialogs.answer = QStringLiteral("delete");
    del->deleteTapped();
    EXPECT_EQ(meal->foodLogs.size(), 1u);
    EXPECT_EQ(toRoot, 1);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].message, QStringLiteral("Are you sure you want to delete this food log?"));
}

TEST_F(FoodLoggingTest, DetailReloadsTheCustomFoodAfterTheFormAndLogsTheNewValues) {
    FoodPtr stored = customFood();
    store->saveCustomFood(stored);
    FoodPtr formGot;
    editForm = [this, &formGot](FoodPtr food) -> QCoro::Task<void> {
        formGot = food;
        auto edited = food->copyObject();
        edited->caloriesPerGram = 2;
        edited->nutrientsPerGram.setCalories(2);
        store->saveCustomFood(edited);
        co_return;
    };
    auto d = detail(stored);
    d->onQuantityChanged(QStringLiteral("2"));
    d->editFoodTapped();
    ASSERT_NE(formGot, nullptr);
    EXPECT_EQ(formGot->servings.size(), stored->servings.size()) << "the form gets the stored food";
    EXPECT_DOUBLE_EQ(d->state().servingQuantity, 2);
    d->save();
    auto e = std::dynamic_pointer_cast<LoggedFood>(meal->foodLogs.back());
    EXPECT_DOUBLE_EQ(e->getCalories(), 2 * 100 * 2);
}

// --- Search rows ---

TEST_F(FoodLoggingTest, SearchRowSubtitles) {
    FoodPtr food = apple();
    auto past = logged(food, Serving{QStringLiteral("1 cup"), 240}, 2);
    EXPECT_EQ(searchResultRow(*food, past.get()).subtitle, QStringLiteral("125 kcal, 1 cup (240g)"));
    EXPECT_EQ(searchResultRow(*food, nullptr).subtitle, QStringLiteral("125 kcal, cup (240g)"));
    Food bare;
    bare.name = QStringLiteral("Bare");
    EXPECT_EQ(searchResultRow(bare, nullptr).subtitle, QStringLiteral("No servings available"));
    EXPECT_EQ(searchResultRow(*customFood(), nullptr).subtitle, QStringLiteral("120 kcal, 100g"));
    FoodPtr old = customFood();
    old->customDefaultServing.reset();
    EXPECT_EQ(searchResultRow(*old, nullptr).subtitle, QStringLiteral("120 kcal, 100g"));
    const auto favorite = favoriteResultRow(FavoriteFoodSnapshot::fromFoodLog(*past));
    ASSERT_TRUE(favorite);
    EXPECT_EQ(favorite->row.subtitle, QStringLiteral("250 kcal, 2 1 cup"));
    EXPECT_NE(favorite->opens->identifier, past->identifier);
    // A custom food's favourite states the amount in the food's unit, as its
    // detail does: with the default serving, or another of its servings.
    FoodPtr shake = customFood();
    const struct {
        Serving serving;
        double quantity;
        const char *subtitle;
    } customCases[] = {{Serving{QStringLiteral("g"), 100}, 1, "120 kcal, 100 g"},
                       {Serving{QStringLiteral("g"), 60}, 2, "144 kcal, 120 g"},
                       {Serving{QStringLiteral("scoop"), 30}, 1, "36 kcal, 30 g"}};
    for (const auto &c : customCases) {
        const auto row = favoriteResultRow(FavoriteFoodSnapshot::fromFoodLog(*logged(shake, c.serving, c.quantity)));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->row.subtitle, QString::fromUtf8(c.subtitle));
    }
}

TEST_F(FoodLoggingTest, SearchPageBodiesButtonsAndSubmitOrder) {
    RecordingAnalytics analytics;
    ScriptedAlert alert;
    ManualFrames frames;
    SearchFoodsCubit cubit({.alert = alert, .analytics = analytics, .nutrition = *store, .frames = &frames}, day, meal);
    QVariantList popped;
    SearchFoodsPagePresenter page(&cubit, {.openDetail = [](FoodPtr, std::shared_ptr<LoggedFood>, bool) -> QCoro::Task<QVariant> {
                                               co_return true;
                                           },
                                           .openCustomFoods = nullptr,
                                           .pop = [&](QVariant v) { popped << v; },
                                           .dismissOverlay = nullptr});
    EXPECT_EQ(page.body(), SearchFoodsPagePresenter::Body::empty);
    EXPECT_FALSE(page.canOpenCustomFoods());
    EXPECT_FALSE(page.showsClear());
    page.textEdited(QStringLiteral("  apple  "));
    EXPECT_TRUE(page.showsClear());
    EXPECT_FALSE(page.showsCancel());
    page.fieldFocusChanged(true);
    EXPECT_TRUE(page.showsCancel());
    page.submit(QString());
    EXPECT_TRUE(analytics.events.empty());
    page.submit(QStringLiteral("  apple  "));
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].second["query_length"].get<int>(), 9);
    EXPECT_EQ(cubit.submittedSearchQuery(), QStringLiteral("apple"));
    EXPECT_EQ(page.body(), SearchFoodsPagePresenter::Body::results);
    cubit.pagingController()->appendLastPage({apple()});
    EXPECT_EQ(page.resultRow(0)[QStringLiteral("name")].toString(), QStringLiteral("Apple"));
    page.openResult(0);
    EXPECT_EQ(popped, (QVariantList{true})) << "a detail answering true closes the page";
    cubit.close();
}

// The saved body as drawn: the favourites as the list's rows, the gap, then
// the past logs; a new favourite shows at once; the results' footer shows a
// failed next page.
TEST_F(FoodLoggingTest, SearchPageDrawsFavouritesThenPastLogs) {
    auto past = logged(apple(), Serving{QStringLiteral("1 cup"), 240}, 2);
    past->identifier = QStringLiteral("past-apple");
    meal->foodLogs.push_back(past);
    ASSERT_TRUE(store->saveNutritionDayLog(day));
    RecordingAnalytics analytics;
    ScriptedAlert alert;
    ManualFrames frames;
    SearchFoodsCubit cubit({.alert = alert, .analytics = analytics, .nutrition = *store, .frames = &frames}, day, meal);
    SearchFoodsPagePresenter presenter(&cubit, {.openDetail = nullptr, .openCustomFoods = nullptr, .pop = [](QVariant) {},
                                                .dismissOverlay = nullptr});
    ViewHarness view;
    ASSERT_TRUE(view.load(QStringLiteral("features/nutrition/view/search_foods/SearchFoodsPage.qml"),
                          {{QStringLiteral("presenter"), QVariant::fromValue(&presenter)}}));
    frames.drawFrame();
    ASSERT_TRUE(view.waitUntil([&] { return view.isVisible(QStringLiteral("pastLogResult_0")); }));
    EXPECT_FALSE(view.isVisible(QStringLiteral("favoritesHeader")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("savedFoodsGap")));
    QSignalSpy saved(&presenter, &SearchFoodsPagePresenter::savedRowsChanged);
    presenter.textEdited(QStringLiteral("ap"));
    EXPECT_EQ(saved.count(), 0) << "typing leaves the saved rows as they are";
    presenter.textEdited(QString());
    ASSERT_TRUE(awaitTask(store->toggleFavoriteFood(past)));
    ASSERT_TRUE(view.waitUntil([&] { return view.isVisible(QStringLiteral("favoriteResult_0")); }));
    EXPECT_EQ(saved.count(), 1);
    EXPECT_TRUE(view.isVisible(QStringLiteral("favoritesHeader")));
    EXPECT_TRUE(view.isVisible(QStringLiteral("savedFoodsGap")));
    EXPECT_EQ(ViewHarness::findIn(view.item(QStringLiteral("favoriteResult_0")), QStringLiteral("searchResultName"))
                  ->property("text").toString(),
              QStringLiteral("Apple"));
    // The favourites come first, the past logs 24 points below the last one.
    QQuickItem *favorite = view.item(QStringLiteral("favoriteResult_0"));
    QQuickItem *header = view.item(QStringLiteral("pastLogsHeader"));
    const auto gap = [&] {
        return header->mapToScene(QPointF(0, 0)).y() - favorite->mapToScene(QPointF(0, favorite->height())).y();
    };
    EXPECT_TRUE(view.waitUntil([&] { return std::abs(gap() - 24 * view.scale().height) < 0.5; })) << gap();
    view.screenshot(QStringLiteral("search_foods_saved_view"));
    // The results' footer: a failed next page says so under the rows.
    cubit.updateSubmittedSearchQuery(QStringLiteral("apple"));
    cubit.pagingController()->appendPage({apple()}, 1);
    cubit.pagingController()->setError(QStringLiteral("offline"));
    ASSERT_TRUE(view.waitUntil([&] { return view.isVisible(QStringLiteral("searchMoreError")); }));
    EXPECT_EQ(view.text(QStringLiteral("searchMoreError")), QStringLiteral("Something went wrong. Tap to try again."));
    view.unload();
    cubit.close();
}

TEST_F(FoodLoggingTest, SearchListStateTexts) {
    RecordingAnalytics analytics;
    ScriptedAlert alert;
    ManualFrames frames;
    SearchFoodsCubit cubit({.alert = alert, .analytics = analytics, .nutrition = *store, .frames = &frames}, day, meal);
    SearchFoodsPagePresenter page(&cubit, {.openDetail = nullptr, .openCustomFoods = nullptr, .pop = [](QVariant) {},
                                           .dismissOverlay = nullptr});
    cubit.pagingController()->setError(QStringLiteral("down"));
    EXPECT_EQ(page.listTitle(), QStringLiteral("Something went wrong"));
    EXPECT_EQ(page.listButton(), QStringLiteral("Try Again"));
    cubit.pagingController()->refresh();
    cubit.pagingController()->appendLastPage({});
    EXPECT_EQ(page.listTitle(), QStringLiteral("No items found"));
    EXPECT_EQ(page.listText(), QStringLiteral("The list is currently empty."));
    cubit.pagingController()->refresh();
    cubit.pagingController()->appendPage({apple()}, 1);
    cubit.pagingController()->setError(QStringLiteral("down"));
    EXPECT_EQ(page.listState(), SearchFoodsPagePresenter::ListState::moreError);
    EXPECT_EQ(page.listTitle(), QStringLiteral("Something went wrong. Tap to try again."));
    cubit.close();
}

// --- The option sheets ---

TEST_F(FoodLoggingTest, AddFoodSheetSendsTextAndRecordingAndWaitsForItsPages) {
    RecordingCoach coach;
    int sheetClosed = 0;
    AddFoodOptionsCubit::Navigator nav{
        .openQuickAdd = [this]() -> QCoro::Task<QVariant> {
            meal->addFoodLog(entry(QStringLiteral("qa"), 10));
            co_return QVariant();
        },
        .openSearch = []() -> QCoro::Task<QVariant> { co_return QVariant(); },
        .close = [&] { ++sheetClosed; }};
    AddFoodOptionsCubit sheet(meal, day, &coach, nav, nullptr);
    sheet.describe(QStringLiteral("two eggs"), false);
    sheet.describe(QStringLiteral("/tmp/rec.m4a"), true);
    EXPECT_EQ(coach.calls, (QStringList{QStringLiteral("text:two eggs"), QStringLiteral("audio:/tmp/rec.m4a")}));
    EXPECT_EQ(coach.lastMeal, meal);
    EXPECT_EQ(coach.lastDay, day);
    sheet.quickAdd();
    EXPECT_EQ(meal->foodLogs.size(), 2u);
    EXPECT_EQ(sheetClosed, 1);
    sheet.search();
    EXPECT_EQ(sheetClosed, 2) << "leaving the search without a food still closes the sheet";
    coach.closedModes.insert(AssistantMode::nutritionCamera);
    EXPECT_FALSE(sheet.canTakePhoto());
    sheet.takePhoto();
    EXPECT_EQ(coach.calls.size(), 2);
    coach.closedModes.clear();
    sheet.takePhoto();
    EXPECT_EQ(coach.calls.last(), QStringLiteral("camera"));
}

TEST_F(FoodLoggingTest, LoggedFoodSheetEditsDeletesAndTogglesFavourites) {
    ScriptedAlert alert;
    QVariantList results;
    bool favourite = true;
    int toggles = 0;
    FoodLogOptionsCubit sheet({.nutrition = *store,
                               .alert = alert,
                               .favorites = {.isFavorite = [&](const FoodLogItem &) { return favourite; },
                                             .toggle = [&](FoodLogItemPtr) -> QCoro::Task<bool> {
                                                 ++toggles;
                                                 favourite = !favourite;
                                                 co_return true;
                                             }},
                               .close = [&](QVariant v) { results << v; }},
                              meal->foodLogs.front(), meal, day);
    EXPECT_EQ(sheet.favoriteTitle(), QStringLiteral("Remove from Favorites"));
    sheet.favoriteTapped();
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(sheet.favoriteTitle(), QStringLiteral("Add to Favorites"));
    sheet.editTapped();
    alert.answer = false;
    sheet.deleteTapped();
    EXPECT_EQ(meal->foodLogs.size(), 1u) << "a cancelled delete keeps the entry";
    alert.answer = true;
    sheet.deleteTapped();
    EXPECT_TRUE(meal->foodLogs.empty());
    EXPECT_EQ(results, (QVariantList{QStringLiteral("favoriteChanged"), QStringLiteral("edit"), QStringLiteral("deleted")}));
}

// --- The fasting card ---

EatingStyleConfigPtr window(EatingStyle style, std::optional<TimeOfDay> start, std::optional<TimeOfDay> end) {
    auto c = std::make_shared<EatingStyleConfig>();
    c->style = style;
    c->eatingWindowStart = start;
    c->eatingWindowEnd = end;
    return c;
}

struct FastingCase {
    const char *name;
    EatingStyle style;
    std::optional<TimeOfDay> start, end;
    int month, day, hour, minute, second;
    bool fasting;
    const char *remaining;
    const char *firstLine;
    bool countdown;
    qint64 elapsedSeconds;
};
void PrintTo(const FastingCase &c, std::ostream *os) { *os << c.name; }

QDateTime berlin(int month, int day, int h, int m, int s = 0) {
    return berlinClock(2024, month, day, h, m).addSecs(s);
}

const FastingCase kFastingCases[] = {
    {"LastHalfMinuteOfTheWindow", EatingStyle::if_16_8, TimeOfDay{12, 0}, TimeOfDay{20, 0}, 3, 7, 19, 59, 30, false,
     "00:00:30", "Eating window", true, 7 * 3600 + 59 * 60 + 30},
    {"WindowJustOver", EatingStyle::if_16_8, TimeOfDay{12, 0}, TimeOfDay{20, 0}, 3, 7, 20, 0, 0, true, "16:00:00",
     "Fasting", true, 0},
    {"OvernightInside", EatingStyle::if_16_8, TimeOfDay{20, 0}, TimeOfDay{4, 0}, 3, 7, 2, 0, 0, false, "02:00:00",
     "Eating window", true, 6 * 3600},
    {"OvernightFasting", EatingStyle::if_16_8, TimeOfDay{20, 0}, TimeOfDay{4, 0}, 3, 7, 10, 0, 0, true, "10:00:00",
     "Fasting", true, 6 * 3600},
    {"EmptyWindowBefore", EatingStyle::omad, TimeOfDay{18, 0}, TimeOfDay{18, 0}, 3, 7, 10, 0, 0, true, "08:00:00",
     "Fasting", true, 16 * 3600},
    {"EmptyWindowAfter", EatingStyle::omad, TimeOfDay{18, 0}, TimeOfDay{18, 0}, 3, 7, 19, 0, 0, true, "23:00:00",
     "Fasting", true, 3600},
    {"NoTimes", EatingStyle::if_18_6, std::nullopt, std::nullopt, 3, 7, 10, 0, 0, false, "00:00:00", "Eating window",
     false, 0},
    {"SpringClockChange", EatingStyle::if_16_8, TimeOfDay{12, 0}, TimeOfDay{20, 0}, 3, 30, 21, 0, 0, true,
     "14:00:00", "Fasting", true, 3600},
    {"EatStopEatNoCountdown", EatingStyle::eatStopEat, std::nullopt, std::nullopt, 3, 7, 10, 0, 0, false,
     "00:00:00", "Normal day", false, 0},
    {"CalorieCyclingWithoutDays", EatingStyle::calorieCycling, std::nullopt, std::nullopt, 3, 7, 10, 0, 0, false,
     "00:00:00", "Workout day", false, 0},
};

class FastingTable : public FoodLoggingTest, public ::testing::WithParamInterface<FastingCase> {};

TEST_P(FastingTable, CardState) {
    const FastingCase &c = GetParam();
    // Made here: the zone is Berlin only once the fixture is set up.
    time.setNow(berlin(c.month, c.day, c.hour, c.minute, c.second));
    FastingTimerCubit cubit(&time, &time);
    cubit.configure(window(c.style, c.start, c.end));
    EXPECT_EQ(cubit.state().isFasting, c.fasting);
    EXPECT_EQ(cubit.countdown(), QLatin1String(c.remaining));
    EXPECT_EQ(cubit.firstLine(), QLatin1String(c.firstLine));
    EXPECT_EQ(cubit.showsCountdown(), c.countdown);
    EXPECT_EQ(cubit.state().elapsed.count(), c.elapsedSeconds);
    EXPECT_TRUE(cubit.shown());
}

INSTANTIATE_TEST_SUITE_P(Table, FastingTable, ::testing::ValuesIn(kFastingCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FoodLoggingTest, FastingTicksChangeOnlyTheCountdownAndReconfigureStopsTheOldTimer) {
    time.setNow(berlin(3, 7, 13, 0));
    FastingTimerCubit cubit(&time, &time);
    cubit.configure(window(EatingStyle::if_16_8, TimeOfDay{12, 0}, TimeOfDay{20, 0}));
    EXPECT_EQ(cubit.secondLine(), formatDateWithSkeleton(berlin(3, 7, 12, 0), QStringLiteral("jm")) + QStringLiteral(" \u2013 ") +
                                      formatDateWithSkeleton(berlin(3, 7, 20, 0), QStringLiteral("jm")));
    EXPECT_TRUE(cubit.secondLine().startsWith(QStringLiteral("12:00"))) << cubit.secondLine().toStdString();
    NotifyChecker checker(&cubit);
    QSignalSpy countdown(&cubit, &FastingTimerCubit::countdownChanged);
    QSignalSpy first(&cubit, &FastingTimerCubit::firstLineChanged);
    time.advance(1s);
    EXPECT_EQ(countdown.count(), 1);
    EXPECT_EQ(first.count(), 0);
    EXPECT_TRUE(checker.mismatches().isEmpty()) << checker.mismatches().join(u'\n').toStdString();
    EXPECT_EQ(cubit.countdown(), QStringLiteral("06:59:59"));
    // A second configure: a day-based style, no more ticking.
    cubit.configure(window(EatingStyle::fiveTwo, std::nullopt, std::nullopt));
    EXPECT_FALSE(cubit.ticking());
    const auto state = cubit.state();
    time.advance(5s);
    EXPECT_EQ(cubit.state(), state);
    EXPECT_EQ(cubit.secondLine(), EatingStyleExtension::translatedString(EatingStyle::fiveTwo));
    cubit.configure(nullptr);
    EXPECT_FALSE(cubit.shown());
}

TEST_F(FoodLoggingTest, AlternateDayAgreesWithTheDaysTarget) {
    for (int d = 1; d <= 10; ++d) {
        const QDateTime now = berlin(7, d, 12, 0);
        time.setNow(now);
        FastingTimerCubit cubit(&time, &time);
        cubit.configure(window(EatingStyle::alternateDay, std::nullopt, std::nullopt));
        EXPECT_EQ(cubit.state().isFasting, DietComplianceService::alternateDayNumber(now) % 2 != 0) << d;
        EXPECT_EQ(cubit.firstLine(), cubit.state().isFasting ? QStringLiteral("Low-cal day") : QStringLiteral("Normal day"));
    }
}

}  // namespace
