// Journey G, the food journal: from home's nutrition card to the day
// journal; a banana from the offline food table added to breakfast with a
// serving size; a search that finds nothing; 300 kcal quick-added to the
// snacks (after an empty quick add is refused); a custom food (after an
// empty name is refused) logged; a food marked favourite and found among the
// favourites; the 16:8 eating style and its fasting card; home's card with
// the day's totals; and after a restart everything still there; and the
// coach, with a scripted model, logging two eggs that the journal shows. Mouse and keyboard only (journey/journey_driver.h);
// each step leaves a picture in build/ci/screenshots/journey/, in order.

#include "journey/journey_steps.h"

#include "core/date_pattern_formatter.h"
#include "core/json_parse.h"
#include "domain/nutrition/food.h"
#include "l10n/translations.h"
#include "platform/device/device_locale_info.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "shell/registry/service_locator.h"
#include "support/scripted_model_server.h"

#include <QDate>
#include <QDateTime>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace korvella::test::journey_food_test {
namespace {

using namespace journey;

// The meal section whose header reads `title` ("Breakfast", "Snacks"), as a
// driver name ("mealInputSection#N"), scrolled into view on the journal;
// empty when the journal shows no such section.
QString mealSection(JourneyDriver &driver, const QString &title) {
    QString found;
    driver.waitUntil([&] {
        for (int i = 0; i < driver.countShown(QStringLiteral("mealInputSection")); ++i) {
            const QString name = QStringLiteral("mealInputSection#%1").arg(i);
            if (driver.textOf(name + QStringLiteral("/mealTitle")) == title) found = name;
        }
        if (!found.isEmpty()) return true;
        // Further down the journal: a finger drags it up.
        const QPointF middle(driver.window()->width() / 2.0, driver.window()->height() * 0.7);
        driver.drag(middle, middle - QPointF(0, 250));
        return false;
    }, 20000);
    return found;
}

// The journal scrolled until the add button of `section` is in the window,
// then tapped: the add-food sheet.
void openAddFood(JourneyDriver &driver, const QString &title) {
    const QString section = mealSection(driver, title);
    JOURNEY_STEP(driver, !section.isEmpty(), title + QStringLiteral(" in the journal"));
    const QString button = section + QStringLiteral("/addFoodButton");
    const QPointF middle(driver.window()->width() / 2.0, driver.window()->height() * 0.6);
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        QQuickItem *item = driver.visibleItem(button);
        if (!item) return false;
        const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (at.bottom() < driver.window()->height() - 90 && at.top() > 120) return true;
        driver.drag(middle, middle - QPointF(0, at.top() > driver.window()->height() / 2.0 ? 200 : -200));
        driver.waitStill(button);
        return false;
    }),
                 title + QStringLiteral("'s Add Food in view"));
    ASSERT_TRUE(driver.click(button));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("addFoodOptionsPage")), "the add-food sheet");
}

// The journal row ("foodRow_<id>") that shows `title`; empty when none is
// in view.
QString journalRowOf(JourneyDriver &driver, const QString &title) {
    QString row;
    const std::function<bool(QQuickItem *, const QString &)> walk = [&](QQuickItem *item, const QString &inRow) {
        if (!item->isVisible()) return false;
        const QString here = item->objectName().startsWith(QStringLiteral("foodRow_")) ? item->objectName() : inRow;
        if (!here.isEmpty() && item->property("text").toString() == title) {
            row = here;
            return true;
        }
        for (QQuickItem *child : item->childItems())
            if (walk(child, here)) return true;
        return false;
    };
    if (driver.window()) walk(driver.window()->contentItem(), QString());
    return row;
}

// Whether a row of the journal shows `title`.
bool journalRowShows(JourneyDriver &driver, const QString &title) { return !journalRowOf(driver, title).isEmpty(); }

