// The nutrition answer: the chosen foods and meal, the totals, the calorie
// bar, logging into the day log the nutrition service holds (and undoing it
// when the local write fails), and the view before and after logging.

#include "shell/catalogue_record_texts.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/record_texts.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "core/json.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/assistant/cubit/assistant_stream_items.h"
#include "features/assistant/view/feed/answer/nutrition_answer_model.h"
#include "platform/apple/haptics.h"
#include "services/nutrition/nutrition_service_protocol.h"

#include "domain/workout_plan/fake_workout_services.h"
#include "support/notify_checker.h"
#include "support/view_harness.h"
#include "support/virtual_time.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace nutrition_answer_test {

using korvella::AssistantStreamNutritionAnswer;
using korvella::HapticImpact;
using korvella::MealType;
using korvella::NutritionAnswerModel;
using korvella::NutritionDayLogItem;
using korvella::ScannedFood;
using korvella::test::NotifyChecker;
using korvella::test::ViewHarness;
using korvella::test::VirtualTime;

// The nutrition service over real day logs, held in memory; a save can be
// made to fail as a local write that did not happen.
class FakeNutrition : public korvella::NutritionServiceProtocol {
public:
    void reset() override {}
    void saveAllNutritionDayLogsToDatabase() override {}
    QCoro::Task<void> deleteAllNutritionDayLogs() override { co_return; }
    std::shared_ptr<NutritionDayLogItem> nutritionDayLogForDate(const QDateTime &date) override {
        for (const auto &log : logs) {
            if (log->dateCreated.dateTime().date() == date.date()) return log;
        }
        auto log = std::make_shared<NutritionDayLogItem>();
        log->dateCreated = korvella::StoredDateTime(date);
        return log;
    }
    bool saveNutritionDayLog(std::shared_ptr<NutritionDayLogItem> log) override {
        ++saves;
        if (!saveSucceeds) return false;
        if (std::find(logs.begin(), logs.end(), log) == logs.end()) logs.push_back(log);
        return true;
    }
    std::vector<std::shared_ptr<NutritionDayLogItem>> logs;
    bool saveSucceeds = true;
    int saves = 0;
};

class Alerts : public korvella::AlertProtocol {
public:
    void showAlert(const QString &title, const std::optional<QString> &message) override {
        titles << title;
        messages << message.value_or(QString());
    }
    QCoro::Task<bool> showAlertWithConfirmation(std::vector<korvella::AlertButton>, const QString &,
                                                const std::optional<QString> &) override {
        co_return false;
    }
    QCoro::Task<std::optional<QString>> showAlertWithTextField(std::vector<korvella::AlertButton>,
                                                               const std::optional<QString> &, const QString &,
                                                               korvella::AlertTextFieldOptions) override {
        co_return std::nullopt;
    }
    QStringList titles;
    QStringList messages;
};

const QDateTime kNoon(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC);

std::shared_ptr<ScannedFood> food(const QString &name, double kcal, double protein, double carbs, double fat) {
    return ScannedFood::from(name, QStringLiteral("1 serving"), kcal, carbs, fat, protein);
}

std::shared_ptr<NutritionDayLogItem> dayLogWithBreakfast(double kcal) {
    auto log = std::make_shared<NutritionDayLogItem>();
    log->dateCreated = korvella::StoredDateTime(kNoon);
    if (kcal > 0) {
        auto eaten = std::make_shared<korvella::LoggedCalories>();
        eaten->calories = kcal;
        log->breakfast->foodLogs.push_back(eaten);
    }
    return log;
}

