// The exercise history card's holder over the real exercise-log store: the
// list follows the set entry page's exercise, a superset's log lists the
// member's own sets, placeholders when never logged, and the close button.

#include "app/models/workout_plan/logs/advanced_exercise_log_item.h"
#include "features/set_entry/cubit/exercise_history_card_cubit.h"
#include "features/set_entry/set_entry_fixture.h"
#include "support/notify_checker.h"
#include "support/scripted_random_source.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace korvella::test::exercise_history_card_test {
namespace {

class HistoryCard : public SetEntryTest {
protected:
    std::unique_ptr<ExerciseHistoryCardCubit> card(RandomSource *random = nullptr) {
        return std::make_unique<ExerciseHistoryCardCubit>(*page, *store, random);
    }
    // A past session's log of `item` on day `day` of April 2024.
    AdvancedExerciseLogItemPtr logged(const QString &id, WorkoutItemPtr item, int day) {
        return logOf(id, std::move(item), berlinTime(2024, 4, day, 18), QStringLiteral("s") + id);
    }
};

TEST_F(HistoryCard, FollowsThePagesExerciseNewestFirst) {
    auto oldBench = exerciseWith(QStringLiteral("bench"), 1, 1);
    auto newBench = exerciseWith(QStringLiteral("bench"), 2, 2);
    newBench->trackedNotes = QStringLiteral("felt light");
    auto oldRow = exerciseWith(QStringLiteral("row"), 1, 1);
    store->setAdvancedExerciseLogs({logged(QStringLiteral("a"), oldBench, 1), logged(QStringLiteral("b"), newBench, 2),
                                    logged(QStringLiteral("c"), oldRow, 1)});
    auto bench = exerciseWith(QStringLiteral("bench"), 1);
    auto row = exerciseWith(QStringLiteral("row"), 1);
    workoutWith({bench, row});
    openPage(bench);

    auto history = card();
    QAbstractItemModelTester tester(history->rows(), QAbstractItemModelTester::FailureReportingMode::Warning);
    NotifyChecker checker(history.get());
    ASSERT_EQ(history->rows()->rowCount(), 2);
    EXPECT_EQ(history->rows()->exerciseAt(0)->workingSets().size(), 2u);  // the newest first
    EXPECT_TRUE(history->rows()->data(history->rows()->index(0), ExerciseHistoryListModel::HasNotesRole).toBool());
    EXPECT_EQ(history->rows()->data(history->rows()->index(0), ExerciseHistoryListModel::NotesRole).toString(),
              QStringLiteral("felt light"));
    EXPECT_FALSE(history->rows()->data(history->rows()->index(1), ExerciseHistoryListModel::HasNotesRole).toBool());
    EXPECT_FALSE(history->rows()->data(history->rows()->index(0), ExerciseHistoryListModel::TimeAgoRole)
                     .toString()
                     .isEmpty());

    // Logging on the page changes no exercise: the list stays the same object.
    const auto before = history->state().exerciseLogs;
    page->saveAndUpdate();
    EXPECT_EQ(history->state().exerciseLogs, before);

    page->nextExercise();
    EXPECT_EQ(history->state().currentExercise, row);
    ASSERT_EQ(history->rows()->rowCount(), 1);
    EXPECT_EQ(history->rows()->exerciseAt(0)->exerciseId, QStringLiteral("row"));
    EXPECT_EQ(checker.mismatches(), QStringList{});
}

TEST_F(HistoryCard, ASuperSetsLogListsTheMembersOwnSets) {
    auto member = exerciseWith(QStringLiteral("bench"), 3, 3);
    auto other = exerciseWith(QStringLiteral("row"), 1, 1);
    store->setAdvancedExerciseLogs({logged(QStringLiteral("ss"), superSetOf({member, other}), 2)});
    auto bench = exerciseWith(QStringLiteral("bench"), 1);
    openPage(bench);
    auto history = card();
    ASSERT_EQ(history->entryCount(), 1);
    EXPECT_EQ(history->rows()->exerciseAt(0)->exerciseId, QStringLiteral("bench"));
    EXPECT_EQ(history->rows()->exerciseAt(0)->workingSets().size(), 3u);
}

TEST_F(HistoryCard, NeverLoggedShowsPlaceholdersAndAMissingEntryAsksWithItsOwnId) {
    store->setAdvancedExerciseLogs({logged(QStringLiteral("g"), exerciseWith(QStringLiteral("gone"), 1, 1), 1),
                                    logOf(QStringLiteral("nostamp"), exerciseWith(QStringLiteral("gone"), 1, 1),
                                          std::nullopt)});
    auto never = exerciseWith(QStringLiteral("dip"), 1);
    auto missing = exerciseWith(QStringLiteral("gone"), 1);  // not in the catalogue
    workoutWith({never, missing});
    openPage(never);
    ScriptedRandom random;
    for (int i = 0; i < 5; ++i) {
        random.pushIndex(std::size_t(i));       // first bar: 40 + i
        random.pushIndex(std::size_t(129 - i));  // second bar: 50 + 129 - i
    }
    auto history = card(&random);
    EXPECT_TRUE(history->isEmpty());
    const QVariantList widths = history->placeholderWidths();
    ASSERT_EQ(widths.size(), 5);
    EXPECT_EQ(widths[4].toMap().value(QStringLiteral("first")).toInt(), 44);
    EXPECT_EQ(widths[4].toMap().value(QStringLiteral("second")).toInt(), 175);
    EXPECT_EQ(random.askedRanges, (std::vector<std::size_t>{30, 130, 30, 130, 30, 130, 30, 130, 30, 130}));

    // A missing catalogue entry asks with the exercise's own id; the log
    // without a readable stamp never reaches the card.
    page->nextExercise();
    EXPECT_FALSE(history->isEmpty());
    EXPECT_EQ(history->entryCount(), 1);
}

TEST_F(HistoryCard, TheCloseButtonSwitchesTheViewOffAndCloseStopsFollowing) {
    auto bench = exerciseWith(QStringLiteral("bench"), 1);
    auto row = exerciseWith(QStringLiteral("row"), 1);
    workoutWith({bench, row});
    openPage(bench);
    page->toggleHistoryView();
    auto history = card();
    history->toggleHistoryView();
    EXPECT_FALSE(page->historyViewToggled());
    history->close();
    page->nextExercise();
    EXPECT_EQ(history->state().currentExercise, bench);
}

}  // namespace
}  // namespace korvella::test::exercise_history_card_test
