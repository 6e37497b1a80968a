// The exercise history card's holder over the real exercise-log store: the
// list follows the set entry page's exercise, a superset's log lists the
// member's own sets, placeholders when never logged, and the close button.

#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "features/set_entry/cubit/exercise_history_card_cubit.h"
#include "features/set_entry/set_entry_fixture.h"
#include "features/set_entry/cubit/notes_display_content.h"
#include "features/set_entry/cubit/set_summary_table_model.h"
#include "features/set_entry/cubit/set_summary_tables.h"
#include "support/await_task.h"
#include "support/event_loop.h"
#include "support/notify_checker.h"
#include "support/scripted_random_source.h"
#include "support/view_harness.h"
#include "ui/icons/icon_fonts.h"

#include <QAbstractItemModelTester>
#include <map>
#include <QPointer>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace korvella::test::exercise_history_card_test {
namespace {

const QByteArray kCardView = R"(
import QtQuick
import Korvella
Rectangle {
    id: view
    required property ExerciseHistoryCardCubit card
    property bool rtl: false
    width: 390; height: 420
    color: "#2D2D68"
    LayoutMirroring.enabled: view.rtl
    LayoutMirroring.childrenInherit: true
    ExerciseHistoryCard { anchors.fill: parent; card: view.card }
}
)";

class HistoryCard : public SetEntryTest {
protected:
    // A holder with tables and a recorded notes opener.
    std::unique_ptr<ExerciseHistoryCardCubit> cardWithParts() {
        ExerciseHistoryCardCubit::Parts parts;
        parts.tables = &tables;
        // The sheet: the user types `typed` (when set) and closes it.
        parts.openNotes = [this](std::shared_ptr<WorkoutExercise> e) -> QCoro::Task<void> {
            if (typed) e->trackedNotes = *typed;
            openedNotes.push_back(std::move(e));
            co_return;
        };
        return std::make_unique<ExerciseHistoryCardCubit>(*page, *store, std::move(parts));
    }
    // Every item named `name` at or below `from`.
    static std::vector<QQuickItem *> allNamed(QQuickItem *from, const QString &name) {
        std::vector<QQuickItem *> found;
        if (!from) return found;
        if (from->objectName() == name) found.push_back(from);
        for (QQuickItem *child : from->childItems()) {
            auto more = allNamed(child, name);
            found.insert(found.end(), more.begin(), more.end());
        }
        return found;
    }

    SetSummaryTables tables{nullptr, UnitSystem::metric};
    std::vector<std::shared_ptr<WorkoutExercise>> openedNotes;
    std::optional<QString> typed;