// Scrolls the journal up and down until a row shows `title`.
bool findJournalRow(JourneyDriver &driver, const QString &title) {
    const QPointF middle(driver.window()->width() / 2.0, driver.window()->height() * 0.6);
    int strokes = 0;
    return driver.waitUntil([&] {
        if (journalRowShows(driver, title)) return true;
        // Down the journal first, then back up.
        driver.drag(middle, middle + QPointF(0, (strokes++ % 8) < 4 ? -220 : 220));
        return driver.waitUntil([&] { return journalRowShows(driver, title); }, 600);
    }, 30000);
}

// The custom food of the user named `name`, as the nutrition service holds it.
std::shared_ptr<Food> customFoodNamed(const QString &name) {
    auto nutrition = di::ServiceLocator::instance().get<NutritionServiceProtocol>();
    if (!nutrition) return nullptr;
    for (const auto &food : nutrition->customFoods())
        if (food && food->name == name) return food;
    return nullptr;
}

// The food search of the sheet that is open: `query` typed and sent.
void search(JourneyDriver &driver, const QString &query) {
    ASSERT_TRUE(driver.click(QStringLiteral("searchField")));
    clearFocusedField(driver);
    driver.typeText(query);
    driver.pressKey(Qt::Key_Return);
}

// From the journal: `meal`'s Add Food, the food search, its custom foods and
// the new food's form.
void openCustomFoodForm(JourneyDriver &driver, const QString &meal) {
    ASSERT_NO_FATAL_FAILURE(openAddFood(driver, meal));
    ASSERT_TRUE(driver.click(QStringLiteral("actionSheetOptionArea_2")));
    ASSERT_TRUE(driver.click(QStringLiteral("customFoodsButton")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("customFoodsPage")), "custom foods");
    ASSERT_TRUE(driver.click(QStringLiteral("customFoodsAdd")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("addCustomFoodPage")), "the custom food form");
}

// The form's name, serving weight and calories typed as given.
void fillCustomFood(JourneyDriver &driver, const QString &name, const QString &grams, const QString &calories) {
    ASSERT_TRUE(driver.click(QStringLiteral("customFoodName")));
    driver.typeText(name);
    ASSERT_TRUE(driver.click(QStringLiteral("customFoodWeight")));
    clearFocusedField(driver);
    driver.typeText(grams);
    ASSERT_TRUE(driver.click(QStringLiteral("customNutrient_0/nutrientBox")));
    clearFocusedField(driver);
    driver.typeText(calories);
}

// The form saved: the food first among the custom foods, its detail's Save
// logs it, and the journal shows its row.
void saveCustomFoodAndLog(JourneyDriver &driver, const QString &name) {
    ASSERT_TRUE(driver.click(QStringLiteral("addCustomFoodSave")));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("addCustomFoodPage")); }),
                 "the custom food saved");
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return driver.textOf(QStringLiteral("customFood_0/searchResultName")) == name;
    }),
                 "the custom food listed");
    driver.shot(QStringLiteral("custom-foods"));
    ASSERT_TRUE(driver.click(QStringLiteral("customFood_0")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("nutritionDetailPage")), "the custom food's detail");
    ASSERT_TRUE(driver.click(QStringLiteral("nutritionDetailSave")));
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return !driver.isShown(QStringLiteral("nutritionDetailPage")) && !driver.isShown(QStringLiteral("customFoodsPage")) &&
               !driver.isShown(QStringLiteral("searchFoodsPage"));
    }),
                 "back on the journal after the custom food");
    JOURNEY_STEP(driver, findJournalRow(driver, name), "the custom food in the journal");
    driver.shot(QStringLiteral("custom-food-logged"));
}

// The first search result named `name`, tapped: the food's detail.
void openResult(JourneyDriver &driver, const QString &name) {
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return driver.textOf(QStringLiteral("searchResult_0/searchResultName")) == name;
    }),
                 QStringLiteral("\"%1\" found").arg(name));
    ASSERT_TRUE(driver.click(QStringLiteral("searchResult_0")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("nutritionDetailPage")), name + QStringLiteral("'s detail"));
}

