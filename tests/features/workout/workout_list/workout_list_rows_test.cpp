// The workout list's rows and footer over the real stores: the parallax of
// the header and the first rows, what each mode shows, the catalogue name
// and recommendation, a row's tap, its options' callbacks and the plus
// button with and without a target superset.

#include "domain/workout_plan/workout_super_set.h"
#include "features/train/cubit/train_cubit.h"
#include "features/workout/cubit/workout_item_row_content.h"
#include "features/workout/cubit/workout_list_cubit.h"
#include "features/workout/cubit/workout_session/session_fixture.h"
#include "features/workout/workout_list/recording_list_navigator.h"
#include "support/notify_checker.h"
#include "support/view_harness.h"
#include "ui/icons/icon_fonts.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace korvella::test::workout_list_rows_test {
namespace {

class ListRows : public SessionTest {
protected:
    void TearDown() override {
        list.reset();
        SessionTest::TearDown();
    }
    void follow(const std::shared_ptr<WorkoutPlan> &plan) {
        plans->setWorkoutPlans({plan});
        plans->loadCurrentWorkoutPlan(*plan->planId);
    }
    void makeList(WorkoutViewMode mode, WorkoutPtr workout, std::shared_ptr<WorkoutSuperSet> target = nullptr,
                  std::shared_ptr<WorkoutSessionItem> session = nullptr) {
        train.attachPageView();
        WorkoutListCubit::Sources sources{.store = *plans,
                                          .train = &train,
                                          .scheduler = &time,
                                          .navigator = &navigator,
                                          .targetSuperSet = std::move(target)};
        list = std::make_unique<WorkoutListCubit>(mode, std::move(workout), plans->workoutPlan(), std::move(session),
                                                  false, sources);
        tester = std::make_unique<QAbstractItemModelTester>(list->items(),
                                                            QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    WorkoutItemRowContent *row(int i) {
        return qobject_cast<WorkoutItemRowContent *>(
            list->items()->data(list->items()->index(i), WorkoutListItemsModel::ContentRole).value<QObject *>());
    }
    double offset(int i) {
        return list->items()->data(list->items()->index(i), WorkoutListItemsModel::OffsetRole).toDouble();
    }
    WorkoutExerciseRowContent *exerciseOf(int i, int member = 0) {
        auto *r = row(i);
        return r && member < r->exercises().size() ? qobject_cast<WorkoutExerciseRowContent *>(r->exercises()[member])
                                                   : nullptr;
    }
    WorkoutPtr fiveExercises() {
        auto w = workoutOf({exercise(QStringLiteral("bench"), {{50, 8, std::nullopt, false}}),
                            exercise(QStringLiteral("squat"), {{80, 5, std::nullopt, false}}),
                            exercise(QStringLiteral("row"), {{40, 10, std::nullopt, false}}),
                            exercise(QStringLiteral("curl"), {{12, 12, std::nullopt, false}}),
                            exercise(QStringLiteral("press"), {{30, 8, std::nullopt, false}})});
        w->workoutId = QStringLiteral("five");
        return w;
    }

    TrainCubit train;
    RecordingListNavigator navigator;
    std::unique_ptr<WorkoutListCubit> list;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

struct ParallaxCase {
    const char *name;
    double page;
    double header;
    std::vector<double> rows;   // rows 0 to 4
};
void PrintTo(const ParallaxCase &c, std::ostream *os) { *os << c.name; }
const ParallaxCase kParallax[] = {
    {"HistoryShown", 0.0, 200, {150, 110, 70, 30, 0}},
    {"WorkoutShown", 1.0, 0, {0, 0, 0, 0, 0}},
    {"ExercisesShown", 2.0, -200, {-150, -110, -70, -30, 0}},
    {"HalfwayToHistory", 0.5, 100, {75, 55, 35, 15, 0}},
};
class ListParallax : public ListRows, public ::testing::WithParamInterface<ParallaxCase> {};

struct ModeCase {
    const char *name;
    WorkoutViewMode mode;
    bool options, dragHandle, longPress, notes, details;
    int blank;
};
void PrintTo(const ModeCase &c, std::ostream *os) { *os << c.name; }
const ModeCase kModes[] = {
    {"Inactive", WorkoutViewMode::inactive, true, true, false, false, true, 180},
    {"ActiveWorkout", WorkoutViewMode::active_workout, true, true, false, true, true, 400},
    {"Summary", WorkoutViewMode::workout_summary, true, false, false, true, true, 400},
    {"EditSummary", WorkoutViewMode::edit_workout_summary, true, true, true, true, true, 400},
    {"EditMode", WorkoutViewMode::edit_mode, true, true, true, true, true, 400},
    {"Display", WorkoutViewMode::display, false, false, false, false, false, 400},
};
class ListModes : public ListRows, public ::testing::WithParamInterface<ModeCase> {};

}  // namespace

TEST_P(ListParallax, HeaderEmptyStateAndFirstRowsFollowTheSwipe) {
    const auto &c = GetParam();
    auto w = fiveExercises();
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{1, {w}}}));
    makeList(WorkoutViewMode::inactive, w);
    train.pagePositionChanged(c.page);
    EXPECT_DOUBLE_EQ(list->headerOffset(), c.header);
    EXPECT_DOUBLE_EQ(list->emptyStateOffset(), c.header);
    ASSERT_EQ(list->items()->rowCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(offset(i), c.rows[std::size_t(i)]) << "row " << i;
}
INSTANTIATE_TEST_SUITE_P(Table, ListParallax, ::testing::ValuesIn(kParallax),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ListRows, ASwipeTellsTheViewWhichRowsMoved) {
    auto w = fiveExercises();
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{1, {w}}}));
    makeList(WorkoutViewMode::inactive, w);
    QSignalSpy changed(list->items(), &QAbstractItemModel::dataChanged);
    NotifyChecker checker(list.get());
    train.pagePositionChanged(0.25);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 3);  // the fifth row never moves
    EXPECT_EQ(changed[0][2].value<QList<int>>(), QList<int>{WorkoutListItemsModel::OffsetRole});
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_DOUBLE_EQ(list->headerOffset(), 150);
}

