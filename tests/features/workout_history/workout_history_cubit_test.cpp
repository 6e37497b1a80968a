// The history tab's state holder over the real session store.

#include "features/workout_history/cubit/recent_workout_card.h"
#include "features/workout_history/cubit/workout_history_cubit.h"
#include "features/workout_history/history_fixture.h"
#include "ui/heat_map_painter.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>

namespace korvella::test::workout_history_cubit_test {
namespace {

class HistoryCubitTest : public HistoryTest {
protected:
    std::unique_ptr<WorkoutHistoryCubit> make() {
        auto cubit = std::make_unique<WorkoutHistoryCubit>(alert, *store, user, generator, running, navigator);
        tester = std::make_unique<QAbstractItemModelTester>(cubit->sessions(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        return cubit;
    }
    static QStringList keys(const WorkoutHistoryCubit &cubit) {
        QStringList out;
        for (int i = 0; i < cubit.sessions()->count(); ++i) out.append(cubit.sessions()->keyAt(i).section('_', 0, 0));
        return out;
    }
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(HistoryCubitTest, EmptyStoreShowsZeroWeeksNoCirclesAndTheFirstWorkoutText) {
    load({});
    awaitTask(store->calculateKorvellaCount(time.now()));
    auto cubit = make();
    EXPECT_EQ(cubit->weekCountText(), QStringLiteral("0 weeks"));
    EXPECT_EQ(cubit->longestStreakText(), QStringLiteral("0 weeks"));
    EXPECT_TRUE(cubit->dayValues().isEmpty());
    EXPECT_TRUE(cubit->showsFirstWorkoutText());
    EXPECT_EQ(cubit->sessions()->count(), 0);
    // No target: nothing left, the completed text and no circles.
    EXPECT_EQ(cubit->targetWorkoutCount(), 0);
    EXPECT_TRUE(cubit->streakCompleted());
    EXPECT_EQ(cubit->statusText(), Translations().streak_completed_description());
    EXPECT_TRUE(cubit->circles().isEmpty());
}

TEST_F(HistoryCubitTest, TargetFourOneSessionStreakZeroAsksForThreeToStart) {
    user.weeklyGoal = 4;
    load({at(QStringLiteral("s1"), berlinTime(2024, 4, 2, 18))});
    awaitTask(store->calculateKorvellaCount(time.now()));
    ASSERT_EQ(store->currentKorvellaCount(), 0);
    auto cubit = make();
    EXPECT_EQ(cubit->workoutsLeftThisWeek(), 3);
    EXPECT_FALSE(cubit->streakCompleted());
    EXPECT_EQ(cubit->statusText(), QStringLiteral("Complete 3 workouts this week to start your streak!"));
    EXPECT_EQ(cubit->circles(), (QVariantList{true, false, false, false}));
    EXPECT_FALSE(cubit->showsFirstWorkoutText());
}

TEST_F(HistoryCubitTest, BeforeTheFirstStreakComputationNoCircleIsDone) {
    user.weeklyGoal = 4;
    ASSERT_EQ(store->workoutsLeftThisWeek(), -1);
    auto cubit = make();
    EXPECT_EQ(cubit->workoutsLeftThisWeek(), 4);
    EXPECT_EQ(cubit->circles(), (QVariantList{false, false, false, false}));
}

TEST_F(HistoryCubitTest, ContinueTextOnceAStreakRuns) {
    user.weeklyGoal = 1;
    load({at(QStringLiteral("s1"), berlinTime(2024, 3, 26, 18))});
    awaitTask(store->calculateKorvellaCount(time.now().addDays(-156 * 7)));
    ASSERT_EQ(store->currentKorvellaCount(), 1);
    auto cubit = make();
    EXPECT_EQ(cubit->weekCountText(), QStringLiteral("1 week"));
    EXPECT_EQ(cubit->statusText(), QStringLiteral("Complete 1 more workout this week to continue your streak!"));
    EXPECT_EQ(cubit->longestStreakText(), QStringLiteral("1 week"));
}

TEST_F(HistoryCubitTest, TwoSessionsOnOneDayColourTheCellLikeOne) {
    load({at(QStringLiteral("a"), berlinTime(2024, 4, 1, 8)), at(QStringLiteral("b"), berlinTime(2024, 4, 1, 19)),
          at(QStringLiteral("c"), berlinTime(2024, 3, 28, 8))});
    auto cubit = make();
    const QVariantMap values = cubit->dayValues();
    EXPECT_EQ(values.value(QStringLiteral("2024-04-01")).toInt(), 2);
    EXPECT_EQ(values.value(QStringLiteral("2024-03-28")).toInt(), 1);
    // The tab's two colours: dim for none, the accent for one or more.
    const auto layout = HeatMapPainter::layout(340, time.now(), cubit->dayCounts(), 2, QLocale::c());
    int twice = -1, once = -1;
    for (const auto &cell : layout.cells) {
        if (cell.date.date() == QDate(2024, 4, 1)) twice = cell.paletteIndex;
        if (cell.date.date() == QDate(2024, 3, 28)) once = cell.paletteIndex;
    }
    EXPECT_EQ(twice, 1);
    EXPECT_EQ(once, 1);
}

// The heat map is handed the days of the weeks it draws, not every day of
// the history; the counts of every day stay with the holder.
TEST_F(HistoryCubitTest, TheHeatMapGetsOnlyTheWeeksItDraws) {
    const QDate today = time.now().toLocalTime().date();
    const QDate thisMonday = today.addDays(1 - today.dayOfWeek());
    const auto on = [&](const QString &id, QDate day) { return at(id, berlinTime(day.year(), day.month(), day.day(), 8)); };
    load({on(QStringLiteral("today"), today), on(QStringLiteral("mondayFourWeeksBack"), thisMonday.addDays(-21)),
          on(QStringLiteral("sundayBefore"), thisMonday.addDays(-22)),
          on(QStringLiteral("yearAndMore"), thisMonday.addDays(-7 * 53))});
    auto cubit = make();
    EXPECT_EQ(cubit->dayCounts().size(), 4u);
    // A year of weeks until the view tells its columns.
    EXPECT_EQ(cubit->heatMapWeeks(), 53);
    EXPECT_EQ(cubit->dayValues().keys(),
              (QStringList{thisMonday.addDays(-22).toString(Qt::ISODate), thisMonday.addDays(-21).toString(Qt::ISODate),
                           today.toString(Qt::ISODate)}));

    QSignalSpy changes(cubit.get(), &WorkoutHistoryCubit::dayValuesChanged);
    cubit->setHeatMapWeeks(4);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(cubit->dayValues().keys(),
              (QStringList{thisMonday.addDays(-21).toString(Qt::ISODate), today.toString(Qt::ISODate)}));
    cubit->setHeatMapWeeks(4);
    EXPECT_EQ(changes.count(), 1);
    cubit->setHeatMapWeeks(0);
    EXPECT_TRUE(cubit->dayValues().isEmpty());
}

TEST_F(HistoryCubitTest, NewSessionSavedElsewhereComesFirstAndTheStoreListIsNewestFirst) {
    load({at(QStringLiteral("old"), berlinTime(2024, 3, 1, 8)), at(QStringLiteral("mid"), berlinTime(2024, 3, 20, 8))});
    auto cubit = make();
    EXPECT_EQ(keys(*cubit), (QStringList{"mid", "old"}));
    RecentWorkoutCard *midCard = cubit->sessions()->cardAt(0);

    awaitTask(store->saveWorkoutSession(at(QStringLiteral("new"), berlinTime(2024, 4, 2, 8))));
    EXPECT_EQ(keys(*cubit), (QStringList{"new", "mid", "old"}));
    EXPECT_EQ(idsOf(*store->workoutSessions()), (QStringList{"new", "mid", "old"}));
    EXPECT_EQ(cubit->state().allWorkoutSessions, store->workoutSessions());
    // Cards of unchanged sessions stay.
    EXPECT_EQ(cubit->sessions()->cardAt(1), midCard);
}

TEST_F(HistoryCubitTest, AnUpdatedSessionGetsAFreshCard) {
    const auto mid = at(QStringLiteral("mid"), berlinTime(2024, 3, 20, 8));
    load({at(QStringLiteral("old"), berlinTime(2024, 3, 1, 8)), mid});
    auto cubit = make();
    const QPointer<RecentWorkoutCard> before = cubit->sessions()->cardAt(0);
    RecentWorkoutCard *oldCard = cubit->sessions()->cardAt(1);
    const QString keyBefore = cubit->sessions()->keyAt(0);

    auto edited = at(QStringLiteral("mid"), berlinTime(2024, 3, 20, 8));
    edited->lastDateUpdated = berlinTime(2024, 4, 3, 11);
    const int callsBefore = generator.calls;
    awaitTask(store->saveWorkoutSession(edited));

    EXPECT_NE(cubit->sessions()->keyAt(0), keyBefore);
    EXPECT_TRUE(cubit->sessions()->keyAt(0).startsWith(QStringLiteral("mid_")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(before.isNull());  // the former card is gone
    EXPECT_EQ(cubit->sessions()->cardAt(1), oldCard);
    EXPECT_EQ(generator.calls, callsBefore) << "the fresh card is built when it is first asked for";
    EXPECT_NE(cubit->sessions()->cardAt(0), nullptr);
    EXPECT_EQ(generator.calls, callsBefore + 1);
}

TEST_F(HistoryCubitTest, ASessionEditedInPlaceIsKeyedAgainAndAnUnchangedOneKeepsItsCard) {
    load({at(QStringLiteral("old"), berlinTime(2024, 3, 1, 8)), at(QStringLiteral("mid"), berlinTime(2024, 3, 20, 8))});
    auto cubit = make();
    RecentWorkoutCard *oldCard = cubit->sessions()->cardAt(1);
    const QPointer<RecentWorkoutCard> midCard = cubit->sessions()->cardAt(0);
    const QString oldKey = cubit->sessions()->keyAt(1), midKey = cubit->sessions()->keyAt(0);

    Q_EMIT store->changed(QString());  // nothing changed
    EXPECT_EQ(cubit->sessions()->keyAt(0), midKey);
    EXPECT_EQ(cubit->sessions()->cardAt(0), midCard.data());

    // The held record itself gets a new last-updated date.
    store->workoutSessions()->front()->lastDateUpdated = berlinTime(2024, 4, 3, 11);
    Q_EMIT store->changed(QString());
    EXPECT_EQ(cubit->sessions()->keyAt(0), WorkoutSessionListModel::keyOf(*store->workoutSessions()->front()));
    EXPECT_NE(cubit->sessions()->keyAt(0), midKey);
    EXPECT_EQ(cubit->sessions()->keyAt(1), oldKey);
    EXPECT_EQ(cubit->sessions()->cardAt(1), oldCard);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(midCard.isNull());
}

TEST_F(HistoryCubitTest, ALongHistoryBuildsOnlyTheCardsAskedFor) {
    std::vector<WorkoutSessionItemPtr> many;
    for (int i = 0; i < 200; ++i) many.push_back(at(QStringLiteral("s%1").arg(i), berlinTime(2024, 3, 1, 8).addDays(-i)));
    load(many);
    const int callsBefore = generator.calls;
    auto cubit = make();
    EXPECT_EQ(cubit->sessions()->count(), 200);
    EXPECT_EQ(generator.calls, callsBefore) << "no card built before one is shown";
    ASSERT_NE(cubit->sessions()->cardAt(5), nullptr);
    EXPECT_EQ(cubit->sessions()->cardAt(5), cubit->sessions()->cardAt(5));
    EXPECT_EQ(generator.calls, callsBefore + 1);
}

// Rows next to each other come and go in one step: the whole history at
// once, and a run of new sessions at the top as one insertion.
TEST_F(HistoryCubitTest, ALoadInsertsAndRemovesNeighbouringRowsAtOnce) {
    std::vector<WorkoutSessionItemPtr> many;
    for (int i = 0; i < 50; ++i) many.push_back(at(QStringLiteral("s%1").arg(i), berlinTime(2024, 3, 1, 8).addDays(-i)));
    load(many);
    auto cubit = make();
    QSignalSpy inserted(cubit->sessions(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(cubit->sessions(), &QAbstractItemModel::rowsRemoved);
    auto list = store->workoutSessions();
    const auto held = *list;

    list->clear();
    Q_EMIT store->changed(QString());
    EXPECT_EQ(cubit->sessions()->count(), 0);
    EXPECT_EQ(removed.count(), 1);

    *list = held;
    Q_EMIT store->changed(QString());
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 49);

    // Two new ones on top, every other old one gone, one new in between.
    std::vector<WorkoutSessionItemPtr> next{at(QStringLiteral("n1"), berlinTime(2024, 3, 3, 8)),
                                            at(QStringLiteral("n2"), berlinTime(2024, 3, 2, 8))};
    for (int i = 0; i < 50; i += 2) next.push_back(held[std::size_t(i)]);
    next.insert(next.begin() + 5, at(QStringLiteral("n3"), berlinTime(2024, 2, 25, 12)));
    inserted.clear();
    removed.clear();
    *list = next;
    Q_EMIT store->changed(QString());
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(removed.count(), 25);
    QStringList expected;
    for (const auto &session : next) expected << *session->sessionId;
    EXPECT_EQ(keys(*cubit), expected);
}

TEST_F(HistoryCubitTest, TheListFollowsEveryLoadEvenWhenTheStateIsEqual) {
    load({at(QStringLiteral("a"), berlinTime(2024, 3, 1, 8))});
    auto cubit = make();
    QSignalSpy updates(cubit.get(), &CubitBase::stateUpdated);
    // The store's list is replaced by one with the same records, sorted
    // oldest first; the next notification sorts it in place again.
    auto list = store->workoutSessions();
    list->push_back(at(QStringLiteral("b"), berlinTime(2024, 3, 5, 8)));
    std::reverse(list->begin(), list->end());
    Q_EMIT store->changed(QString());
    EXPECT_EQ(updates.count(), 0);  // same object, same numbers
    EXPECT_EQ(keys(*cubit), (QStringList{"b", "a"}));
}

TEST_F(HistoryCubitTest, ClosingStopsFollowingTheStore) {
    load({at(QStringLiteral("a"), berlinTime(2024, 3, 1, 8))});
    auto cubit = make();
    cubit->close();
    // Nothing of the holder's is left connected to drop.
    EXPECT_FALSE(QObject::disconnect(store.get(), &ExerciseLogServiceProtocol::changed, cubit.get(), nullptr));
    awaitTask(store->saveWorkoutSession(at(QStringLiteral("b"), berlinTime(2024, 3, 5, 8))));
    EXPECT_EQ(keys(*cubit), (QStringList{"a"}));
    EXPECT_EQ(cubit->state().allWorkoutSessions->size(), 1u);
}

TEST_F(HistoryCubitTest, StreakCardAndAddButton) {
    auto cubit = make();
    cubit->openCalendar();
    cubit->addPastWorkout();
    EXPECT_EQ(navigator.calls, (QStringList{"calendar", "addPast"}));
    EXPECT_FALSE(alert.active());

    running.running = true;
    cubit->addPastWorkout();
    EXPECT_EQ(navigator.calls.size(), 2);
    EXPECT_TRUE(alert.active());
    EXPECT_EQ(alert.title(), QStringLiteral("Active Workout Session"));
    EXPECT_EQ(alert.message(), Translations().active_workout_session_feature_message());
}

}  // namespace
}  // namespace korvella::test::workout_history_cubit_test