// The journal's fasting card, with today's eating window of 16:8.
void expectFastingCard(JourneyDriver &driver) {
    const QString window = formatDateWithSkeleton(QDateTime(QDate::currentDate(), QTime(12, 0)), QStringLiteral("jm")) +
                           QStringLiteral(" \u2013 ") +
                           formatDateWithSkeleton(QDateTime(QDate::currentDate(), QTime(20, 0)), QStringLiteral("jm"));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("fastingTimerCard")), "the fasting card");
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return driver.textOf(QStringLiteral("fastingSecondLine")).contains(window) &&
               driver.isShown(QStringLiteral("fastingCountdown"));
    }),
                 QStringLiteral("the eating window ") + window);
}

// Back from a page over the journal: the chrome's back button where it shows
// one, else the back drag from the start edge.
void backToJournal(JourneyDriver &driver, const QString &page) {
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        if (!driver.isShown(page)) return true;
        if (driver.isShown(QStringLiteral("defaultLeftButton"))) {
            driver.click(QStringLiteral("defaultLeftButton"), 2000);
        } else {
            const double y = driver.window()->height() / 2.0;
            driver.drag(QPointF(4, y), QPointF(304, y));
        }
        return driver.waitUntil([&] { return !driver.isShown(page); }, 2500);
    }, 20000),
                 QStringLiteral("back on the journal from ") + page);
}

// The journal scrolled back to its top, where the summary card is.
void journalToTop(JourneyDriver &driver) {
    const QPointF middle(driver.window()->width() / 2.0, driver.window()->height() * 0.5);
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        QQuickItem *scroll = driver.visibleItem(QStringLiteral("dayJournalScroll"));
        if (!scroll) return false;
        if (scroll->property("atYBeginning").toBool()) return true;
        driver.drag(middle, middle + QPointF(0, 300));
        driver.waitUntil([&] { return !scroll->property("moving").toBool(); }, 3000);
        return false;
    }, 20000),
                 "the journal's top");
    JOURNEY_STEP(driver, driver.waitStill(QStringLiteral("settingsIconArea")), "the summary card in place");
}

// From the journal's settings, the 16:8 eating style saved: the journal
// shows the fasting card with the eating window from 12:00 to 20:00.
void chooseTimeRestrictedEating(JourneyDriver &driver) {
    ASSERT_NO_FATAL_FAILURE(journalToTop(driver));
    ASSERT_TRUE(driver.click(QStringLiteral("settingsIconArea")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("nutritionSettingsPage")), "the nutrition settings");
    ASSERT_TRUE(driver.click(QStringLiteral("eatingStyleRow")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("eatingStyleSelectionPage")), "the eating styles");
    ASSERT_TRUE(driver.click(QStringLiteral("eatingStyleTile_1")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("eatingWindowSection")), "16:8's eating window");
    driver.shot(QStringLiteral("eating-style-16-8"));
    ASSERT_TRUE(driver.click(QStringLiteral("eatingStyleSave")));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("eatingStyleSelectionPage")); }),
                 "the eating style saved");
    ASSERT_NO_FATAL_FAILURE(backToJournal(driver, QStringLiteral("nutritionSettingsPage")));
    ASSERT_NO_FATAL_FAILURE(expectFastingCard(driver));
    driver.shot(QStringLiteral("fasting-card"));
}

// From home: the nutrition card brought to the middle by its tab and tapped.
void openJournalFromHome(JourneyDriver &driver) {
    ASSERT_NO_FATAL_FAILURE(openHomeCard(driver, 1));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("dayJournalContentPage"), 30000), "the day journal");
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("mealInputSection")), "the journal's meals");
}

}  // namespace