// An answer of two foods (235 kcal together) over a day log, the services
// around the model, and the coach's "meal logged" calls.
struct Fixture {
    explicit Fixture(double planCalories = 2000, double eaten = 500) {
        korvella::setRecordTexts(&texts);  // the meal labels from the catalogue, as the app has them
        time.setNow(kNoon);
        users.user = std::make_shared<korvella::KorvellaUser>();
        if (planCalories > 0) {
            users.user->bodyMetrics = std::make_shared<korvella::UserBodyMetrics>();
            users.user->bodyMetrics->nutritionPlan = std::make_shared<korvella::NutritionPlan>();
            users.user->bodyMetrics->nutritionPlan->calories = planCalories;
        }
        egg = food(QStringLiteral("Scrambled eggs"), 155.4, 12.6, 1.1, 10.6);
        toast = food(QStringLiteral("Toast"), 80, 3, 14, 1);
        dayLog = dayLogWithBreakfast(eaten);
        answer = std::make_shared<AssistantStreamNutritionAnswer>(std::vector{egg, toast}, dayLog, std::nullopt, nullptr);
    }
    std::unique_ptr<NutritionAnswerModel> make(bool demo = false) {
        return std::make_unique<NutritionAnswerModel>(
            NutritionAnswerModel::Services{nutrition, &users, &alerts, &haptics, &time, [this] { ++mealsLogged; }},
            answer, demo);
    }
    ~Fixture() { korvella::setRecordTexts(nullptr); }
    korvella::CatalogueRecordTexts texts;
    FakeNutrition fake;
    korvella::NutritionServiceProtocol *nutrition = &fake;
    korvella::test::FakeUserService users;
    Alerts alerts;
    korvella::RecordingHaptics haptics;
    VirtualTime time;
    std::shared_ptr<ScannedFood> egg, toast;
    std::shared_ptr<NutritionDayLogItem> dayLog;
    std::shared_ptr<AssistantStreamNutritionAnswer> answer;
    int mealsLogged = 0;
};

QStringList titlesOf(const korvella::MealLogItem &meal) {
    QStringList out;
    for (const auto &e : meal.foodLogs) out << e->getTitle();
    return out;
}

TEST(NutritionAnswer, TotalsFollowTheSelectionAndDeselectingAllDisablesLogging) {
    Fixture f;
    auto model = f.make();
    EXPECT_EQ(model->mealLabel(), QStringLiteral("Lunch"));
    EXPECT_TRUE(model->headerShowsDot());
    EXPECT_EQ(model->headerCalories(), QStringLiteral("235 kcal"));
    EXPECT_EQ(model->headerProtein(), QStringLiteral("P:16g"));
    EXPECT_EQ(model->headerCarbs(), QStringLiteral("C:15g"));
    EXPECT_EQ(model->headerFat(), QStringLiteral("F:12g"));
    EXPECT_EQ(model->logButtonText(), QStringLiteral("Log to Lunch"));
    EXPECT_TRUE(model->logEnabled());
    EXPECT_EQ(model->barTotalText(), QStringLiteral("735 / 2000 kcal"));
    EXPECT_EQ(model->barRemainingText(), QStringLiteral("1265 remaining"));
    EXPECT_DOUBLE_EQ(model->barBefore(), 0.25);
    EXPECT_NEAR(model->barAfter(), 735.4 / 2000, 1e-9);
    NotifyChecker checker(model.get());
    model->toggleFood(0);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    model->toggleFood(1);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(model->headerCalories(), QStringLiteral("0 kcal"));
    EXPECT_EQ(model->headerProtein(), QStringLiteral("P:0g"));
    EXPECT_FALSE(model->logEnabled());
    EXPECT_EQ(model->barTotalText(), QStringLiteral("500 / 2000 kcal")) << "the eaten calories alone";
    EXPECT_DOUBLE_EQ(model->barAfter(), model->barBefore());
    EXPECT_FALSE(model->foods()->data(model->foods()->index(0), korvella::NutritionAnswerFoodsModel::SelectedRole).toBool());
    model->log();
    EXPECT_EQ(f.fake.saves, 0) << "nothing to log";
    // Out-of-range taps change nothing.
    model->toggleFood(-1);
    model->toggleFood(7);
    EXPECT_EQ(checker.mismatches(), QStringList{});
}

TEST(NutritionAnswer, ValuesThatAreNotFiniteCountAsZero) {
    Fixture f;
    f.answer->foods.push_back(food(QStringLiteral("Mystery"), std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::infinity(), 0, 0));
    f.answer->foods.push_back(food(QStringLiteral("Water"), 0, 0, 0, 0));
    auto model = f.make();
    EXPECT_EQ(model->headerCalories(), QStringLiteral("235 kcal"));
    EXPECT_EQ(model->headerProtein(), QStringLiteral("P:16g"));
    EXPECT_EQ(model->foodCount(), 4);
    EXPECT_EQ(model->foods()->data(model->foods()->index(2), korvella::NutritionAnswerFoodsModel::CaloriesRole).toDouble(), 0.0);
    EXPECT_EQ(model->bottomActionDelayMs(), 4 * 100 + 600);
    // An answer without foods shows no rows and cannot log.
    Fixture empty;
    empty.answer->foods.clear();
    auto none = empty.make();
    EXPECT_EQ(none->foods()->rowCount(), 0);
    EXPECT_FALSE(none->logEnabled());
    EXPECT_EQ(none->headerCalories(), QStringLiteral("0 kcal"));
}

