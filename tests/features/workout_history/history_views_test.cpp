// The history tab, the calendar page and the three option sheets, headless,
// over the real session store with a seeded history. Each test saves a
// screenshot for a person to look at.

#include "features/workout_history/cubit/add_past_workout_options_cubit.h"
#include "features/workout_history/cubit/history_icons.h"
#include "features/workout_history/cubit/recent_workout_options_cubit.h"
#include "features/workout_history/cubit/weekly_target_options.h"
#include "features/workout_history/cubit/workout_history_calendar_cubit.h"
#include "features/workout_history/cubit/workout_history_cubit.h"
#include "features/workout_history/history_fixture.h"
#include "l10n/translations_changes.h"
#include "support/view_harness.h"
#include "ui/icons/icon_fonts.h"

#include <QQuickItem>

#include <algorithm>

namespace korvella::test::history_views_test {
namespace {

void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &out) {
    if (!item) return;
    if (item->objectName() == name && item->isVisible()) out.append(item);
    for (QQuickItem *child : item->childItems()) collect(child, name, out);
}

class HistoryViews : public HistoryTest {
protected:
    void SetUp() override {
        HistoryTest::SetUp();
        IconFonts::ensureLoaded();
        // This week (from Monday 1 April): two sessions; the week before: three.
        const QDateTime stamp = berlinTime(2024, 4, 2, 18, 30);
        user.weeklyGoal = 3;
        load({at(QStringLiteral("tue"), berlinTime(2024, 4, 2, 18), QStringLiteral("Upper Body")),
              at(QStringLiteral("mon"), berlinTime(2024, 4, 1, 7), QStringLiteral("Legs")),
              at(QStringLiteral("w1"), berlinTime(2024, 3, 25, 7), QStringLiteral("Pull")),
              at(QStringLiteral("w2"), berlinTime(2024, 3, 27, 7), QStringLiteral("Push")),
              at(QStringLiteral("w3"), berlinTime(2024, 3, 28, 7), QStringLiteral("Full Body"))},
             {completedLog(QStringLiteral("l1"), QStringLiteral("bench"), QStringLiteral("tue"), stamp),
              completedLog(QStringLiteral("l2"), QStringLiteral("row"), QStringLiteral("tue"), stamp)});
        awaitTask(store->calculateKorvellaCount(time.now().addDays(-156 * 7)));
    }

    QList<QQuickItem *> items(const QString &name) const {
        QList<QQuickItem *> out;
        collect(view.window()->contentItem(), name, out);
        std::sort(out.begin(), out.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
        });
        return out;
    }
    QStringList cardNames() const {
        QStringList names;
        for (QQuickItem *card : items(QStringLiteral("recentWorkoutCard"))) {
            QList<QQuickItem *> labels;
            collect(card, QStringLiteral("cardWorkoutName"), labels);
            names.append(labels.isEmpty() ? QString() : labels.front()->property("text").toString());
        }
        return names;
    }
    void shot(const QString &name) { view.screenshot(name); }

    // One text of every row of the loaded action sheet, top to bottom
    // ("Title" or "Icon").
    QStringList sheetRows(const QString &part) const {
        QStringList out;
        for (int i = 0; view.item(QStringLiteral("actionSheetOption_%1").arg(i)); ++i)
            out.append(view.text(QStringLiteral("actionSheetOption%1_%2").arg(part).arg(i)));
        return out;
    }
    // Loads the sheet page `file` of the history views with its holder as `property`.
    bool loadSheet(const char *file, const char *property, QObject *holder) {
        return view.load(QStringLiteral("features/workout_history/view/") + QLatin1String(file),
                         {{QLatin1String(property), QVariant::fromValue(holder)}});
    }
    void expectOneRowWithoutHeader(const QString &title, const IconGlyph &icon) const {
        EXPECT_EQ(sheetRows(QStringLiteral("Title")), QStringList{title});
        EXPECT_EQ(sheetRows(QStringLiteral("Icon")), QStringList{icon.glyph});
        EXPECT_FALSE(view.isVisible(QStringLiteral("actionSheetHeaderAvoider")));
    }
    void tapRow(int index) { view.click(QStringLiteral("actionSheetOptionArea_%1").arg(index)); }