TEST(Journeys, GTheFoodJournal) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    JourneyDriver driver(dir.filePath(QStringLiteral("data")), QStringLiteral("G"));
    ASSERT_NO_FATAL_FAILURE(seedAndOpenHome(
        driver, {QStringLiteral("--weekdays"), QStringLiteral("today"), QStringLiteral("--nutrition-days"),
                 QStringLiteral("3"), QStringLiteral("--random-seed"), QStringLiteral("1")}));

    // Home's nutrition card: nothing eaten today yet.
    ASSERT_NO_FATAL_FAILURE(showHomeCard(driver, 1));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.textOf(QStringLiteral("nutritionRemaining")).isEmpty(); }),
                 "the nutrition card's figures");
    const QString leftBefore = driver.textOf(QStringLiteral("nutritionRemaining"));
    driver.shot(QStringLiteral("home-nutrition-card"));
    ASSERT_NO_FATAL_FAILURE(openJournalFromHome(driver));
    driver.shot(QStringLiteral("journal"));

    // Breakfast's Add Food, Search: a made-up name finds nothing, and the
    // page says so.
    ASSERT_NO_FATAL_FAILURE(openAddFood(driver, QStringLiteral("Breakfast")));
    driver.shot(QStringLiteral("add-food"));
    ASSERT_TRUE(driver.click(QStringLiteral("actionSheetOptionArea_2")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("searchFoodsPage")), "the food search");
    ASSERT_NO_FATAL_FAILURE(search(driver, QStringLiteral("xyz-not-a-food")));
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return !driver.textOf(QStringLiteral("searchListTitle")).isEmpty() && !driver.isShown(QStringLiteral("searchResult_0"));
    }),
                 "the honest empty result");
    driver.shot(QStringLiteral("search-nothing-found"));

    // "banana" from the offline food table, its serving turned to the next
    // size, saved to breakfast.
    ASSERT_NO_FATAL_FAILURE(search(driver, QStringLiteral("banana")));
    ASSERT_NO_FATAL_FAILURE(openResult(driver, QStringLiteral("Banana")));
    const QString servingBefore = driver.textOf(QStringLiteral("nutritionDetailServingText"));
    ASSERT_TRUE(driver.click(QStringLiteral("nutritionDetailServingBox")));
    QPointF wheel;
    JOURNEY_STEP(driver, driver.waitStill(QStringLiteral("servingPickerWheel"), &wheel), "the serving picker");
    const double row = 30 * driver.window()->height() / 690.0;
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        driver.dragAndHold(wheel, wheel - QPointF(0, row + JourneyDriver::dragLead()));
        return driver.waitUntil([&] {
            return driver.textOf(QStringLiteral("nutritionDetailServingText")) != servingBefore;
        }, 2000);
    }, 15000),
                 "another serving size");
    const QString serving = driver.textOf(QStringLiteral("nutritionDetailServingText"));
    driver.shot(QStringLiteral("banana-serving"));
    driver.pressKey(Qt::Key_Escape);
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("servingPicker")); }),
                 "the serving picker closed");
    EXPECT_EQ(driver.textOf(QStringLiteral("nutritionDetailServingText")), serving);
    // The picker's dimmer fades out first: Save is tapped until it takes.
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        if (driver.isShown(QStringLiteral("nutritionDetailSave"))) driver.click(QStringLiteral("nutritionDetailSave"), 2000);
        return driver.waitUntil([&] {
            return !driver.isShown(QStringLiteral("nutritionDetailPage")) && !driver.isShown(QStringLiteral("searchFoodsPage")) &&
                   !driver.isShown(QStringLiteral("addFoodOptionsPage"));
        }, 3000);
    }, 30000),
                 "back on the journal");
    JOURNEY_STEP(driver, findJournalRow(driver, QStringLiteral("Banana")), "the banana in the journal");
    driver.shot(QStringLiteral("banana-logged"));

    // Snacks' Quick Add: Save with nothing typed is refused with a message
    // and stores nothing; then 300 kcal.
    ASSERT_NO_FATAL_FAILURE(openAddFood(driver, QStringLiteral("Snacks")));
    ASSERT_TRUE(driver.click(QStringLiteral("actionSheetOptionArea_1")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("quickAddPage")), "quick add");
    ASSERT_TRUE(driver.click(QStringLiteral("quickAddSave")));
    const QString zero = Translations().please_enter_value_greater_than_zero();
    JOURNEY_STEP(driver, driver.waitUntil([&] { return driver.textOf(QStringLiteral("progressOverlayText")) == zero; }),
                 "an empty quick add refused");
    driver.shot(QStringLiteral("quick-add-refused"));
    EXPECT_TRUE(driver.isShown(QStringLiteral("quickAddPage")));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("progressOverlayText")); }),
                 "the message gone");
    ASSERT_TRUE(driver.click(QStringLiteral("quickAddDescription")));
    driver.typeText(QStringLiteral("Trail mix"));
    ASSERT_TRUE(driver.click(QStringLiteral("nutrientRow_0/nutrientBox")));
    clearFocusedField(driver);
    driver.typeText(QStringLiteral("300"));
    driver.shot(QStringLiteral("quick-add-300"));
    ASSERT_TRUE(driver.click(QStringLiteral("quickAddSave")));
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return !driver.isShown(QStringLiteral("quickAddPage")) && !driver.isShown(QStringLiteral("addFoodOptionsPage"));
    }),
                 "quick add saved");
    JOURNEY_STEP(driver, findJournalRow(driver, QStringLiteral("Trail mix")), "the quick add in the journal");
    driver.shot(QStringLiteral("quick-add-logged"));

    // A custom food from the search's custom foods: an empty name is refused
    // on the field; named and weighed, it is saved and logged to lunch.
    ASSERT_NO_FATAL_FAILURE(openCustomFoodForm(driver, QStringLiteral("Lunch")));
    ASSERT_TRUE(driver.click(QStringLiteral("addCustomFoodSave")));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.textOf(QStringLiteral("customFoodNameError")).isEmpty(); }),
                 "an empty name refused");
    EXPECT_EQ(driver.textOf(QStringLiteral("customFoodNameError")), Translations().please_enter_a_value());
    driver.shot(QStringLiteral("custom-food-name-refused"));
    ASSERT_NO_FATAL_FAILURE(fillCustomFood(driver, QStringLiteral("Oat bar"), QStringLiteral("60"), QStringLiteral("245.5")));
    driver.shot(QStringLiteral("custom-food-filled"));
    ASSERT_NO_FATAL_FAILURE(saveCustomFoodAndLog(driver, QStringLiteral("Oat bar")));

    // A time-restricted eating style: the fasting card above the day.
    ASSERT_NO_FATAL_FAILURE(chooseTimeRestrictedEating(driver));

    // Home's nutrition card now counts what was eaten.
    ASSERT_NO_FATAL_FAILURE(leaveToHome(driver));
    ASSERT_NO_FATAL_FAILURE(showHomeCard(driver, 1));
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        const QString left = driver.textOf(QStringLiteral("nutritionRemaining"));
        return !left.isEmpty() && left != leftBefore;
    }),
                 "the nutrition card counts the day's food");
    driver.shot(QStringLiteral("home-nutrition-totals"));
    const QString leftAfter = driver.textOf(QStringLiteral("nutritionRemaining"));

    // Closed and opened again: the card and the three entries as they were.
    driver.stop();
    ASSERT_TRUE(driver.start()) << "the app did not start again";
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("homePage"), 30000), "home after the restart");
    ASSERT_NO_FATAL_FAILURE(dismissWelcomeIfShown(driver));
    ASSERT_NO_FATAL_FAILURE(showHomeCard(driver, 1));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return driver.textOf(QStringLiteral("nutritionRemaining")) == leftAfter; }),
                 "the nutrition card as before the restart");
    ASSERT_NO_FATAL_FAILURE(openJournalFromHome(driver));
    ASSERT_NO_FATAL_FAILURE(expectFastingCard(driver));
    for (const QString &food : {QStringLiteral("Banana"), QStringLiteral("Trail mix"), QStringLiteral("Oat bar")}) {
        JOURNEY_STEP(driver, findJournalRow(driver, food), food + QStringLiteral(" after the restart"));
    }
    driver.shot(QStringLiteral("journal-after-restart"));
}