TEST_P(ListModes, EachModeShowsItsControls) {
    const auto &c = GetParam();
    auto w = fiveExercises();
    w->workoutItems()[0]->trackedNotes = QStringLiteral("Slow on the way down");
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{1, {w}}}));
    makeList(c.mode, w);
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(row(0)->showsOptions(), c.options);
    EXPECT_EQ(row(0)->showsDragHandle(), c.dragHandle);
    EXPECT_EQ(list->showsDragHandles(), c.dragHandle);
    EXPECT_EQ(list->showReorderHandles(), c.longPress);
    EXPECT_EQ(row(0)->showsBottomGap(), c.details);
    EXPECT_EQ(exerciseOf(0)->showsDetails(), c.details);
    EXPECT_EQ(exerciseOf(0)->showsNotes(), c.notes);
    EXPECT_FALSE(exerciseOf(1)->showsNotes());  // no notes: no preview in any mode
    EXPECT_EQ(list->footerBlankHeight(), c.blank);
}
INSTANTIATE_TEST_SUITE_P(Table, ListModes, ::testing::ValuesIn(kModes),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ListRows, AModeSwitchRebuildsTheRowsWithoutAReset) {
    auto w = twoExerciseWorkout();
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{1, {w}}}));
    WorkoutListCubit::Sources sources{.store = *plans, .session = cubit.get(), .scheduler = &time, .navigator = &navigator};
    list = std::make_unique<WorkoutListCubit>(WorkoutViewMode::inactive, w, plans->workoutPlan(), nullptr, false, sources);
    EXPECT_FALSE(exerciseOf(0)->showsNotes());
    QSignalSpy resets(list->items(), &QAbstractItemModel::modelReset);
    QSignalSpy rebuilt(list->items(), &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(cubit->startWorkoutSession(w, plans->workoutPlan()));
    // Notes written during the session (starting one clears them).
    w->workoutItems()[0]->trackedNotes = QStringLiteral("Elbows in");
    time.advance(std::chrono::seconds(1));
    ASSERT_EQ(list->state().workoutViewMode, WorkoutViewMode::active_workout);
    EXPECT_TRUE(exerciseOf(0)->showsNotes());
    EXPECT_EQ(resets.count(), 0);
    EXPECT_GE(rebuilt.count(), 1);
}