TEST(NutritionAnswer, TheMealComesFromTheAnswerOrTheHour) {
    struct Case {
        QTime at;
        MealType meal;
    };
    for (const Case c : {Case{QTime(9, 59), MealType::breakfast}, Case{QTime(10, 0), MealType::lunch},
                         Case{QTime(13, 59), MealType::lunch}, Case{QTime(14, 0), MealType::snacks},
                         Case{QTime(16, 59), MealType::snacks}, Case{QTime(17, 0), MealType::dinner}}) {
        Fixture f;
        f.time.setNow(QDateTime(kNoon.date(), c.at, Qt::UTC));
        EXPECT_EQ(f.make()->selectedMeal(), QString::fromLatin1(korvella::toString(c.meal).data()))
            << c.at.toString().toStdString();
    }
    Fixture f;
    f.answer->targetMeal = f.dayLog->dinner;
    EXPECT_EQ(f.make()->selectedMeal(), QStringLiteral("dinner")) << "the answer's meal wins over the hour";
}

TEST(NutritionAnswer, WhatIsShownForEachKindOfAnswer) {
    QTemporaryDir dir;
    const QString photoFile = dir.filePath(QStringLiteral("meal.jpg"));
    QImage(40, 40, QImage::Format_RGB32).save(photoFile);
    struct Case {
        const char *name;
        double plan;
        bool demo;
        bool alreadyLogged;
        std::optional<QString> image;
        std::optional<QString> url;
        QString text;
        bool header, bar, bubble, photo, selectable, logAction, confirmation;
        QUrl source;
    };
    const Case cases[] = {
        {"described meal", 2000, false, false, {}, {}, QStringLiteral("Nice breakfast!"), true, true, true, false, true, true, false, {}},
        {"no plan", 0, false, false, {}, {}, {}, true, false, false, false, true, true, false, {}},
        {"restored, already logged", 2000, false, true, {}, {}, {}, true, true, false, false, false, false, true, {}},
        {"photographed (file)", 2000, false, false, photoFile, {}, QStringLiteral("ignored"), false, false, false, true, true, true, false,
         QUrl::fromLocalFile(photoFile)},
        {"photographed (web)", 2000, false, false, {}, QStringLiteral("https://img.example/meal.jpg"), {}, false, false, false, true,
         true, true, false, QUrl(QStringLiteral("https://img.example/meal.jpg"))},
        {"photo file that is gone", 2000, false, false, dir.filePath(QStringLiteral("gone.jpg")), {}, {}, false, false, false, false,
         true, true, false, {}},
        {"demo", 2000, true, false, QStringLiteral("assets/images/sample_food_images/food.webp"), {}, {}, false, false, false, true,
         false, false, false, QUrl(QStringLiteral("qrc:/assets/images/sample_food_images/food.webp"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(c.plan);
        f.answer->isAlreadyLogged = c.alreadyLogged;
        f.answer->inputImage = c.image;
        f.answer->inputImageURL = c.url;
        if (!c.text.isEmpty()) f.answer->textResponse = c.text;
        auto model = f.make(c.demo);
        EXPECT_EQ(model->showHeader(), c.header);
        EXPECT_EQ(model->showCalorieBar(), c.bar);
        EXPECT_EQ(model->showTextBubble(), c.bubble);
        EXPECT_EQ(model->showPhoto(), c.photo);
        EXPECT_EQ(model->photoSource(), c.source);
        EXPECT_EQ(model->selectable(), c.selectable);
        EXPECT_EQ(model->showLogAction(), c.logAction);
        EXPECT_EQ(model->showLoggedConfirmation(), c.confirmation);
        EXPECT_EQ(model->foods()->rowCount(), 2) << "the rows show in every kind";
        // A view that cannot select ignores taps and meal changes.
        const QString before = model->headerCalories() + model->selectedMeal();
        model->toggleFood(0);
        model->chooseMeal(QStringLiteral("dinner"));
        if (!c.selectable) {
            EXPECT_EQ(model->headerCalories() + model->selectedMeal(), before);
        }
    }
}

TEST(NutritionAnswer, AnAnswerThatArrivedLoggedAddsNothingToTheBar) {
    Fixture f(2000, 0);
    // The coach logged the foods already: they are in the day log's lunch.
    f.dayLog->lunch->addFoodLog(f.egg);
    f.dayLog->lunch->addFoodLog(f.toast);
    f.answer->isAlreadyLogged = true;
    auto model = f.make();
    EXPECT_EQ(model->barTotalText(), QStringLiteral("235 / 2000 kcal")) << "counted once";
    EXPECT_DOUBLE_EQ(model->barBefore(), model->barAfter());
    EXPECT_EQ(model->loggedText(), QStringLiteral("235 kcal logged to Lunch"));
}

TEST(NutritionAnswer, OverTheTargetTheRemainingFigureIsNegative) {
    Fixture f(2000, 1800);
    f.answer->foods.push_back(food(QStringLiteral("Cake"), 164.6, 2, 20, 8));
    auto model = f.make();  // adding 400
    EXPECT_EQ(model->barTotalText(), QStringLiteral("2200 / 2000 kcal"));
    EXPECT_EQ(model->barRemainingText(), QStringLiteral("-200 remaining"));
    EXPECT_DOUBLE_EQ(model->barBefore(), 0.9);
    EXPECT_DOUBLE_EQ(model->barAfter(), 1.0);
}

TEST(NutritionAnswer, DinnerChosenAndLoggedInSelectionOrder) {
    Fixture f;
    f.fake.logs.push_back(f.dayLog);
    auto model = f.make();
    model->chooseMeal(QStringLiteral("water"));
    model->chooseMeal(QStringLiteral("supper"));
    EXPECT_EQ(model->selectedMeal(), QStringLiteral("lunch")) << "water and unknown meals are refused";
    model->chooseMeal(QStringLiteral("dinner"));
    EXPECT_EQ(model->mealLabel(), QStringLiteral("Dinner"));
    EXPECT_EQ(model->logButtonText(), QStringLiteral("Log to Dinner"));
    // Deselected and chosen again, the eggs come after the toast.
    model->toggleFood(0);
    model->toggleFood(0);
    int dayLogNotices = 0;
    f.dayLog->addListener([&dayLogNotices](const std::optional<QString> &) { ++dayLogNotices; });
    model->log();
    EXPECT_EQ(titlesOf(*f.dayLog->dinner), (QStringList{QStringLiteral("Toast"), QStringLiteral("Scrambled eggs")}));
    EXPECT_TRUE(f.dayLog->lunch->foodLogs.empty());
    EXPECT_EQ(f.fake.saves, 1);
    EXPECT_GE(dayLogNotices, 1);
    EXPECT_EQ(f.haptics.count(HapticImpact::Medium), 1);
    EXPECT_EQ(f.mealsLogged, 1);
    EXPECT_TRUE(model->logged());
    EXPECT_FALSE(model->selectable());
    EXPECT_FALSE(model->showLogAction());
    EXPECT_EQ(model->loggedText(), QStringLiteral("235 kcal logged to Dinner"));
    // The bar now reads the foods from the day log and adds nothing for them.
    EXPECT_EQ(model->barTotalText(), QStringLiteral("735 / 2000 kcal"));
    EXPECT_DOUBLE_EQ(model->barBefore(), model->barAfter());
    // Logged is final: nothing more is added or saved.
    model->log();
    model->toggleFood(1);
    EXPECT_EQ(f.fake.saves, 1);
    EXPECT_EQ(f.dayLog->dinner->foodLogs.size(), 2u);
}

TEST(NutritionAnswer, LoggingKeepsWhatWasLoggedElsewhereSinceTheAnswerCame) {
    Fixture f;
    // The service holds today's day log with an entry logged after the
    // answer's copy was taken; the answer's copy does not have it.
    auto held = dayLogWithBreakfast(500);
    held->identifier = f.dayLog->identifier;
    auto later = std::make_shared<korvella::LoggedCalories>();
    later->description = QStringLiteral("Apple");
    later->calories = 95;
    held->snacks->foodLogs.push_back(later);
    f.fake.logs.push_back(held);
    auto model = f.make();
    model->log();
    ASSERT_TRUE(model->logged());
    ASSERT_EQ(f.fake.logs.size(), 1u);
    EXPECT_EQ(titlesOf(*held->snacks), QStringList{QStringLiteral("Apple")}) << "the later entry survives";
    EXPECT_EQ(titlesOf(*held->lunch), (QStringList{QStringLiteral("Scrambled eggs"), QStringLiteral("Toast")}));
    EXPECT_TRUE(f.dayLog->lunch->foodLogs.empty()) << "the older copy is not what gets saved";
    EXPECT_EQ(model->barTotalText(), QStringLiteral("830 / 2000 kcal"));
    // An answer whose day the service holds nothing of logs into its own day log.
    Fixture fresh;
    auto own = fresh.make();
    own->log();
    ASSERT_TRUE(own->logged());
    ASSERT_EQ(fresh.fake.logs.size(), 1u);
    EXPECT_EQ(fresh.fake.logs.front(), fresh.dayLog);
    EXPECT_EQ(fresh.dayLog->lunch->foodLogs.size(), 2u);
}

TEST(NutritionAnswer, AFailedLocalSaveReturnsToSelectingWithTheAlert) {
    Fixture f;
    f.fake.logs.push_back(f.dayLog);
    f.fake.saveSucceeds = false;
    const Json before = f.dayLog->dictionaryObject();
    auto model = f.make();
    model->log();
    EXPECT_FALSE(model->logged());
    EXPECT_TRUE(model->selectable());
    EXPECT_TRUE(model->showLogAction());
    EXPECT_TRUE(model->logEnabled()) << "the user can try again";
    EXPECT_EQ(f.dayLog->dictionaryObject(), before) << "the day log is as it was";
    EXPECT_EQ(f.alerts.titles, QStringList{QStringLiteral("Error")});
    EXPECT_FALSE(f.alerts.messages.front().isEmpty());
    EXPECT_EQ(f.mealsLogged, 0);
    EXPECT_EQ(f.haptics.count(HapticImpact::Medium), 0);
}

TEST(NutritionAnswer, TheCoachHearsOfTheMealOnlyWhileTheViewIsShown) {
    Fixture f;
    auto model = f.make();
    model->viewClosed();
    model->log();
    EXPECT_TRUE(model->logged());
    EXPECT_EQ(f.mealsLogged, 0);
}

TEST(NutritionAnswer, MealOptionsNeverOfferWater) {
    Fixture f;
    auto model = f.make();
    QStringList meals;
    for (const QVariant &o : model->mealOptions()) meals << o.toMap().value(QStringLiteral("meal")).toString();
    EXPECT_EQ(meals, (QStringList{QStringLiteral("breakfast"), QStringLiteral("lunch"), QStringLiteral("dinner"),
                                  QStringLiteral("snacks")}));
}

// ---- the view ----

const QByteArray kHost = R"(
import QtQuick
import Korvella
Rectangle {
    id: host
    required property NutritionAnswerModel model
    property bool rtl: false
    color: "#1E213E"
    LayoutMirroring.enabled: host.rtl
    LayoutMirroring.childrenInherit: true
    AssistantStreamNutritionAnswerView { x: 16; y: 16; width: host.width - 32; model: host.model }
})";

TEST(NutritionAnswerView, BeforeAndAfterLogging) {
    for (const bool rtl : {false, true}) {
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        Fixture f;
        f.fake.logs.push_back(f.dayLog);
        f.answer->textResponse = QStringLiteral("That looks like a solid breakfast. Here is what I see:");
        auto model = f.make();
        ViewHarness h;
        ASSERT_TRUE(h.loadSource(kHost, {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model.get())},
                                         {QStringLiteral("rtl"), rtl}}));
        ASSERT_TRUE(h.waitForProperty(QStringLiteral("nutritionLogAction"), "opacity", 1.0));
        EXPECT_EQ(h.text(QStringLiteral("nutritionHeaderCalories")), QStringLiteral("235 kcal"));
        EXPECT_EQ(h.text(QStringLiteral("nutritionHeaderMeal")), QStringLiteral("Lunch"));
        EXPECT_TRUE(h.isVisible(QStringLiteral("calorieProgressBar")));
        EXPECT_EQ(h.text(QStringLiteral("calorieBarRemaining")), QStringLiteral("1265 remaining"));
        EXPECT_TRUE(h.isVisible(QStringLiteral("nutritionAnswerText")));
        EXPECT_FALSE(h.isVisible(QStringLiteral("mealLoggedConfirmation")));
        EXPECT_TRUE(h.isVisible(QStringLiteral("foodRowCheckBox")));
        QQuickItem *eggRow = h.item(QStringLiteral("nutritionFoodRow0"));
        ASSERT_NE(eggRow, nullptr);
        const auto textIn = [&](QQuickItem *row, const char *name) {
            QQuickItem *item = ViewHarness::findIn(row, QString::fromLatin1(name));
            return item ? item->property("text").toString() : QString();
        };
        EXPECT_EQ(textIn(eggRow, "foodRowTitle"), QStringLiteral("Scrambled eggs"));
        EXPECT_EQ(textIn(eggRow, "foodRowCalories"), QStringLiteral("155 kcal"));
        EXPECT_EQ(textIn(eggRow, "foodRow_protein"), QStringLiteral("13 g"));
        h.screenshot(rtl ? QStringLiteral("nutrition_answer_selecting_rtl") : QStringLiteral("nutrition_answer_selecting"));
        // A tap on a row deselects it; the button follows.
        h.click(QStringLiteral("nutritionFoodRow1"));
        ASSERT_TRUE(h.waitUntil([&] { return h.text(QStringLiteral("nutritionHeaderCalories")) == QStringLiteral("155 kcal"); }));
        h.click(QStringLiteral("logToMealButton"));
        ASSERT_TRUE(h.waitUntil([&] { return h.isVisible(QStringLiteral("mealLoggedConfirmation")); }));
        EXPECT_TRUE(model->logged());
        EXPECT_EQ(h.text(QStringLiteral("mealLoggedText")), QStringLiteral("155 kcal logged to Lunch"));
        EXPECT_FALSE(h.isVisible(QStringLiteral("nutritionLogAction")));
        EXPECT_FALSE(h.isVisible(QStringLiteral("foodRowCheckBox")));
        ASSERT_TRUE(h.waitForProperty(QStringLiteral("nutritionFoodRow0"), "opacity", 0.5));
        h.screenshot(rtl ? QStringLiteral("nutrition_answer_logged_rtl") : QStringLiteral("nutrition_answer_logged"));
    }
}