// Journey G in German, on a German device: the settings' language turned to
// German; on the day journal a custom food whose calories are typed with a
// decimal comma ("245,5") is saved with them and logged to lunch; its row's
// options mark it a favourite, and the food search lists it among the
// favourites.
TEST(Journeys, GInGermanADecimalCommaAndAFavourite) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A German device: its numbers are written with a decimal comma.
    DeviceLocaleInfo::setLocaleName(QStringLiteral("de_DE"));
    const std::shared_ptr<void> englishAgain(nullptr, [](void *) { DeviceLocaleInfo::setLocaleName(std::nullopt); });
    JourneyDriver driver(dir.filePath(QStringLiteral("data")), QStringLiteral("GB"));
    ASSERT_NO_FATAL_FAILURE(seedAndOpenHome(
        driver, {QStringLiteral("--weekdays"), QStringLiteral("today"), QStringLiteral("--nutrition-days"),
                 QStringLiteral("1"), QStringLiteral("--random-seed"), QStringLiteral("1")}));

    // Home's gear, the language row, German.
    ASSERT_TRUE(driver.click(QStringLiteral("settingsButton")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("settingsList"), 30000), "the settings page");
    ASSERT_NO_FATAL_FAILURE(chooseLanguage(driver, QStringLiteral("de")));
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        const QString title = driver.textOf(QStringLiteral("settingsRowTitle_language"));
        return !title.isEmpty() && title != QStringLiteral("Language");
    }),
                 "the settings in German");
    driver.shot(QStringLiteral("settings-german"));
    ASSERT_NO_FATAL_FAILURE(leaveToHome(driver));

    // A custom food with "245,5" kcal, logged to lunch.
    ASSERT_NO_FATAL_FAILURE(openJournalFromHome(driver));
    const QString lunch = Translations().lunch();
    ASSERT_NE(lunch, QStringLiteral("Lunch")) << "the journal is not in German";
    ASSERT_NO_FATAL_FAILURE(openCustomFoodForm(driver, lunch));
    // The form's long German title stays clear of its buttons.
    const auto sceneRect = [&](const QString &item) {
        QQuickItem *at = driver.visibleItem(item);
        return at ? at->mapRectToScene(QRectF(0, 0, at->width(), at->height())) : QRectF();
    };
    JOURNEY_STEP(driver, driver.waitStill(QStringLiteral("addCustomFoodTitle")), "the form's title in place");
    const QRectF title = sceneRect(QStringLiteral("addCustomFoodTitle"));
    ASSERT_FALSE(title.isEmpty());
    EXPECT_FALSE(title.intersects(sceneRect(QStringLiteral("addCustomFoodSave")))) << "the title runs under Save";
    EXPECT_FALSE(title.intersects(sceneRect(QStringLiteral("addCustomFoodClose")))) << "the title runs under the close icon";
    const QString name = QStringLiteral("Haferriegel");
    ASSERT_NO_FATAL_FAILURE(fillCustomFood(driver, name, QStringLiteral("60"), QStringLiteral("245,5")));
    driver.shot(QStringLiteral("custom-food-decimal-comma"));
    ASSERT_NO_FATAL_FAILURE(saveCustomFoodAndLog(driver, name));
    ASSERT_NE(customFoodNamed(name), nullptr);
    EXPECT_NEAR(customFoodNamed(name)->caloriesPerGram * 60, 245.5, 0.01) << "the decimal comma was not read";

    // Its row's options: added to the favourites; the search lists it there.
    const QString row = journalRowOf(driver, name);
    ASSERT_FALSE(row.isEmpty());
    ASSERT_TRUE(driver.click(row + QStringLiteral("/foodRowOptions")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("foodLogOptionsPage")), "the row's options");
    driver.shot(QStringLiteral("food-options"));
    ASSERT_TRUE(driver.click(QStringLiteral("actionSheetOptionArea_0")));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("foodLogOptionsPage")); }),
                 "the options closed");
    ASSERT_NO_FATAL_FAILURE(openAddFood(driver, lunch));
    ASSERT_TRUE(driver.click(QStringLiteral("actionSheetOptionArea_2")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("favoritesHeader")), "the favourites in the search");
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return driver.textOf(QStringLiteral("favoriteResult_0/searchResultName")) == name;
    }),
                 "the custom food among the favourites");
    // One 60 g default serving, in the food's unit.
    EXPECT_EQ(driver.textOf(QStringLiteral("favoriteResult_0/searchResultSubtitle")),
              QStringLiteral("246 %1, 60 g").arg(Translations().caloriesSymbol()));
    driver.shot(QStringLiteral("favourites"));
}