TEST_F(ListRows, LabelsComeFromTheCatalogueAndStayEmptyWithoutAnEntry) {
    auto w = workoutOf({exercise(QStringLiteral("bench"), {{50, 8, std::nullopt, false}}),
                        exercise(QStringLiteral("gone"), {{50, 8, std::nullopt, false}})});
    w->workoutId = QStringLiteral("w");
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{1, {w}}}));
    makeList(WorkoutViewMode::inactive, w);
    ASSERT_TRUE(exerciseOf(0) && exerciseOf(1));
    EXPECT_EQ(exerciseOf(0)->name(), QStringLiteral("bench"));
    EXPECT_FALSE(exerciseOf(0)->recommendation().isEmpty());
    EXPECT_FALSE(exerciseOf(0)->completed());
    EXPECT_TRUE(exerciseOf(1)->name().isEmpty());
    EXPECT_TRUE(exerciseOf(1)->recommendation().isEmpty());
}

TEST_F(ListRows, ASuperSetRowHasOneBlockPerMemberAndCompletesWithThem) {
    auto superSet = WorkoutSuperSet::create(&catalogue);
    superSet->exercises = {exercise(QStringLiteral("curl"), {{12, 10, std::nullopt, true}}),
                           exercise(QStringLiteral("dip"), {{0, 10, std::nullopt, true}})};
    superSet->workoutItemType = WorkoutItemType::superset;
    auto w = workoutOf({exercise(QStringLiteral("bench"), {{50, 8, std::nullopt, false}}), superSet});
    w->workoutId = QStringLiteral("w");
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{1, {w}}}));
    makeList(WorkoutViewMode::inactive, w);
    ASSERT_EQ(list->items()->rowCount(), 2);
    ASSERT_TRUE(row(1)->isSuperSet());
    ASSERT_EQ(row(1)->exercises().size(), 2);
    EXPECT_EQ(exerciseOf(1, 1)->name(), QStringLiteral("dip"));
    EXPECT_TRUE(row(1)->superSetCompleted());
    EXPECT_TRUE(exerciseOf(1, 0)->completed());
    EXPECT_FALSE(row(0)->isSuperSet());
}

// A refresh reads the rows again in place: a logged set completes its
// exercise's block and superset without new contents; a replaced item or a
// changed member list gets new ones. A covered list refreshes once it shows.
TEST_F(ListRows, ARefreshUpdatesTheRowsInPlaceAndACoveredListWaits) {
    auto superSet = WorkoutSuperSet::create(&catalogue);
    superSet->exercises = {exercise(QStringLiteral("curl"), {{12, 10, std::nullopt, false}}),
                           exercise(QStringLiteral("dip"), {{0, 10, std::nullopt, false}})};
    superSet->workoutItemType = WorkoutItemType::superset;
    auto w = workoutOf({exercise(QStringLiteral("bench"), {{50, 8, std::nullopt, false}}), superSet,
                        exercise(QStringLiteral("squat"), {{80, 5, std::nullopt, false}})});
    w->workoutId = QStringLiteral("w");
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {w}}}));
    makeList(WorkoutViewMode::inactive, w);
    const QPointer<WorkoutItemRowContent> first = row(0), second = row(1), third = row(2);
    const QPointer<WorkoutExerciseRowContent> bench = exerciseOf(0), curl = exerciseOf(1, 0);
    ASSERT_TRUE(first && second && third && bench && curl);
    QSignalSpy benchChanged(bench.data(), &WorkoutExerciseRowContent::changed);
    QSignalSpy contents(list->items(), &QAbstractItemModel::dataChanged);

    list->setCovered(true);
    for (const auto &item : w->workoutItems()) {
        if (item == w->workoutItems()[2]) continue;
        for (const auto &set : item->returnSequentialSets()) set->setLogged = true;
    }
    const int loads = list->forceLoadCount();
    list->refresh();
    list->refresh();
    EXPECT_EQ(list->forceLoadCount(), loads);
    EXPECT_TRUE(list->isRefreshWaiting());
    EXPECT_FALSE(exerciseOf(0)->completed());

    list->setCovered(false);
    EXPECT_EQ(list->forceLoadCount(), loads + 1);
    EXPECT_FALSE(list->isRefreshWaiting());
    EXPECT_EQ(row(0), first.data());
    EXPECT_EQ(row(1), second.data());
    EXPECT_EQ(exerciseOf(0), bench.data());
    EXPECT_EQ(exerciseOf(1, 0), curl.data());
    EXPECT_TRUE(exerciseOf(0)->completed());
    EXPECT_TRUE(exerciseOf(1, 1)->completed());
    EXPECT_TRUE(row(1)->superSetCompleted());
    EXPECT_FALSE(exerciseOf(2)->completed());
    EXPECT_EQ(benchChanged.count(), 1);
    for (const auto &call : contents) {
        EXPECT_FALSE(call[2].value<QList<int>>().contains(WorkoutListItemsModel::ContentRole));
    }

    // A member added, and the last item replaced by another exercise.
    QSignalSpy members(second.data(), &WorkoutItemRowContent::exercisesChanged);
    superSet->exercises.push_back(exercise(QStringLiteral("row"), {{40, 10, std::nullopt, false}}));
    auto replacement = exercise(QStringLiteral("press"), {{30, 8, std::nullopt, false}});
    replacement->itemID = w->workoutItems()[2]->itemID;
    auto items = w->workoutItems();
    items[2] = replacement;
    w->setWorkoutItems(items);
    list->refresh();
    EXPECT_EQ(members.count(), 1);
    ASSERT_EQ(row(1)->exercises().size(), 3);
    EXPECT_EQ(exerciseOf(1, 2)->name(), QStringLiteral("row"));
    EXPECT_EQ(row(1), second.data());
    EXPECT_NE(row(2), third.data());
    EXPECT_EQ(exerciseOf(2)->name(), QStringLiteral("press"));
}