TEST(NutritionAnswerView, TheChangeMealSheetOffersFourMeals) {
    Fixture f;
    auto model = f.make();
    ViewHarness h;
    ASSERT_TRUE(h.loadSource(kHost, {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model.get())}}));
    ASSERT_TRUE(h.waitForProperty(QStringLiteral("nutritionLogAction"), "opacity", 1.0));
    h.click(QStringLiteral("changeMealButton"));
    ASSERT_TRUE(h.waitUntil([&] { return h.isVisible(QStringLiteral("actionSheetOptionButton_3")); }));
    h.screenshot(QStringLiteral("nutrition_answer_change_meal"));
    QObject *sheet = h.root()->findChild<QObject *>(QStringLiteral("mealSheet"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->property("opened").toBool());
    EXPECT_EQ(h.text(QStringLiteral("actionSheetOptionTitle_0")), QStringLiteral("Breakfast"));
    EXPECT_EQ(h.text(QStringLiteral("actionSheetOptionTitle_3")), QStringLiteral("Snacks"));
    h.click(QStringLiteral("actionSheetOptionButton_2"));
    ASSERT_TRUE(h.waitUntil([&] { return h.text(QStringLiteral("nutritionHeaderMeal")) == QStringLiteral("Dinner"); }));
    ASSERT_TRUE(h.waitUntil([&] { return !sheet->property("visible").toBool(); }));
    // Dismissed with a tap outside, the sheet keeps the meal.
    h.click(QStringLiteral("changeMealButton"));
    ASSERT_TRUE(h.waitUntil([&] { return sheet->property("opened").toBool(); }));
    h.clickAt(QPointF(10, 10));
    ASSERT_TRUE(h.waitUntil([&] { return !sheet->property("visible").toBool(); }));
    EXPECT_EQ(model->selectedMeal(), QStringLiteral("dinner"));
}

TEST(NutritionAnswerView, TheDemoIsReadOnlyUnderItsPhoto) {
    Fixture f;
    f.answer->inputImage = QStringLiteral("assets/images/sample_food_images/food.webp");
    auto model = f.make(true);
    ViewHarness h;
    h.resize(390, 844);
    ASSERT_TRUE(h.loadSource(kHost, {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model.get())}}));
    ASSERT_TRUE(h.waitUntil([&] { return h.isVisible(QStringLiteral("scannedFoodPhoto")); }));
    EXPECT_FALSE(h.isVisible(QStringLiteral("nutritionTotalsHeader")));
    EXPECT_FALSE(h.isVisible(QStringLiteral("calorieProgressBar")));
    EXPECT_FALSE(h.isVisible(QStringLiteral("nutritionLogAction")));
    EXPECT_FALSE(h.isVisible(QStringLiteral("foodRowCheckBox")));
    ASSERT_TRUE(h.waitForProperty(QStringLiteral("nutritionFoodRow1"), "opacity", 1.0));
    h.screenshot(QStringLiteral("nutrition_answer_demo"));
}

}  // namespace nutrition_answer_test
