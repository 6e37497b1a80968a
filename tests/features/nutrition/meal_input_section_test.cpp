// A meal section of the journal: its rows by entry kind, the confirmed and
// the cancelled delete, the highlight after adding food and its clearing,
// editing a scanned food, and the controls whose pages do not exist yet.

#include "features/alert/cubit/alert_protocol.h"
#include "features/nutrition/cubit/meal_input/meal_input_section.h"
#include "features/nutrition/journal_fixture.h"
#include "support/locale_scopes.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace meal_input_section_test {

using namespace korvella;
using namespace korvella::test;

// Answers each confirmation with the next scripted answer.
class ScriptedAlert : public AlertProtocol {
public:
    void showAlert(const QString &, const std::optional<QString> &) override {}
    QCoro::Task<bool> showAlertWithConfirmation(std::vector<AlertButton> buttons, const QString &title,
                                                const std::optional<QString> &message) override {
        asked << title + QLatin1Char('|') + message.value_or(QString());
        lastButtons = buttons;
        co_return answer;
    }
    QCoro::Task<std::optional<QString>> showAlertWithTextField(std::vector<AlertButton>, const std::optional<QString> &,
                                                               const QString &, AlertTextFieldOptions) override {
        co_return std::nullopt;
    }
    bool answer = false;
    QStringList asked;
    std::vector<AlertButton> lastButtons;
};

// The journal's routes as a script: which have pages, and what a route does
// to the meal before it closes.
class ScriptedNavigator : public MealInputNavigator {
public:
    bool hasPage(const QString &route) const override { return pages.contains(route); }
    QCoro::Task<QVariant> openAddFoodOptions(NutritionDayLogItemPtr log, MealLogItemPtr meal) override {
        opened << QStringLiteral("AddFoodOptionsRoute");
        if (onAddFood) onAddFood(*log, *meal);
        co_return QVariant(true);
    }
    QCoro::Task<QVariant> openFoodLogOptions(FoodLogItemPtr, MealLogItemPtr, NutritionDayLogItemPtr) override {
        opened << QStringLiteral("FoodLogOptionsRoute");
        co_return QVariant(optionsResult);
    }
    QCoro::Task<QVariant> openNutritionDetail(std::shared_ptr<LoggedFood>, MealLogItemPtr, NutritionDayLogItemPtr) override {
        opened << QStringLiteral("NutritionDetailRoute");
        co_return QVariant();
    }
    QCoro::Task<QVariant> openQuickAdd(std::shared_ptr<LoggedCalories> entry, MealLogItemPtr meal,
                                       NutritionDayLogItemPtr) override {
        opened << QStringLiteral("QuickAddRoute");
        if (onQuickAdd) onQuickAdd(entry, *meal);
        co_return QVariant();
    }
    QStringList pages;
    QStringList opened;
    QString optionsResult;
    std::function<void(NutritionDayLogItem &, MealLogItem &)> onAddFood;
    std::function<void(std::shared_ptr<LoggedCalories>, MealLogItem &)> onQuickAdd;
};

class MealSectionTest : public JournalTest {
protected:
    void SetUp() override {
        JournalTest::SetUp();
        today = logDay(berlinClock(2024, 3, 7, 9), {300, 200});
        makeJournal();
    }
    std::unique_ptr<MealInputSection> makeSection(MealType type = MealType::breakfast) {
        return std::make_unique<MealInputSection>(
            type, MealInputSection::Services{.journal = *journal,
                                             .nutrition = *store,
                                             .alert = alert,
                                             .navigator = navigator,
                                             .frames = &frames,
                                             .timers = &time});
    }
    static QStringList rowIds(MealInputSection &s) {
        QStringList ids;
        for (const auto &r : s.rows()->rows()) ids << r.identifier;
        return ids;
    }
    NutritionDayLogItemPtr today;
    ScriptedAlert alert;
    ScriptedNavigator navigator;
    ManualFrames frames;
};