TEST_F(ListRows, ATapOpensSetEntryWithTheListHolderButNotInASuperSetList) {
    auto w = twoExerciseWorkout();
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{1, {w}}}));
    makeList(WorkoutViewMode::inactive, w);
    row(1)->tap();
    EXPECT_EQ(navigator.calls, QStringList{"SetEntryRoute"});
    EXPECT_EQ(navigator.setEntryItem, w->workoutItems()[1]);
    EXPECT_EQ(navigator.setEntryList, list.get());
    EXPECT_EQ(navigator.setEntryMode, WorkoutViewMode::inactive);

    navigator.calls.clear();
    WorkoutListCubit::Sources sources{.store = *plans, .scheduler = &time, .navigator = &navigator,
                                      .listMode = ExerciseListViewMode::superset};
    list = std::make_unique<WorkoutListCubit>(WorkoutViewMode::edit_mode, w, nullptr, nullptr, false, sources);
    row(0)->tap();
    EXPECT_TRUE(navigator.calls.isEmpty());
}

TEST_F(ListRows, OptionsRefreshAfterAShuffleOrDeleteAndSwapThroughThePicker) {
    auto w = twoExerciseWorkout();
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{1, {w}}}));
    makeList(WorkoutViewMode::active_workout, w);
    row(0)->openOptions();
    ASSERT_EQ(navigator.options.size(), 1u);
    auto request = navigator.options.front();
    EXPECT_EQ(request.workoutItem, w->workoutItems()[0]);
    EXPECT_EQ(request.workoutViewMode, WorkoutViewMode::active_workout);
    EXPECT_EQ(request.parentSuperSet, nullptr);
    const int before = list->forceLoadCount();
    request.onShuffle(nullptr);
    request.onDelete();
    EXPECT_EQ(list->forceLoadCount(), before + 2);
    request.onSwap();
    ASSERT_EQ(navigator.pickers.size(), 1u);
    EXPECT_TRUE(navigator.pickers.front().swap);
    EXPECT_EQ(navigator.pickers.front().workout.get(), w.get());
    EXPECT_EQ(navigator.pickers.front().exerciseToSwap, w->workoutItems()[0]);
    EXPECT_EQ(list->forceLoadCount(), before + 3);
}

TEST_F(ListRows, ThePlusButtonAddsToTheWorkoutOrToTheTargetSuperSet) {
    auto w = twoExerciseWorkout();
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{1, {w}}}));
    makeList(WorkoutViewMode::inactive, w);
    list->addExercises();
    EXPECT_EQ(navigator.calls, QStringList{"AddExercisesOptionsRoute"});
    EXPECT_EQ(navigator.addExercisesWorkout, w);

    auto target = WorkoutSuperSet::create(&catalogue);
    makeList(WorkoutViewMode::edit_mode, w, target);
    list->addExercises();
    ASSERT_EQ(navigator.pickers.size(), 1u);
    EXPECT_FALSE(navigator.pickers.front().swap);
    EXPECT_EQ(navigator.pickers.front().targetSuperSet, target);
    EXPECT_FALSE(navigator.pickers.front().isPastWorkout);
}