    void makeCalendar() {
        WorkoutHistoryCalendarCubit::Options options;
        options.clock = &time;
        options.scheduler = &time;
        options.haptics = &haptics;
        calendar =
            std::make_unique<WorkoutHistoryCalendarCubit>(*store, generator, user, running, alert, navigator, options);
    }

    // The view goes first, then its state holders, then the store.
    void TearDown() override {
        harness.reset();
        recentOptions.reset();
        pastOptions.reset();
        targetOptions.reset();
        history.reset();
        calendar.reset();
        HistoryTest::TearDown();
    }

    HistoryIcons icons;
    std::unique_ptr<RecentWorkoutOptionsCubit> recentOptions;
    std::unique_ptr<AddPastWorkoutOptionsCubit> pastOptions;
    std::unique_ptr<WeeklyTargetOptions> targetOptions;

    std::unique_ptr<WorkoutHistoryCubit> history;
    std::unique_ptr<WorkoutHistoryCalendarCubit> calendar;
    std::unique_ptr<ViewHarness> harness = std::make_unique<ViewHarness>();
    ViewHarness &view = *harness;
};

TEST_F(HistoryViews, HistoryTabShowsTheStreakCardHeatMapAndCardsNewestFirst) {
    history = std::make_unique<WorkoutHistoryCubit>(alert, *store, user, generator, running, navigator);
    WorkoutHistoryCubit &cubit = *history;
    view.resize(390, 844);
    ASSERT_TRUE(view.load(QStringLiteral("features/workout_history/view/WorkoutHistoryContentPage.qml"),
                          {{QStringLiteral("cubit"), QVariant::fromValue(&cubit)}}));
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("streakWeekCount")) != nullptr; }));
    EXPECT_EQ(view.text(QStringLiteral("streakWeekCount")), QStringLiteral("1 week"));
    EXPECT_EQ(view.text(QStringLiteral("statusText")),
              QStringLiteral("Complete 1 more workout this week to continue your streak!"));
    EXPECT_EQ(items(QStringLiteral("doneCircle")).size(), 2);
    EXPECT_EQ(items(QStringLiteral("openCircle")).size(), 1);
    EXPECT_EQ(view.text(QStringLiteral("longestStreakText")), QStringLiteral("1 week"));
    const QVariantMap heat = view.property(QStringLiteral("heatMapCanvas"), "dayValues").toMap();
    EXPECT_EQ(heat.size(), 5);
    EXPECT_EQ(heat.value(QStringLiteral("2024-04-02")).toInt(), 1);
    // The holder hands over the weeks the heat map's width holds.
    const int columns = view.property(QStringLiteral("heatMapCanvas"), "columns").toInt();
    EXPECT_GT(columns, 10);
    EXPECT_EQ(cubit.heatMapWeeks(), columns);
    EXPECT_FALSE(view.isVisible(QStringLiteral("firstWorkoutArea")));
    shot(QStringLiteral("history_tab"));

    // Every card made, however tall its design units make it in this window.
    view.item(QStringLiteral("historyList"))->setProperty("cacheBuffer", 100000);
    ASSERT_TRUE(view.waitUntil([&] { return items(QStringLiteral("recentWorkoutCard")).size() == 5; }));
    EXPECT_EQ(cardNames(), (QStringList{"Upper Body", "Legs", "Full Body", "Push", "Pull"}));
    QList<QQuickItem *> pills;
    collect(items(QStringLiteral("recentWorkoutCard")).front(), QStringLiteral("exercisePill"), pills);
    ASSERT_EQ(pills.size(), 1);

    view.click(QStringLiteral("streakCardTapArea"));
    view.click(QStringLiteral("addPastWorkoutButton"));
    EXPECT_EQ(navigator.calls, (QStringList{"calendar", "addPast"}));
}

