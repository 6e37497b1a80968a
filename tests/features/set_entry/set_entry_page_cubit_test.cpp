// The set entry page's holder over the real stores and session: the order of
// the sets, where the page opens, stepping between sets and items, logging
// through the Workout tab's holder, editing and deleting sets, the history
// switch, the keyboard and store reactions, and closing.

#include "domain/workout_plan/exercise_item.h"
#include "l10n/translations.h"
#include "support/await_task.h"
#include "support/notify_checker.h"
#include "features/set_entry/set_entry_fixture.h"
#include "ui/text_field_controller.h"

#include <gtest/gtest.h>

namespace korvella::test::set_entry_page_cubit_test {
namespace {

using namespace std::chrono_literals;

class SetEntryPage : public SetEntryTest {};

std::vector<ExerciseStandardSet *> raw(const std::vector<ExerciseStandardSetPtr> &sets) {
    std::vector<ExerciseStandardSet *> out;
    for (const auto &s : sets) out.push_back(s.get());
    return out;
}

// --- Order and opening ---

TEST_F(SetEntryPage, OrdersASuperSetRoundByRoundAndMarksTheLastMember) {
    auto a = exerciseWith(QStringLiteral("bench"), 2, 0, 1);
    auto b = exerciseWith(QStringLiteral("row"), 3);
    auto superSet = superSetOf({a, b});
    workoutWith({superSet});
    openPage(superSet);

    const auto &s = page->state();
    const std::vector<ExerciseStandardSet *> expected{a->warmupSets()[0].get(),  a->workingSets()[0].get(),
                                                      b->workingSets()[0].get(), a->workingSets()[1].get(),
                                                      b->workingSets()[1].get(), b->workingSets()[2].get()};
    EXPECT_EQ(raw(s.sequentialSets), expected);
    std::vector<bool> last;
    for (const auto &set : s.sequentialSets) {
        EXPECT_TRUE(set->isSuperSetSet);
        last.push_back(set->isLastInSuperSetRound);
    }
    EXPECT_EQ(last, (std::vector<bool>{false, false, true, false, true, true}));
    EXPECT_TRUE(page->isSuperSet());
    EXPECT_EQ(page->totalSets(), 6);
    EXPECT_EQ(s.currentExercise, a);

    // The shown exercise follows the member whose set is on top.
    page->setCurrentSetIndex(2);
    EXPECT_EQ(page->state().currentExercise, b);
    page->setCurrentSetIndex(3);
    EXPECT_EQ(page->state().currentExercise, a);
}

struct OpenCase {
    const char *name;
    int sets;
    int logged;
    int index;
};
void PrintTo(const OpenCase &c, std::ostream *os) { *os << c.name; }

class OpensAtFirstSetNotLogged : public SetEntryTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpensAtFirstSetNotLogged, PutsThatCardOnTop) {
    const auto &c = GetParam();
    auto e = exerciseWith(QStringLiteral("bench"), c.sets, c.logged);
    workoutWith({e});
    openPage(e);
    EXPECT_EQ(page->currentSetIndex(), c.index);
    EXPECT_EQ(page->totalSets(), c.sets);
    EXPECT_EQ(page->currentSet() != nullptr, c.sets > 0);
}

const OpenCase kOpenCases[] = {
    {"NoneLogged", 4, 0, 0},
    {"TwoOfFourLogged", 4, 2, 2},
    {"AllLogged", 4, 4, 3},
    {"NoSets", 0, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Table, OpensAtFirstSetNotLogged, ::testing::ValuesIn(kOpenCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SetEntryPage, NeighboursPreloadAndTheNextName) {
    catalogue.add(QStringLiteral("mine"), Json{{"name", "Mine"}, {"mainEquipment", "custom_exercise"}});
    auto first = exerciseWith(QStringLiteral("bench"), 1);
    auto second = superSetOf({exerciseWith(QStringLiteral("squat"), 1), exerciseWith(QStringLiteral("mine"), 1)});
    auto third = exerciseWith(QStringLiteral("row"), 2, 1);
    workoutWith({first, second, third});

    openPage(first);
    EXPECT_FALSE(page->hasPreviousExercise());
    EXPECT_TRUE(page->hasNextExercise());
    // The next item's videos: the catalogue id, a custom exercise by its own id.
    ASSERT_EQ(videoCache.queued.size(), 1u);
    EXPECT_EQ(videoCache.queued[0], (QStringList{"squat", "mine"}));
    EXPECT_EQ(page->getNextExerciseName(), QStringLiteral("squat"));

    page->nextExercise();
    EXPECT_EQ(page->state().workoutItem, second);
    EXPECT_TRUE(page->hasPreviousExercise());
    EXPECT_EQ(videoCache.queued.back(), QStringList{"row"});
    page->nextExercise();
    EXPECT_EQ(page->state().workoutItem, third);
    EXPECT_EQ(page->currentSetIndex(), 1);  // its first set not logged
    EXPECT_FALSE(page->hasNextExercise());
    EXPECT_EQ(page->getNextExerciseName(), QString());
    const auto queued = videoCache.queued.size();
    page->nextExercise();  // nothing after the last
    EXPECT_EQ(page->state().workoutItem, third);
    EXPECT_EQ(videoCache.queued.size(), queued);
    page->previousExercise();
    EXPECT_EQ(page->state().workoutItem, second);
    EXPECT_TRUE(haptics.impacts().isEmpty());  // moving between items is silent
}

TEST_F(SetEntryPage, AnItemOfTheSameCatalogueExerciseKeepsTheShownOne) {
    auto first = exerciseWith(QStringLiteral("bench"), 1);
    auto again = exerciseWith(QStringLiteral("bench"), 2);
    auto other = exerciseWith(QStringLiteral("row"), 1);
    workoutWith({first, again, other});
    openPage(first);
    page->nextExercise();
    EXPECT_EQ(page->state().workoutItem, again);
    EXPECT_EQ(page->state().currentExercise.get(), first.get());  // its video plays on
    page->nextExercise();
    EXPECT_EQ(page->state().currentExercise, other);
}

TEST_F(SetEntryPage, AnItemWithoutAWorkoutHasNoNeighboursAndSavesOnlyTheSession) {
    auto lone = exerciseWith(QStringLiteral("bench"), 2);
    openPage(lone);
    EXPECT_FALSE(page->hasPreviousExercise());
    EXPECT_FALSE(page->hasNextExercise());
    EXPECT_TRUE(videoCache.queued.empty());
    page->addWorkingSet();
    EXPECT_EQ(page->totalSets(), 3);
    EXPECT_EQ(sessionSaves, 1);
    EXPECT_EQ(listRefreshes, 1);
    settleSnapshot();
    EXPECT_TRUE(localCollection(QStringLiteral("advanced_workout_plans")).empty());
}

TEST_F(SetEntryPage, AnEmptySuperSetShowsItsFirstMemberAndAMissingOneNone) {
    auto member = exercise(QStringLiteral("bench"), {});
    auto superSet = superSetOf({member});
    openPage(superSet);
    EXPECT_EQ(page->state().currentExercise, member);
    EXPECT_EQ(page->totalSets(), 0);
    EXPECT_FALSE(page->currentSet());

    openPage(superSetOf({}));
    EXPECT_FALSE(page->state().currentExercise);
}

// --- Logging ---

TEST_F(SetEntryPage, TheLogButtonPutsTheNextSetOnTop400msLater) {
    auto e = exerciseWith(QStringLiteral("bench"), 4);
    runSession(workoutWith({e, exerciseWith(QStringLiteral("row"), 1)}));
    e->workingSets()[0]->setLogged = true;  // a session starts with no set logged
    openPage(e);
    ASSERT_EQ(page->currentSetIndex(), 1);
    NotifyChecker checker(page.get());

    page->logSetAction(e->workingSets()[1]);
    EXPECT_TRUE(e->workingSets()[1]->setLogged);
    EXPECT_EQ(page->forceLoadCount(), 1);
    time.advance(399ms);
    EXPECT_EQ(page->currentSetIndex(), 1);
    time.advance(1ms);
    EXPECT_EQ(page->currentSetIndex(), 2);
    EXPECT_EQ(haptics.count(HapticImpact::Light), 1);
    EXPECT_EQ(checker.mismatches(), QStringList{});

    // Closed within the 400 ms: the step never comes.
    page->logSetAction(e->workingSets()[2]);
    page->close();
    time.advance(1s);
    EXPECT_EQ(page->currentSetIndex(), 2);
}

TEST_F(SetEntryPage, UnloggingKeepsTheCardOnTop) {
    auto e = exerciseWith(QStringLiteral("bench"), 3);
    runSession(workoutWith({e}));
    e->workingSets()[0]->setLogged = e->workingSets()[1]->setLogged = true;
    openPage(e);
    page->setCurrentSetIndex(1);
    page->logSetAction(e->workingSets()[1]);  // logged: un-logs it
    EXPECT_FALSE(e->workingSets()[1]->setLogged);
    time.advance(1s);
    EXPECT_EQ(page->currentSetIndex(), 1);
}

TEST_F(SetEntryPage, SwipingTheLastSetOpensTheNextItemWithAHeavyTap) {
    auto first = exerciseWith(QStringLiteral("bench"), 4);
    auto next = exerciseWith(QStringLiteral("row"), 3);
    runSession(workoutWith({first, next}));
    for (int i = 0; i < 3; ++i) first->workingSets()[std::size_t(i)]->setLogged = true;
    next->workingSets()[0]->setLogged = true;
    openPage(first);
    ASSERT_EQ(page->currentSetIndex(), 3);
    haptics.clear();
    page->logSetAction(first->workingSets()[3], true);
    EXPECT_EQ(page->state().workoutItem, next);
    EXPECT_EQ(page->currentSetIndex(), 1);
    EXPECT_EQ(page->state().currentExercise, next);
    EXPECT_TRUE(haptics.impacts().contains(HapticImpact::Heavy));
}

TEST_F(SetEntryPage, OnTheLastItemTheLastSetStaysOnTop) {
    auto first = exerciseWith(QStringLiteral("bench"), 1);
    auto last = exerciseWith(QStringLiteral("row"), 2);
    runSession(workoutWith({first, last}));
    last->workingSets()[0]->setLogged = true;
    openPage(last);
    EXPECT_FALSE(page->hasNextExercise());
    page->logSetAction(last->workingSets()[1]);
    time.advance(1s);
    EXPECT_EQ(page->state().workoutItem, last);
    EXPECT_EQ(page->currentSetIndex(), 1);
}

TEST_F(SetEntryPage, WithoutTheWorkoutTabsHolderLoggingChangesNoSet) {
    auto e = exerciseWith(QStringLiteral("bench"), 2);
    workoutWith({e});
    openPage(e, WorkoutViewMode::workout_summary);  // no Workout tab holder
    page->logSetAction(e->workingSets()[0]);
    EXPECT_FALSE(e->workingSets()[0]->setLogged);
    EXPECT_EQ(page->forceLoadCount(), 1);
    time.advance(1s);
    EXPECT_EQ(page->currentSetIndex(), 0);
}

TEST_F(SetEntryPage, OutsideASessionTheAlertShowsAndNoSetChanges) {
    auto e = exerciseWith(QStringLiteral("bench"), 2);
    workoutWith({e});
    makeWorkoutPage();
    openPage(e);
    page->logSetAction(e->workingSets()[0]);
    drain();
    EXPECT_TRUE(alert.active());
    EXPECT_EQ(alert.title(), Translations().inactive_workout());
    EXPECT_FALSE(e->workingSets()[0]->setLogged);
}

TEST_F(SetEntryPage, ASuperSetRestsOnlyAfterItsRoundThroughThePageHolder) {
    auto a = exerciseWith(QStringLiteral("bench"), 2);
    auto b = exerciseWith(QStringLiteral("row"), 2);
    b->workingSets()[0]->restTime = 90;
    auto superSet = superSetOf({a, b});
    runSession(workoutWith({superSet}));
    openPage(superSet);

    page->logSetAction(page->currentSet());  // A1
    drain();
    EXPECT_EQ(restCountdown->timerState(), TimerState::inactive);
    time.advance(400ms);
    ASSERT_EQ(page->currentSet(), b->workingSets()[0]);
    EXPECT_EQ(page->state().currentExercise, b);
    page->logSetAction(page->currentSet());  // B1 ends the round
    drain();
    EXPECT_NE(restCountdown->timerState(), TimerState::inactive);
    EXPECT_EQ(restCountdown->totalSeconds(), 90);
}

// --- Editing ---

TEST_F(SetEntryPage, EditsSaveAndRebuildTheSequence) {
    auto e = exerciseWith(QStringLiteral("bench"), 2);
    runSession(workoutWith({e}));
    openPage(e);
    NotifyChecker checker(page.get());

    page->addWarmupSet();
    EXPECT_EQ(e->warmupSets().size(), 1u);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    page->addWorkingSet();
    EXPECT_EQ(checker.mismatches(), QStringList{});
    page->duplicateSet(false, e->workingSets()[0]);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(e->workingSets().size(), 4u);
    EXPECT_EQ(page->totalSets(), 5);
    EXPECT_EQ(raw(page->state().sequentialSets), raw(e->returnSequentialSets()));
    page->addDropSet(false, e->workingSets()[0]);
    EXPECT_EQ(e->workingSets()[0]->dropSets.size(), 1u);
    EXPECT_EQ(page->totalSets(), 6);  // the drop set has its card after its set
    EXPECT_EQ(page->state().sequentialSets[2], e->workingSets()[0]->dropSets[0]);
    EXPECT_EQ(page->forceLoadCount(), 4);
    EXPECT_EQ(sessionSaves, 4);
    EXPECT_EQ(listRefreshes, 4);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    ASSERT_TRUE(settle([&] { return !localCollection(QStringLiteral("advanced_workout_plans")).empty(); }));
}

TEST_F(SetEntryPage, DeletingAsksFirst) {
    auto e = exerciseWith(QStringLiteral("bench"), 1);
    workoutWith({e});
    openPage(e);
    const auto only = e->workingSets()[0];

    auto cancelled = page->deleteSet(only);
    ASSERT_TRUE(alert.active());
    EXPECT_EQ(alert.title(), QStringLiteral("Delete Set"));
    EXPECT_EQ(alert.message(), QStringLiteral("Are you sure you want to delete this set?"));
    EXPECT_EQ(alert.buttonLabels(), (QStringList{"Cancel", "Delete"}));
    alert.pressButton(0);
    EXPECT_FALSE(awaitTask(std::move(cancelled)));
    EXPECT_EQ(e->workingSets().size(), 1u);
    EXPECT_EQ(page->forceLoadCount(), 0);

    auto confirmed = page->deleteSet(only);
    alert.pressButton(1);
    EXPECT_TRUE(awaitTask(std::move(confirmed)));
    EXPECT_TRUE(e->workingSets().empty());
    EXPECT_TRUE(page->state().sequentialSets.empty());
    EXPECT_EQ(page->currentSetIndex(), 0);
    EXPECT_EQ(page->totalSets(), 0);
    EXPECT_FALSE(page->currentSet());
}

TEST_F(SetEntryPage, DeletingTheLastCardMovesTheTopCardBack) {
    auto e = exerciseWith(QStringLiteral("bench"), 3, 3);
    workoutWith({e});
    openPage(e);
    ASSERT_EQ(page->currentSetIndex(), 2);
    auto task = page->deleteSet(e->workingSets()[2]);
    alert.pressButton(1);
    EXPECT_TRUE(awaitTask(std::move(task)));
    EXPECT_EQ(page->currentSetIndex(), 1);
    EXPECT_EQ(page->totalSets(), 2);
}

// --- History, keyboard, store ---

TEST_F(SetEntryPage, TheHistoryToggleHoldsForTheNextPage) {
    auto e = exerciseWith(QStringLiteral("bench"), 1);
    openPage(e);
    EXPECT_FALSE(page->historyViewToggled());
    page->toggleHistoryView();
    EXPECT_TRUE(page->historyViewToggled());
    openPage(e);
    EXPECT_TRUE(page->historyViewToggled());
    page->toggleHistoryView();
    openPage(e);
    EXPECT_FALSE(page->historyViewToggled());
}

TEST_F(SetEntryPage, ClosingTheKeyboardSavesTheWorkoutButNotTheSession) {
    auto e = exerciseWith(QStringLiteral("bench"), 2);
    auto w = workoutWith({e});
    plans->setWorkoutPlans({planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {w}}})});
    plans->loadCurrentWorkoutPlan(QStringLiteral("p1"));
    settleSnapshot();
    openPage(e);
    ASSERT_TRUE(localCollection(QStringLiteral("advanced_workout_plans")).empty());