TEST_F(ListRows, AnEmptyWorkoutShowsOnlyTheHeaderAndThePlusButton) {
    auto w = workoutOf({});
    w->workoutId = QStringLiteral("empty");
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{1, {w}}}));
    makeList(WorkoutViewMode::inactive, w);
    EXPECT_TRUE(list->hasWorkout());
    EXPECT_EQ(list->items()->rowCount(), 0);
    EXPECT_TRUE(list->headerClearsTopBar());
}

TEST_F(ListRows, TheEmptyStateKnowsWhetherAPlanIsFollowedAndWhichButtonsLeadSomewhere) {
    makeList(WorkoutViewMode::inactive, nullptr);
    EXPECT_FALSE(list->hasWorkout());
    EXPECT_FALSE(list->emptyStateHasPlan());
    navigator.closed.insert(QStringLiteral("WorkoutPlansRoute"));
    EXPECT_FALSE(list->canOpenWorkoutPlans());
    list->openWorkoutPlans();
    list->addWorkout();
    EXPECT_EQ(navigator.calls, QStringList{"AddWorkoutOptionsRoute"});

    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {}));
    list->refresh();
    EXPECT_TRUE(list->emptyStateHasPlan());
    EXPECT_FALSE(list->hasWorkout());
}

struct DirectionCase {
    const char *name;
    bool rightToLeft;
};
void PrintTo(const DirectionCase &c, std::ostream *os) { *os << c.name; }
class ListDirections : public ListRows, public ::testing::WithParamInterface<DirectionCase> {};

// The view tells its holder when a page above disables it: a refresh then
// waits, and runs when the view is enabled again, the logged set shown.
TEST_F(ListRows, ADisabledViewHoldsItsRefreshUntilEnabled) {
    auto w = twoExerciseWorkout();
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {w}}}));
    makeList(WorkoutViewMode::inactive, w);
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    required property WorkoutListCubit cubit
    property bool covered: false
    width: 390; height: 844
    color: "#2D2D68"
    Item {
        anchors.fill: parent
        enabled: !parent.covered
        WorkoutListView { anchors.fill: parent; cubit: parent.parent.cubit }
    }
}
)", {{"cubit", QVariant::fromValue(list.get())}}));
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("exerciseName")) != nullptr; }));
    view.root()->setProperty("covered", true);
    const int loads = list->forceLoadCount();
    for (const auto &set : w->workoutItems()[0]->returnSequentialSets()) set->setLogged = true;
    list->refresh();
    EXPECT_TRUE(list->isRefreshWaiting());
    EXPECT_EQ(list->forceLoadCount(), loads);
    view.root()->setProperty("covered", false);
    EXPECT_FALSE(list->isRefreshWaiting());
    EXPECT_EQ(list->forceLoadCount(), loads + 1);
    EXPECT_TRUE(view.waitUntil([&] {
        QQuickItem *name = view.item(QStringLiteral("exerciseName"));
        return name && name->property("color").value<QColor>() == QColor(0x32, 0xD2, 0xFF);
    }));
}