TEST_F(HistoryViews, EmptyHistoryShowsTheFirstWorkoutText) {
    store->reset();
    history = std::make_unique<WorkoutHistoryCubit>(alert, *store, user, generator, running, navigator);
    WorkoutHistoryCubit &cubit = *history;
    ASSERT_TRUE(view.load(QStringLiteral("features/workout_history/view/WorkoutHistoryContentPage.qml"),
                          {{QStringLiteral("cubit"), QVariant::fromValue(&cubit)}}));
    EXPECT_TRUE(view.waitUntil([&] { return view.isVisible(QStringLiteral("firstWorkoutArea")); }));
    EXPECT_TRUE(items(QStringLiteral("recentWorkoutCard")).isEmpty());
}

TEST_F(HistoryViews, HistoryTabOpenedBeforeTheStoreHasLoadedShowsPlaceholdersAndThenTheHistory) {
    store->reset();
    history = std::make_unique<WorkoutHistoryCubit>(alert, *store, user, generator, running, navigator);
    WorkoutHistoryCubit &cubit = *history;
    view.resize(390, 844);
    ASSERT_TRUE(view.load(QStringLiteral("features/workout_history/view/WorkoutHistoryContentPage.qml"),
                          {{QStringLiteral("cubit"), QVariant::fromValue(&cubit)}}));
    ASSERT_TRUE(view.waitUntil([&] { return view.isVisible(QStringLiteral("firstWorkoutArea")); }));

    // The store reads on its worker: until the records arrive, the tab shows
    // its placeholders, never the empty history's text. The reads are held
    // so that a quick worker cannot hand the records back before the views
    // have been looked at.
    local->faults().stallAll();
    announceLocal();
    ASSERT_TRUE(cubit.loading());
    ASSERT_TRUE(view.waitUntil([&] {
        return view.isVisible(QStringLiteral("historyLoadingPlaceholder")) &&
               view.isVisible(QStringLiteral("streakWeekCountPlaceholder")) &&
               view.isVisible(QStringLiteral("longestStreakPlaceholder")) &&
               !view.isVisible(QStringLiteral("firstWorkoutArea")) && !view.isVisible(QStringLiteral("streakWeekCount"));
    }));
    EXPECT_TRUE(cubit.loading());
    local->faults().clear();
    local->faults().releaseStalled();

    ASSERT_TRUE(view.waitUntil([&] { return !cubit.loading(); }));
    EXPECT_EQ(cubit.sessions()->rowCount(), 5);
    // Every card made, however tall its design units make it in this window.
    view.item(QStringLiteral("historyList"))->setProperty("cacheBuffer", 100000);
    ASSERT_TRUE(view.waitUntil([&] { return items(QStringLiteral("recentWorkoutCard")).size() == 5; }));
    EXPECT_FALSE(view.isVisible(QStringLiteral("historyLoadingPlaceholder")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("firstWorkoutArea")));
    EXPECT_TRUE(view.isVisible(QStringLiteral("streakWeekCount")));
    EXPECT_EQ(cardNames(), (QStringList{"Upper Body", "Legs", "Full Body", "Push", "Pull"}));
}