    TextFieldController field(QStringLiteral("8"));
    keyboard->openKeyboardWithTextField(&field, e->workingSets()[0], SetFieldType::reps,
                                        WorkoutKeyboardEntryType::integer);
    EXPECT_TRUE(page->isKeyboardOpen());
    EXPECT_EQ(page->forceLoadCount(), 0);
    EXPECT_EQ(listRefreshes, 0);
    keyboard->closeKeyboard();
    EXPECT_FALSE(page->isKeyboardOpen());
    EXPECT_EQ(page->forceLoadCount(), 1);
    EXPECT_EQ(listRefreshes, 1);
    EXPECT_EQ(sessionSaves, 0);
    // The save follows a moment later, once for closings meanwhile.
    keyboard->openKeyboardWithTextField(&field, e->workingSets()[0], SetFieldType::reps,
                                        WorkoutKeyboardEntryType::integer);
    keyboard->closeKeyboard();
    time.advance(SetEntryPageCubit::kKeyboardSaveDelay - std::chrono::milliseconds(1));
    drain();
    EXPECT_TRUE(localCollection(QStringLiteral("advanced_workout_plans")).empty());
    time.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(settle([&] { return !localCollection(QStringLiteral("advanced_workout_plans")).empty(); }));
}

// During a session the page's own close saves nothing: the waiting save does.
TEST_F(SetEntryPage, ASaveStillWaitingRunsWhenThePageCloses) {
    auto e = exerciseWith(QStringLiteral("bench"), 2);
    auto w = workoutWith({e});
    runSession(w);
    settleSnapshot();
    ASSERT_TRUE(localCollection(QStringLiteral("advanced_workout_plans")).empty());
    openPage(e);
    TextFieldController field(QStringLiteral("8"));
    keyboard->openKeyboardWithTextField(&field, e->workingSets()[0], SetFieldType::reps,
                                        WorkoutKeyboardEntryType::integer);
    keyboard->closeKeyboard();
    page->close();
    EXPECT_TRUE(settle([&] { return !localCollection(QStringLiteral("advanced_workout_plans")).empty(); }));
}