TEST_F(MealSectionTest, RowsByEntryKind) {
    auto scanned = ScannedFood::from(QStringLiteral("Oats"), QStringLiteral("1 bowl"), 310.6, 54, 6, 11);
    scanned->identifier = QStringLiteral("s1");
    today->breakfast->foodLogs.push_back(scanned);
    auto section = makeSection();
    QAbstractItemModelTester tester(section->rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    journal->refreshFoodLogs();
    const auto &rows = section->rows()->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].tagLabel, QStringLiteral("Quick Add"));
    EXPECT_TRUE(rows[0].subtitle.isEmpty());
    EXPECT_EQ(rows[2].tagLabel, QStringLiteral("Scanned Food"));
    EXPECT_EQ(rows[2].subtitle, QStringLiteral("1 bowl"));
    EXPECT_EQ(rows[2].title, QStringLiteral("Oats"));
    EXPECT_DOUBLE_EQ(rows[2].calories, 310.6);
    EXPECT_EQ(section->title(), MealTypeExtensions::returnLabel(MealType::breakfast));
    // A new language writes the tags again, in place.
    QSignalSpy reset(section->rows(), &QAbstractItemModel::modelReset);
    {
        AppLocaleScope german(QStringLiteral("de_DE"));
        EXPECT_EQ(section->rows()->rows()[0].tagLabel, QStringLiteral("Schnelleintrag"));
    }
    EXPECT_EQ(section->rows()->rows()[0].tagLabel, QStringLiteral("Quick Add"));
    EXPECT_EQ(reset.count(), 0);
}