TEST_F(HistoryViews, CalendarShowsMarkedDaysAndTheSelectedDaysList) {
    makeCalendar();
    WorkoutHistoryCalendarCubit &cubit = *calendar;
    cubit.selectDay(QStringLiteral("2024-04-02"));
    view.resize(390, 844);
    ASSERT_TRUE(view.load(QStringLiteral("features/workout_history/view/WorkoutHistoryCalendarPage.qml"),
                          {{QStringLiteral("cubit"), QVariant::fromValue(&cubit)}}));
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("day_2024-04-02")) != nullptr; }));
    EXPECT_EQ(view.text(QStringLiteral("monthTitle")), QStringLiteral("April 2024"));
    EXPECT_EQ(view.text(QStringLiteral("currentStreakValue")), QStringLiteral("1 week"));
    EXPECT_EQ(view.text(QStringLiteral("weeklyTargetValue")), QStringLiteral("3 days"));

    const auto training = [&](const char *date) {
        QList<QQuickItem *> bands;
        collect(view.item(QString::fromLatin1(date)), QStringLiteral("trainingBand"), bands);
        return !bands.isEmpty();
    };
    EXPECT_TRUE(training("day_2024-04-01"));
    EXPECT_TRUE(training("day_2024-04-02"));
    EXPECT_FALSE(training("day_2024-04-03"));
    ASSERT_TRUE(view.waitUntil([&] { return items(QStringLiteral("recentWorkoutCard")).size() == 1; }));
    EXPECT_EQ(cardNames(), QStringList{"Upper Body"});
    EXPECT_FALSE(view.isVisible(QStringLiteral("emptyDayText")));
    shot(QStringLiteral("history_calendar"));

    cubit.selectDay(QStringLiteral("2024-04-03"));
    EXPECT_TRUE(view.waitUntil([&] { return view.isVisible(QStringLiteral("emptyDayText")); }));
    EXPECT_EQ(view.text(QStringLiteral("emptyDayText")), QStringLiteral("No workout sessions logged for this day"));
    EXPECT_TRUE(view.waitUntil([&] { return items(QStringLiteral("recentWorkoutCard")).isEmpty(); }));

    view.click(QStringLiteral("weeklyTargetTapArea"));
    EXPECT_EQ(navigator.calls, QStringList{"weeklyTarget:2"});
    navigator.onSelected(4);
    EXPECT_TRUE(view.waitUntil([&] { return view.isVisible(QStringLiteral("currentStreakPlaceholder")); }));
    time.advance(std::chrono::seconds(1));
    EXPECT_TRUE(view.waitUntil([&] { return view.text(QStringLiteral("weeklyTargetValue")) == QStringLiteral("5 days"); }));
    EXPECT_FALSE(view.isVisible(QStringLiteral("currentStreakPlaceholder")));

    // The month before, by its arrow.
    view.click(QStringLiteral("previousMonthButton"));
    EXPECT_TRUE(view.waitUntil([&] { return view.text(QStringLiteral("monthTitle")) == QStringLiteral("March 2024"); }));
    EXPECT_TRUE(training("day_2024-03-28"));
    EXPECT_FALSE(training("day_2024-03-29"));
}

// --- The option sheets ---

TEST_F(HistoryViews, RecentWorkoutSheetDeletesOnlyAfterTheConfirmation) {
    const auto &sessions = *store->workoutSessions();
    const auto found = std::ranges::find(sessions, QStringLiteral("tue"), [](const auto &s) { return *s->sessionId; });
    ASSERT_NE(found, sessions.end());
    const WorkoutSessionItemPtr tuesday = *found;
    recentOptions = std::make_unique<RecentWorkoutOptionsCubit>(tuesday, alert, *store, navigator);
    ASSERT_TRUE(loadSheet("RecentWorkoutOptionsPage.qml", "cubit", recentOptions.get()));
    expectOneRowWithoutHeader(QStringLiteral("Delete"), icons.trash());
    shot(QStringLiteral("recent_workout_options"));

    // Cancelled: the session and the sheet stay.
    tapRow(0);
    ASSERT_TRUE(alert.active());
    EXPECT_EQ(alert.message(), Translations().delete_workout_session_message());
    EXPECT_EQ(alert.buttonLabels(), (QStringList{"Cancel", "Delete"}));
    alert.pressButton(0);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(navigator.calls.isEmpty());
    EXPECT_EQ(store->workoutSessions()->size(), 5u);

    // Confirmed: the session goes and the sheet closes.
    tapRow(0);
    ASSERT_TRUE(alert.active());
    alert.pressButton(1);
    ASSERT_TRUE(settle([&] { return navigator.calls == QStringList{"closeSheet"}; }));
    EXPECT_EQ(store->workoutSessions()->size(), 4u);
    EXPECT_FALSE(std::ranges::any_of(*store->workoutSessions(),
                                     [](const auto &s) { return s->sessionId == QStringLiteral("tue"); }));
}