TEST_F(SetEntryPage, TheStoreReloadsTheItemNowShown) {
    auto first = exerciseWith(QStringLiteral("bench"), 2);
    auto second = exerciseWith(QStringLiteral("row"), 3, 1);
    workoutWith({first, second});
    openPage(first);
    page->nextExercise();
    page->setCurrentSetIndex(2);
    const int loads = page->forceLoadCount();
    plans->notifyListeners();
    EXPECT_EQ(page->state().workoutItem, second);  // not thrown back to the first item
    EXPECT_EQ(page->currentSetIndex(), 1);          // reloaded at its first set not logged
    EXPECT_EQ(page->forceLoadCount(), loads + 1);
}

TEST_F(SetEntryPage, ARemovedSuperSetClosesItsOwnPageAfterTheFrame) {
    auto superSet = superSetOf({exerciseWith(QStringLiteral("bench"), 1), exerciseWith(QStringLiteral("row"), 1)});
    auto keep = exerciseWith(QStringLiteral("squat"), 1);
    auto w = workoutWith({superSet, keep});

    openPage(superSet);
    plans->notifyListeners();  // still in its workout: nothing
    frames.drawFrame();
    EXPECT_EQ(pageCloses, 0);

    w->setWorkoutItems({keep});
    plans->notifyListeners();
    EXPECT_EQ(pageCloses, 0);
    frames.drawFrame();
    EXPECT_EQ(pageCloses, 1);
    EXPECT_EQ(page->state().workoutItem, superSet);

    // Closed before the frame: nothing is popped.
    w->setWorkoutItems({superSet, keep});
    openPage(superSet);
    w->setWorkoutItems({keep});
    plans->notifyListeners();
    page->close();
    frames.drawFrame();
    EXPECT_EQ(pageCloses, 1);
}