// Another day's entries take the places of the shown ones: the places both
// days have change in place, and only the rest come or go.
TEST_F(MealSectionTest, AnotherDayTakesTheRowsPlaces) {
    logDay(berlinClock(2024, 3, 6, 9), {100, 120, 140}, QStringLiteral("y"));
    auto section = makeSection();
    QAbstractItemModelTester tester(section->rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(section->rows()->rowCount(), 2);
    const QStringList todays = rowIds(*section);
    QSignalSpy inserted(section->rows(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(section->rows(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(section->rows(), &QAbstractItemModel::dataChanged);

    journal->onDaySelected(berlinClock(2024, 3, 6, 0));
    ASSERT_EQ(section->rows()->rowCount(), 3);
    EXPECT_TRUE(rowIds(*section)[0].startsWith(QLatin1Char('y'))) << rowIds(*section).join(u',').toStdString();
    EXPECT_DOUBLE_EQ(section->rows()->rows()[2].calories, 140);
    EXPECT_EQ(changed.count(), 2);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 2);
    EXPECT_EQ(inserted[0][2].toInt(), 2);
    EXPECT_EQ(removed.count(), 0);

    journal->onDaySelected(berlinClock(2024, 3, 7, 0));
    EXPECT_EQ(rowIds(*section), todays);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(inserted.count(), 1);
}

TEST_F(MealSectionTest, CancelledDeleteKeepsTheEntryAndTheRow) {
    auto section = makeSection();
    QSignalSpy settled(section.get(), &MealInputSection::deleteSettled);
    const QString id = today->breakfast->foodLogs.front()->identifier;
    alert.answer = false;
    section->deleteRequested(id);
    settle();
    ASSERT_EQ(settled.count(), 1);
    EXPECT_FALSE(settled.at(0).at(1).toBool());
    EXPECT_EQ(alert.asked, QStringList{QStringLiteral("Delete|Are you sure you want to delete this food log?")});
    ASSERT_EQ(alert.lastButtons.size(), 2u);
    EXPECT_EQ(alert.lastButtons[1].type, AlertButtonType::confirm);
    EXPECT_EQ(today->breakfast->foodLogs.size(), 2u);
    EXPECT_EQ(rowIds(*section).size(), 2);
}

TEST_F(MealSectionTest, ConfirmedDeleteRemovesStoresAndUpdatesTheTotals) {
    auto section = makeSection();
    const QString id = today->breakfast->foodLogs.front()->identifier;
    alert.answer = true;
    section->deleteRequested(id);
    settle();
    EXPECT_FALSE(rowIds(*section).contains(id));
    EXPECT_EQ(journal->eatenText(), QStringLiteral("200"));
    EXPECT_DOUBLE_EQ(journal->state().caloriesRemaining, 2000);
    // Still gone after a restart of the store over the same folder.
    journal.reset();
    store.reset();
    restart();
    startGuest(false);
    const auto reread = store->nutritionDayLogForDate(berlinClock(2024, 3, 7, 12));
    ASSERT_EQ(reread->breakfast->foodLogs.size(), 1u);
    EXPECT_NE(reread->breakfast->foodLogs.front()->identifier, id);
}

// Two foods added in one visit are both highlighted and the scroll goes to
// the later; the highlight ends 1,500 ms after the frame.
TEST_F(MealSectionTest, AddedFoodsAreHighlightedUntilCleared) {
    navigator.pages = {QStringLiteral("AddFoodOptionsRoute")};
    navigator.onAddFood = [](NutritionDayLogItem &, MealLogItem &meal) {
        meal.addFoodLog(NutritionStoreTest::entry(QStringLiteral("n1"), 50));
        meal.addFoodLog(NutritionStoreTest::entry(QStringLiteral("n2"), 60));
    };
    auto section = makeSection();
    QSignalSpy scroll(section.get(), &MealInputSection::scrollToRow);
    section->addFoodTapped();
    settle();
    EXPECT_EQ(section->highlighted(), (QSet<QString>{QStringLiteral("n1"), QStringLiteral("n2")}));
    EXPECT_EQ(scroll.count(), 0) << "the scroll waits for the next frame";
    frames.drawFrame();
    ASSERT_EQ(scroll.count(), 1);
    EXPECT_EQ(scroll.at(0).at(0).toInt(), 3);
    EXPECT_TRUE(section->rows()->rows()[3].highlighted);
    time.advance(std::chrono::milliseconds(1499));
    EXPECT_TRUE(section->hasHighlight());
    time.advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(section->hasHighlight());
    EXPECT_FALSE(section->rows()->rows()[3].highlighted);
}

TEST_F(MealSectionTest, FoodAddedToAnotherMealHighlightsNothing) {
    navigator.pages = {QStringLiteral("AddFoodOptionsRoute")};
    navigator.onAddFood = [](NutritionDayLogItem &log, MealLogItem &) {
        log.dinner->addFoodLog(NutritionStoreTest::entry(QStringLiteral("d1"), 50));
    };
    auto section = makeSection();
    section->addFoodTapped();
    settle();
    EXPECT_FALSE(section->hasHighlight());
    EXPECT_EQ(frames.pendingCount(), 0u);
}

TEST_F(MealSectionTest, HighlightStaysOnceTheSectionHasGone) {
    navigator.pages = {QStringLiteral("AddFoodOptionsRoute")};
    navigator.onAddFood = [](NutritionDayLogItem &, MealLogItem &meal) {
        meal.addFoodLog(NutritionStoreTest::entry(QStringLiteral("n1"), 50));
    };
    auto section = makeSection();
    section->addFoodTapped();
    settle();
    frames.drawFrame();
    section->setShown(false);
    time.advance(std::chrono::milliseconds(2000));
    EXPECT_TRUE(section->hasHighlight());
    section.reset();
    time.advance(std::chrono::milliseconds(2000));  // nothing left to fire into
}

// Editing a scanned food goes through quick add and keeps it a scanned food.
TEST_F(MealSectionTest, EditedScannedFoodStaysScanned) {
    navigator.pages = {QStringLiteral("NutritionDetailRoute"), QStringLiteral("QuickAddRoute")};
    auto scanned = ScannedFood::from(QStringLiteral("Oats"), QStringLiteral("1 bowl"), 300, 0, 0, 0);
    scanned->identifier = QStringLiteral("s1");
    today->breakfast->foodLogs.push_back(scanned);
    navigator.onQuickAdd = [](std::shared_ptr<LoggedCalories> edited, MealLogItem &meal) {
        auto saved = std::make_shared<LoggedCalories>(*edited);
        saved->description = QStringLiteral("Porridge");
        saved->calories = 420;
        meal.updateFoodLog(saved);
    };
    auto section = makeSection();
    journal->refreshFoodLogs();
    section->editTapped(QStringLiteral("s1"));
    settle();
    EXPECT_EQ(navigator.opened, QStringList{QStringLiteral("QuickAddRoute")});
    auto back = std::dynamic_pointer_cast<ScannedFood>(today->breakfast->foodLogs.back());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, QStringLiteral("Porridge"));
    EXPECT_DOUBLE_EQ(back->calories, 420);
    EXPECT_EQ(back->quantityString, QStringLiteral("1 bowl"));
    EXPECT_EQ(section->rows()->rows().back().tagLabel, QStringLiteral("Scanned Food"));
}

// While the edit, options and add-food routes have no page, their controls
// are disabled and a call reaches no route.
TEST_F(MealSectionTest, ControlsWithoutPagesAreDisabled) {
    auto section = makeSection();
    EXPECT_FALSE(section->canEdit());
    EXPECT_FALSE(section->canOpenOptions());
    EXPECT_FALSE(section->canAddFood());
    const QString id = today->breakfast->foodLogs.front()->identifier;
    section->editTapped(id);
    section->optionsTapped(id);
    section->addFoodTapped();
    settle();
    EXPECT_TRUE(navigator.opened.isEmpty());

    navigator.pages = {QStringLiteral("FoodLogOptionsRoute")};
    auto withOptions = makeSection();
    EXPECT_TRUE(withOptions->canOpenOptions());
    navigator.optionsResult = QStringLiteral("deleted");
    const int token = journal->state().refreshToken;
    withOptions->optionsTapped(id);
    settle();
    EXPECT_EQ(navigator.opened, QStringList{QStringLiteral("FoodLogOptionsRoute")});
    EXPECT_EQ(journal->state().refreshToken, token + 1);
}

}  // namespace meal_input_section_test