    std::unique_ptr<ExerciseHistoryCardCubit> card(RandomSource *random = nullptr) {
        ExerciseHistoryCardCubit::Parts parts;
        parts.random = random;
        return std::make_unique<ExerciseHistoryCardCubit>(*page, *store, std::move(parts));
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
    for (int i = 0; i < 15; ++i) {
        random.pushIndex(std::size_t(i));       // first bar: 40 + i
        random.pushIndex(std::size_t(129 - i));  // second bar: 50 + 129 - i
    }
    auto history = card(&random);
    EXPECT_TRUE(history->isEmpty());
    const QVariantList rows = history->placeholderWidths();
    ASSERT_EQ(rows.size(), 5);
    for (const QVariant &row : rows) ASSERT_EQ(row.toList().size(), 3);
    // The last row's last line took the fifteenth pair.
    const QVariantMap last = rows[4].toList()[2].toMap();
    EXPECT_EQ(last.value(QStringLiteral("first")).toInt(), 54);
    EXPECT_EQ(last.value(QStringLiteral("second")).toInt(), 165);
    std::vector<std::size_t> ranges;
    for (int i = 0; i < 15; ++i) ranges.insert(ranges.end(), {30, 130});
    EXPECT_EQ(random.askedRanges, ranges);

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

TEST_F(HistoryCard, ARowsTableAndNotesAreMadeForItsViewAndGoWithIt) {
    auto plain = exerciseWith(QStringLiteral("bench"), 3, 1);
    auto noted = exerciseWith(QStringLiteral("bench"), 2, 2);
    noted->trackedNotes = QStringLiteral("slow negatives");
    store->setAdvancedExerciseLogs({logged(QStringLiteral("a"), plain, 1), logged(QStringLiteral("b"), noted, 3)});
    auto bench = exerciseWith(QStringLiteral("bench"), 1);
    openPage(bench);
    auto history = cardWithParts();
    ASSERT_EQ(history->entryCount(), 2);

    QPointer<QObject> owner(new QObject);
    QPointer<SetSummaryTableModel> table(history->tableFor(0, owner));
    ASSERT_TRUE(table);
    // The newest occurrence's own sets, without check marks.
    EXPECT_EQ(table->rowCount(), 2);
    NotesDisplayContent *notes = history->notesFor(0, owner);
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->notes(), QStringLiteral("slow negatives"));
    EXPECT_EQ(notes->backgroundColor(), *NotesDisplayContent::exerciseHistoryOptions().backgroundColor);
    EXPECT_TRUE(notes->tappable());
    notes->tap();
    ASSERT_EQ(openedNotes.size(), 1u);
    EXPECT_EQ(openedNotes[0], noted);

    // The older one has no notes; rows out of range and a missing owner give nothing.
    EXPECT_EQ(history->notesFor(1, owner), nullptr);
    ASSERT_TRUE(history->tableFor(1, owner));
    EXPECT_EQ(history->tableFor(1, owner)->rowCount(), 3);
    EXPECT_EQ(history->tableFor(2, owner), nullptr);
    EXPECT_EQ(history->tableFor(-1, owner), nullptr);
    EXPECT_EQ(history->tableFor(0, nullptr), nullptr);

    delete owner.data();
    EXPECT_FALSE(table);

    // Without tables or an opener: no table, and the preview takes no taps.
    auto bare = card();
    QObject owner2;
    EXPECT_EQ(bare->tableFor(0, &owner2), nullptr);
    ASSERT_TRUE(bare->notesFor(0, &owner2));
    EXPECT_FALSE(bare->notesFor(0, &owner2)->tappable());
}

// Notes typed in the sheet on a past occurrence stay with its stored log,
// for an exercise alone and for a superset's member.
TEST_F(HistoryCard, NotesEditedOnAPastOccurrenceAreStoredWithItsLog) {
    auto alone = exerciseWith(QStringLiteral("bench"), 2, 2);
    alone->trackedNotes = QStringLiteral("old");
    auto member = exerciseWith(QStringLiteral("bench"), 1, 1);
    member->trackedNotes = QStringLiteral("in the superset");
    auto other = exerciseWith(QStringLiteral("row"), 1, 1);
    store->setAdvancedExerciseLogs({logged(QStringLiteral("a"), alone, 3), logged(QStringLiteral("ss"), superSetOf({member, other}), 1)});
    openPage(exerciseWith(QStringLiteral("bench"), 1));
    auto history = cardWithParts();
    ASSERT_EQ(history->entryCount(), 2);
    QObject owner;
    const auto storedNotes = [this] {
        std::map<QString, QStringList> notes;
        auto logs = awaitTask(service->loadAdvancedExerciseLogsLocally(&catalogue));
        for (const auto &log : logs) {
            if (auto e = std::dynamic_pointer_cast<WorkoutExercise>(log->workoutItem)) notes[log->id.value_or(QString())] << e->trackedNotes;
            if (auto ss = std::dynamic_pointer_cast<WorkoutSuperSet>(log->workoutItem))
                for (const auto &m : ss->exercises) notes[log->id.value_or(QString())] << m->trackedNotes;
        }
        return notes;
    };

    typed = QStringLiteral("slower on the way down");
    history->notesFor(0, &owner)->tap();
    ASSERT_TRUE(settleEventLoop([&] { return storedNotes()[QStringLiteral("a")] == QStringList{*typed}; }));

    typed = QStringLiteral("superset went well");
    history->notesFor(1, &owner)->tap();
    ASSERT_TRUE(settleEventLoop([&] {
        return storedNotes()[QStringLiteral("ss")] == (QStringList{QStringLiteral("superset went well"), QString()});
    }));
    EXPECT_EQ(storedNotes()[QStringLiteral("a")], QStringList{QStringLiteral("slower on the way down")});
}

class HistoryCardView : public HistoryCard, public ::testing::WithParamInterface<bool> {};

TEST_P(HistoryCardView, ShowsPlaceholdersWhenNeverLoggedAndRowsWithTablesOtherwise) {
    const bool rtl = GetParam();
    IconFonts::ensureLoaded();
    auto past = exerciseWith(QStringLiteral("row"), 3, 1);
    past->trackedNotes = QStringLiteral("grip wider next time");
    auto older = exerciseWith(QStringLiteral("row"), 2, 2);
    store->setAdvancedExerciseLogs({logged(QStringLiteral("a"), past, 2), logged(QStringLiteral("b"), older, 1)});
    auto never = exerciseWith(QStringLiteral("dip"), 1);
    auto row = exerciseWith(QStringLiteral("row"), 1);
    workoutWith({never, row});
    openPage(never);
    page->toggleHistoryView();
    auto history = cardWithParts();

    ViewHarness view;
    ASSERT_TRUE(view.loadSource(kCardView, {{"card", QVariant::fromValue(history.get())}, {"rtl", rtl}}));
    auto *rootItem = qobject_cast<QQuickItem *>(view.root());
    EXPECT_TRUE(view.isVisible(QStringLiteral("noExerciseHistory")));
    EXPECT_EQ(view.text(QStringLiteral("noExerciseHistory")), QStringLiteral("No exercise history"));
    EXPECT_EQ(view.text(QStringLiteral("exerciseHistoryTitle")), QStringLiteral("Exercise History"));
    const auto placeholders = allNamed(rootItem, QStringLiteral("exerciseHistoryPlaceholder"));
    ASSERT_EQ(placeholders.size(), 5u);
    EXPECT_EQ(allNamed(placeholders[0], QStringLiteral("exerciseHistoryPlaceholderLine")).size(), 3u);
    for (QQuickItem *bar : allNamed(rootItem, QStringLiteral("exerciseHistoryPlaceholderFirst"))) {
        // 40 + 0..29 design units, scaled to the window.
        EXPECT_GE(bar->width(), 40);
        EXPECT_LT(bar->width(), 70 * 1.2);
    }
    EXPECT_FALSE(view.isVisible(QStringLiteral("exerciseHistoryRows")));
    if (!rtl) view.screenshot(QStringLiteral("exercise_history_card_empty"));

    // The next exercise has two past sessions, newest first.
    page->nextExercise();
    ASSERT_TRUE(view.waitUntil([&] { return allNamed(rootItem, QStringLiteral("exerciseHistoryRow")).size() == 2u; }));
    EXPECT_FALSE(view.isVisible(QStringLiteral("noExerciseHistory")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("exerciseHistoryPlaceholders")));
    const auto rows = allNamed(rootItem, QStringLiteral("exerciseHistoryRow"));
    std::vector<QQuickItem *> ordered(rows.begin(), rows.end());
    std::sort(ordered.begin(), ordered.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    auto *firstNotes = ViewHarness::findIn(ordered[0], QStringLiteral("notesDisplay"));
    ASSERT_TRUE(firstNotes);
    EXPECT_EQ(ViewHarness::findIn(ordered[0], QStringLiteral("notesDisplayText"))->property("text").toString(),
              QStringLiteral("grip wider next time"));
    EXPECT_EQ(ViewHarness::findIn(ordered[1], QStringLiteral("notesDisplay")), nullptr);
    EXPECT_EQ(allNamed(ordered[0], QStringLiteral("setSummaryRow0")).size(), 1u);
    EXPECT_EQ(ViewHarness::findIn(ordered[1], QStringLiteral("setSummaryTable"))->property("table")
                  .value<SetSummaryTableModel *>()->rowCount(),
              2);
    // Content starts at the layout's start side.
    auto *timeAgo = ViewHarness::findIn(ordered[0], QStringLiteral("exerciseHistoryTimeAgo"));
    const QPointF at = timeAgo->mapToScene(QPointF(0, 0));
    if (rtl) EXPECT_GT(at.x() + timeAgo->width(), 390 - 40);
    else EXPECT_LT(at.x(), 40);
    view.screenshot(rtl ? QStringLiteral("exercise_history_card_rtl") : QStringLiteral("exercise_history_card"));

    // The preview's tap opens the notes of that past occurrence.
    const QPointF notesCentre = firstNotes->mapToScene(QPointF(firstNotes->width() / 2, firstNotes->height() / 2));
    view.clickAt(notesCentre);
    ASSERT_EQ(openedNotes.size(), 1u);
    EXPECT_EQ(openedNotes[0], past);

    // The close button switches the history view off.
    view.click(QStringLiteral("exerciseHistoryClose"));
    EXPECT_FALSE(page->historyViewToggled());
}

TEST_F(HistoryCard, AThousandOccurrencesScrollWithoutBuildingEveryRow) {
    std::vector<AdvancedExerciseLogItemPtr> logs;
    for (int i = 0; i < 1000; ++i) {
        logs.push_back(logOf(QStringLiteral("l%1").arg(i), exerciseWith(QStringLiteral("bench"), 2, 2),
                             berlinTime(2024, 4, 1, 18).addDays(-i), QStringLiteral("s%1").arg(i)));
    }
    store->setAdvancedExerciseLogs(logs);
    openPage(exerciseWith(QStringLiteral("bench"), 1));
    auto history = cardWithParts();
    ASSERT_EQ(history->entryCount(), 1000);
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(kCardView, {{"card", QVariant::fromValue(history.get())}}));
    auto *rootItem = qobject_cast<QQuickItem *>(view.root());
    const auto built = [&] { return allNamed(rootItem, QStringLiteral("exerciseHistoryRow")).size(); };
    ASSERT_TRUE(view.waitUntil([&] { return built() > 0; }));
    EXPECT_LT(built(), 20u);
    QQuickItem *list = view.item(QStringLiteral("exerciseHistoryRows"));
    list->setProperty("contentY", 1e9);
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    ASSERT_TRUE(view.waitUntil([&] { return list->property("atYEnd").toBool(); }));
    EXPECT_LT(built(), 20u);
    // The oldest occurrence is on screen.
    bool oldestShown = false;
    for (QQuickItem *row : allNamed(rootItem, QStringLiteral("exerciseHistoryRow")))
        oldestShown = oldestShown || row->property("rowIndex").toInt() == 999;
    EXPECT_TRUE(oldestShown);
}

INSTANTIATE_TEST_SUITE_P(Directions, HistoryCardView, ::testing::Values(false, true),
                         [](const auto &info) { return std::string(info.param ? "RightToLeft" : "LeftToRight"); });

}  // namespace
}  // namespace korvella::test::exercise_history_card_test