// Journey G with the coach: the model (a scripted server on loopback, the
// app configured for it as a person's environment would) answers "I had two
// eggs" with log_food; the coach's answer says the meal was logged, and the
// day journal shows the eggs after a restart.
TEST(Journeys, GTheCoachLogsTwoEggs) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto script = parseJson(R"([{
        "match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"},
        "expect": {"lastContent": {"role": "user", "parts": ["text"]}},
        "reply": {"events": [{"json": {"candidates": [{"content": {"role": "model", "parts": [
            {"functionCall": {"name": "log_food", "id": "eggs", "args": {"meal_type": "breakfast", "food_items": [
                {"name": "Boiled eggs", "quantity_string": "2 large", "calories": 156, "protein": 13, "carbs": 1, "fats": 11}]}}}]},
            "finishReason": "STOP"}]}}], "end": "close"}
    }, {
        "match": {"method": "POST", "path": ":generateContent"},
        "expect": {"functionResponses": [{"name": "log_food", "id": "eggs"}]},
        "reply": {"status": 200, "body": {"candidates": [{"content": {"role": "model", "parts": [
            {"text": "Two eggs logged for breakfast."}]}, "finishReason": "STOP"}]}}
    }])");
    ASSERT_TRUE(script);
    ScriptedModelServer server(*script);
    ASSERT_TRUE(server.listen());
    const std::pair<const char *, QByteArray> settings[] = {{"KORVELLA_AI_ENDPOINT", server.url().toString().toUtf8()},
                                                            {"KORVELLA_AI_API_KEY", "journey-key"},
                                                            {"KORVELLA_AI_MODEL", "scripted"}};
    for (const auto &[name, value] : settings) qputenv(name, value);
    const std::shared_ptr<void> unset(nullptr, [&](void *) {
        for (const auto &[name, value] : settings) qunsetenv(name);
    });

    JourneyDriver driver(dir.filePath(QStringLiteral("data")), QStringLiteral("GC"));
    ASSERT_NO_FATAL_FAILURE(seedAndOpenHome(
        driver, {QStringLiteral("--weekdays"), QStringLiteral("today"), QStringLiteral("--nutrition-days"),
                 QStringLiteral("1"), QStringLiteral("--random-seed"), QStringLiteral("1")}));

    // The character opens the chat; the meal is told in a sentence.
    ASSERT_TRUE(driver.click(QStringLiteral("assistantCharacterCanvas")));
    const QString field = QStringLiteral("chatInputView/aiTextBoxField");
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("closeButton")) && driver.waitShown(field), "the chat opened");
    ASSERT_TRUE(driver.click(field));
    driver.typeText(QStringLiteral("I had two eggs"));
    driver.shot(QStringLiteral("coach-two-eggs-typed"));
    driver.pressKey(Qt::Key_Return);
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return driver.isShown(QStringLiteral("nutritionAnswerView")) && driver.isShown(QStringLiteral("mealLoggedConfirmation"));
    }, 30000),
                 "the coach logged the meal");
    EXPECT_TRUE(server.failures().isEmpty()) << server.failures().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(server.stepsLeft(), 0) << server.problems().join(QLatin1Char('|')).toStdString();
    driver.shot(QStringLiteral("coach-meal-logged"));

    ASSERT_TRUE(driver.click(QStringLiteral("closeButton")));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("closeButton")); }), "the coach closed");
    driver.shot(QStringLiteral("coach-closed"));

    // Closed and opened again, the journal from home's card: the eggs at
    // breakfast, with the day's eaten calories.
    driver.stop();
    ASSERT_TRUE(driver.start()) << "the app did not start again";
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("homePage"), 30000), "home after the restart");
    ASSERT_NO_FATAL_FAILURE(dismissWelcomeIfShown(driver));
    ASSERT_NO_FATAL_FAILURE(openJournalFromHome(driver));
    JOURNEY_STEP(driver, findJournalRow(driver, QStringLiteral("Boiled eggs")), "the eggs in the journal");
    driver.shot(QStringLiteral("journal-with-eggs"));
}

}  // namespace korvella::test::journey_food_test