TEST_F(SetEntryPage, ClosingSavesThePlanOnlyOutsideASession) {
    auto e = exerciseWith(QStringLiteral("bench"), 2);
    auto w = workoutWith({e});
    plans->setWorkoutPlans({planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {w}}})});
    plans->loadCurrentWorkoutPlan(QStringLiteral("p1"));
    openPage(e);
    page->close();
    EXPECT_TRUE(settle([&] { return !localCollection(QStringLiteral("advanced_workout_plans")).empty(); }));

    page->nextSet();  // after close: nothing
    EXPECT_EQ(page->currentSetIndex(), 0);
}

TEST_F(SetEntryPage, TheFixedHolderDoesNothing) {
    auto e = exerciseWith(QStringLiteral("bench"), 2);
    SetEntryPageState fixed;
    fixed.workoutItem = e;
    fixed.sequentialSets = e->returnSequentialSets();
    fixed.totalSets = 2;
    FixedSetEntryPageCubit demo(fixed);
    demo.nextSet();
    demo.setCurrentSetIndex(1);
    demo.addWorkingSet();
    demo.toggleHistoryView();
    demo.logSetAction(e->workingSets()[0], true);
    EXPECT_FALSE(awaitTask(demo.deleteSet(e->workingSets()[0])));
    EXPECT_EQ(demo.state(), fixed);
    // It names no current set and no next exercise, though its state holds sets.
    EXPECT_EQ(demo.currentSet(), nullptr);
    EXPECT_TRUE(demo.getNextExerciseName().isEmpty());
    EXPECT_EQ(e->workingSets().size(), 2u);
    EXPECT_FALSE(alert.active());
}

}  // namespace
}  // namespace korvella::test::set_entry_page_cubit_test