TEST_F(HistoryViews, WeeklyTargetSheetOffersOneToSevenUnderItsHeaderAndHandsOnTheChoice) {
    std::vector<int> chosen;
    targetOptions = std::make_unique<WeeklyTargetOptions>([&](int i) { chosen.push_back(i); }, navigator);
    ASSERT_TRUE(loadSheet("WeeklyTargetOptionsPage.qml", "options", targetOptions.get()));
    EXPECT_EQ(view.text(QStringLiteral("weeklyTargetHeader")), QStringLiteral("Weekly Target"));
    EXPECT_LT(view.item(QStringLiteral("weeklyTargetHeader"))->mapToScene({0, 0}).y(),
              view.item(QStringLiteral("actionSheetOption_0"))->mapToScene({0, 0}).y());
    EXPECT_EQ(sheetRows(QStringLiteral("Title")),
              (QStringList{"1 day per week", "2 days per week", "3 days per week", "4 days per week",
                           "5 days per week", "6 days per week", "7 days per week"}));
    EXPECT_EQ(sheetRows(QStringLiteral("Icon")), QStringList(7, icons.arrowRight().glyph));
    shot(QStringLiteral("weekly_target_options"));

    // A change of language reads the texts again into the same seven rows.
    QQuickItem *const firstRow = view.item(QStringLiteral("actionSheetOption_0"));
    Q_EMIT translationsChanges().changed();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.item(QStringLiteral("actionSheetOption_0")), firstRow);
    EXPECT_EQ(sheetRows(QStringLiteral("Title")), targetOptions->optionTexts());

    tapRow(6);
    EXPECT_EQ(chosen, std::vector<int>{6});
    EXPECT_EQ(navigator.calls, QStringList{"closeSheet"});
}

TEST_F(HistoryViews, WeeklyTargetSheetChoiceReachesTheCalendar) {
    makeCalendar();
    calendar->openWeeklyTarget();
    ASSERT_TRUE(navigator.onSelected);
    targetOptions = std::make_unique<WeeklyTargetOptions>(navigator.onSelected, navigator);
    ASSERT_TRUE(loadSheet("WeeklyTargetOptionsPage.qml", "options", targetOptions.get()));
    tapRow(1);
    EXPECT_TRUE(calendar->state().recalculating);
    time.advance(std::chrono::seconds(1));
    ASSERT_TRUE(settle([&] { return !calendar->state().recalculating; }));
    EXPECT_EQ(calendar->state().targetWeeklyWorkoutGoal, 2);
    EXPECT_EQ(user.weeklyGoal, 2);
}

TEST_F(HistoryViews, AddPastWorkoutSheetOpensAManualSessionsSummaryAndClosesAfterIt) {
    pastOptions = std::make_unique<AddPastWorkoutOptionsCubit>(user, generator, navigator,
                                                               AddPastWorkoutOptionsCubit::Options{&time, &ids});
    ASSERT_TRUE(loadSheet("AddPastWorkoutOptionsPage.qml", "cubit", pastOptions.get()));
    expectOneRowWithoutHeader(QStringLiteral("Add Session Manually"), icons.plus());
    shot(QStringLiteral("add_past_workout_options"));

    tapRow(0);
    ASSERT_EQ(navigator.calls, QStringList{"summary"});
    EXPECT_TRUE(navigator.summaryEditMode);
    EXPECT_EQ(navigator.summarySession->workoutName, QStringLiteral("Manual Workout"));
    EXPECT_EQ(navigator.summarySession->startTime, time.now());
    EXPECT_TRUE(navigator.summaryWorkout->workoutItems().empty());
    EXPECT_TRUE(store->workoutSessions()->size() == 5u);
    navigator.closeSummary();
    EXPECT_EQ(navigator.calls, (QStringList{"summary", "closeSheet"}));
}

}  // namespace
}  // namespace korvella::test::history_views_test