TEST_P(ListDirections, TheWorkoutTabWithASuperSetFollowsTheTextDirection) {
    auto superSet = WorkoutSuperSet::create(&catalogue);
    superSet->workoutItemType = WorkoutItemType::superset;
    superSet->exercises = {exercise(QStringLiteral("curl"), {{12, 10, std::nullopt, false}}),
                           exercise(QStringLiteral("dip"), {{0, 10, std::nullopt, false}})};
    auto w = workoutOf({exercise(QStringLiteral("bench"), {{50, 8, std::nullopt, false}}), superSet});
    w->workoutId = QStringLiteral("w");
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{1, {w}}}));
    makeList(WorkoutViewMode::inactive, w);
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    required property WorkoutListCubit cubit
    required property bool rtl
    width: 390; height: 844
    color: "#2D2D68"
    LayoutMirroring.enabled: rtl
    LayoutMirroring.childrenInherit: true
    WorkoutListView { anchors.fill: parent; cubit: parent.cubit }
}
)", {{"cubit", QVariant::fromValue(list.get())}, {"rtl", GetParam().rightToLeft}}));
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("superSetTitle")) != nullptr; }));
    QQuickItem *title = view.item(QStringLiteral("superSetTitle"));
    QQuickItem *options = view.item(QStringLiteral("workoutItemOptions"));
    QQuickItem *name = view.item(QStringLiteral("exerciseName"));
    QQuickItem *box = view.item(QStringLiteral("exerciseMuscleBox"));
    ASSERT_TRUE(title && options && name && box);
    const double optionsX = options->mapToScene({0, 0}).x();
    const double nameX = name->mapToScene({0, 0}).x();
    const double boxX = box->mapToScene({0, 0}).x();
    // The texts start next to the tile.
    const int start = GetParam().rightToLeft ? int(Qt::AlignRight) : int(Qt::AlignLeft);
    EXPECT_EQ(name->property("effectiveHorizontalAlignment").toInt(), start);
    EXPECT_EQ(title->property("effectiveHorizontalAlignment").toInt(), start);
    // The options sit at the end of the line, the muscle tile at its start.
    EXPECT_EQ(optionsX < nameX, GetParam().rightToLeft);
    EXPECT_EQ(boxX > nameX, GetParam().rightToLeft);
    EXPECT_EQ(view.item(QStringLiteral("superSetTitle"))->property("text").toString(), QStringLiteral("Super Set"));
    view.screenshot(QStringLiteral("workout_list_superset_") + QLatin1String(GetParam().name));
}
INSTANTIATE_TEST_SUITE_P(Table, ListDirections,
                         ::testing::Values(DirectionCase{"LeftToRight", false}, DirectionCase{"RightToLeft", true}),
                         [](const auto &info) { return std::string(info.param.name); });

// A swapped-in card shimmers and shakes once, a just-added one only
// shimmers; the marks go when the shimmer ends, so a rebuild plays nothing.
TEST_F(ListRows, ASwappedCardShimmersAndShakesOnceAndAnAddedOneOnlyShimmers) {
    IconFonts::ensureLoaded();
    auto w = fiveExercises();
    const auto &items = w->workoutItems();
    items[0]->highlightAsSwapped = true;
    items[1]->highlightAsNew = true;
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{1, {w}}}));
    makeList(WorkoutViewMode::inactive, w);
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    required property WorkoutListCubit cubit
    width: 390; height: 844
    color: "#2D2D68"
    WorkoutListView { anchors.fill: parent; cubit: parent.cubit }
}
)", {{"cubit", QVariant::fromValue(list.get())}}));
    const auto card = [&](int i) -> QQuickItem * {
        QQuickItem *wrapper = view.item(QStringLiteral("workoutRow_") + items[std::size_t(i)]->itemID);
        return wrapper ? ViewHarness::findIn(wrapper, QStringLiteral("workoutItemRow")) : nullptr;
    };
    ASSERT_TRUE(view.waitUntil([&] { return card(0) && card(1) && card(2); }));
    const auto playing = [&](int i, const char *what) { return card(i)->property(what).toBool(); };
    EXPECT_TRUE(playing(0, "shimmering"));
    EXPECT_TRUE(playing(0, "shaking"));
    EXPECT_TRUE(playing(1, "shimmering"));
    EXPECT_FALSE(playing(1, "shaking"));
    EXPECT_FALSE(playing(2, "shimmering"));
    QQuickItem *sweep = ViewHarness::findIn(card(1), QStringLiteral("workoutItemShimmer"));
    ASSERT_NE(sweep, nullptr);
    ASSERT_TRUE(view.waitUntil([&] { return sweep->property("sweep").toDouble() > 0.4; }));
    view.screenshot(QStringLiteral("workout_list_shimmer"));
    // The shake ends first; the shimmer's end clears both marks.
    ASSERT_TRUE(view.waitUntil([&] { return !playing(0, "shaking"); }));
    EXPECT_TRUE(playing(0, "shimmering"));
    ASSERT_TRUE(view.waitUntil([&] { return !items[0]->highlightAsSwapped && !items[1]->highlightAsNew; }));
    EXPECT_FALSE(items[0]->highlightAsNew);

    list->refresh();
    ASSERT_TRUE(view.waitUntil([&] { return card(0) && card(1); }));
    EXPECT_FALSE(playing(0, "shimmering"));
    EXPECT_FALSE(playing(0, "shaking"));
    EXPECT_FALSE(playing(1, "shimmering"));
}

}  // namespace korvella::test::workout_list_rows_test
