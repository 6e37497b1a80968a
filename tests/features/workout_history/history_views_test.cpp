// The history tab and the calendar page, headless, over the real session
// store with a seeded history. Each test saves a screenshot for a person to
// look at (in KORVELLA_SCREENSHOT_DIR, else in "screenshots" beside the test).

#include "features/workout_history/cubit/workout_history_calendar_cubit.h"
#include "features/workout_history/cubit/workout_history_cubit.h"
#include "features/workout_history/history_fixture.h"
#include "support/view_harness.h"
#include "utilities/components/icons/icon_fonts.h"

#include <QDir>
#include <QQuickItem>

#include <algorithm>

namespace korvella::test {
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
    void shot(const QString &name) {
        QString dir = qEnvironmentVariable("KORVELLA_SCREENSHOT_DIR");
        if (dir.isEmpty()) dir = QDir::current().filePath(QStringLiteral("screenshots"));
        QDir().mkpath(dir);
        ASSERT_TRUE(view.window()->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    // The view goes first, then its state holders, then the store.
    void TearDown() override {
        harness.reset();
        history.reset();
        calendar.reset();
        HistoryTest::TearDown();
    }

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
    EXPECT_FALSE(view.isVisible(QStringLiteral("firstWorkoutArea")));
    shot(QStringLiteral("history_tab"));

    // Tall enough for every card.
    view.resize(390, 2600);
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

TEST_F(HistoryViews, CalendarShowsMarkedDaysAndTheSelectedDaysList) {
    WorkoutHistoryCalendarCubit::Options options;
    options.clock = &time;
    options.scheduler = &time;
    options.haptics = &haptics;
    calendar = std::make_unique<WorkoutHistoryCalendarCubit>(*store, generator, user, running, alert, navigator, options);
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

}  // namespace
}  // namespace korvella::test
