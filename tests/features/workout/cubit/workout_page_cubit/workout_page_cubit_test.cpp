// The Workout tab's holder over the real stores: which workout it shows, how
// a set is logged and un-logged (records, celebration, rest, keyboard, save),
// and saving the shown workout to the bank.

#include "domain/workout_plan/workout_super_set.h"
#include "core/completer.h"
#include "core/extensions.h"
#include "features/alert/cubit/alert_cubit.h"
#include "features/workout/cubit/workout_page_cubit/personal_record_celebration_protocol.h"
#include "features/workout/cubit/workout_page_cubit/workout_page_cubit.h"
#include "platform/apple/haptics.h"
#include "support/await_task.h"
#include "ui/personal_record_bar_content.h"
#include "features/workout/cubit/workout_session/session_fixture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace korvella::test::workout_page_cubit_test {
namespace {

class RecordingCelebration : public PersonalRecordCelebrationProtocol {
public:
    void launchConfetti() override { confetti.push_back(clock->nowMs()); }
    void showPersonalRecordBar(RecordsMap records, ExerciseStandardSetPtr set, UnitSystem) override {
        bars.push_back(std::move(records));
        barSets.push_back(std::move(set));
    }
    const Clock *clock = nullptr;
    std::vector<qint64> confetti;
    std::vector<RecordsMap> bars;
    std::vector<ExerciseStandardSetPtr> barSets;
};

class WorkoutPage : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        celebration.clock = &time;
    }
    void TearDown() override {
        page.reset();
        SessionTest::TearDown();
    }

    void makePage() {
        page.reset();
        WorkoutPageCubit::Services s;
        s.workoutPlanService = plans.get();
        s.exerciseLogService = store.get();
        s.alert = &alert;
        s.session = cubit.get();
        s.unitSystem = [] { return UnitSystem::metric; };
        s.closeKeyboard = [this] { ++keyboardCloses; };
        s.celebration = &celebration;
        s.haptics = &haptics;
        s.clock = &time;
        s.scheduler = &time;
        s.recordCheck = recordCheck;
        page = std::make_unique<WorkoutPageCubit>(std::move(s));
    }

    void follow(const std::shared_ptr<WorkoutPlan> &plan) {
        plans->setWorkoutPlans({plan});
        plans->loadCurrentWorkoutPlan(*plan->planId);
    }

    // Starts a session on `workout` and makes the page.
    void runSession(const WorkoutPtr &workout) {
        follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {workout}}}));
        ASSERT_TRUE(cubit->startWorkoutSession(workout, plans->workoutPlan()));
        makePage();
    }

    bool restRunning() const { return restCountdown->timerState() != TimerState::inactive; }

    static ExerciseStandardSetPtr withDropSets(const ExerciseStandardSetPtr &set, int count) {
        for (int i = 0; i < count; ++i) {
            auto drop = ExerciseStandardSet::create();
            drop->setType = ExerciseSetType::dropset;
            set->dropSets.push_back(drop);
        }
        return set;
    }

    AlertCubit alert;
    RecordingHaptics haptics;
    RecordingCelebration celebration;
    int keyboardCloses = 0;
    std::function<QCoro::Task<RecordsMap>(const Workout &, const ExerciseStandardSet &, UnitSystem,
                                          const WorkoutExercise &)>
        recordCheck;
    std::unique_ptr<WorkoutPageCubit> page;
};

// --- The shown workout ---

TEST_F(WorkoutPage, ShowsTheCurrentTheTemporaryOrNoWorkout) {
    makePage();
    EXPECT_FALSE(page->state().workout);  // no plan
    EXPECT_FALSE(page->hasWorkout());

    auto push = workoutNamed(QStringLiteral("Push"), {QStringLiteral("bench")});
    auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {push}}});
    QSignalSpy shown(page.get(), &WorkoutPageCubit::hasWorkoutChanged);
    follow(plan);
    EXPECT_EQ(page->state().workout, push);
    EXPECT_EQ(page->state().workoutPlan, plan);
    EXPECT_FALSE(page->isTemporaryWorkout());
    EXPECT_EQ(shown.count(), 1);

    auto temporary = workoutNamed(QStringLiteral("Quick"), {QStringLiteral("row")});
    plans->setTemporaryWorkout(temporary);
    EXPECT_EQ(page->state().workout, temporary);
    EXPECT_TRUE(page->isTemporaryWorkout());
    plans->clearTemporaryWorkout();
    EXPECT_EQ(page->state().workout, push);

    // A stored position outside the schedule gives no workout, and no throw.
    plan->settings.currentWeekIndex = 7;
    store->changed(QString());
    EXPECT_FALSE(page->state().workout);
    EXPECT_EQ(page->state().forceLoadCount, 0);
}

TEST_F(WorkoutPage, AConstructedPageStartsFromTheStore) {
    auto push = workoutNamed(QStringLiteral("Push"), {QStringLiteral("bench")});
    auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {push}}});
    plan->temporaryWorkout = workoutNamed(QStringLiteral("Quick"));
    follow(plan);
    makePage();
    EXPECT_EQ(page->state().workout, plan->temporaryWorkout);
    EXPECT_TRUE(page->state().isTemporaryWorkout);
}

TEST_F(WorkoutPage, FollowsTheRunningSessionAndPrefillsFromTheLatestLogs) {
    store->setAdvancedExerciseLogs(
        {logOf(QStringLiteral("old"), exercise(QStringLiteral("bench"), {{70, 4, berlinTime(2024, 4, 1, 10), true}}),
               berlinTime(2024, 4, 1, 10))});
    auto push = workoutNamed(QStringLiteral("Push"), {QStringLiteral("bench")});
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {push}}}));
    makePage();
    const auto &set = *std::static_pointer_cast<WorkoutExercise>(push->workoutItems()[0])->workingSets()[0];
    EXPECT_EQ(set.actualReps.value_or(set.reps), 4);

    auto running = twoExerciseWorkout(QStringLiteral("session"));
    ASSERT_TRUE(cubit->startWorkoutSession(running, plans->workoutPlan()));
    store->changed(QString());
    EXPECT_EQ(page->state().workout, running);
    awaitTask(cubit->finishWorkoutSession(false));
    plans->notifyListeners();
    EXPECT_EQ(page->state().workout, push);
}

// A session started or ended without a word from the stores: the tab
// shows the running workout, then the plan's again (finishing notifies the
// plan's listeners while the session still runs, cancelling not at all).
TEST_F(WorkoutPage, FollowsTheSessionsStartAndEndOnItsOwn) {
    auto push = workoutNamed(QStringLiteral("Push"), {QStringLiteral("bench")});
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {push}}}));
    makePage();
    auto running = twoExerciseWorkout(QStringLiteral("session"));
    ASSERT_TRUE(cubit->startWorkoutSession(running, plans->workoutPlan()));
    EXPECT_EQ(page->state().workout, running);
    awaitTask(cubit->finishWorkoutSession(false));
    EXPECT_EQ(page->state().workout, push);
}

// --- Logging ---

TEST_F(WorkoutPage, WithoutASessionOnlyTheAlertShows) {
    auto w = twoExerciseWorkout();
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {w}}}));
    makePage();
    const auto set = std::static_pointer_cast<WorkoutExercise>(w->workoutItems()[0])->workingSets()[0];
    page->logSetAction(set);
    drain();
    EXPECT_TRUE(alert.active());
    EXPECT_EQ(alert.title(), QStringLiteral("Inactive Workout"));
    EXPECT_EQ(alert.message(), QStringLiteral("You are not currently in a workout session. Please start a workout "
                                              "session to log your sets."));
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Heavy});
    EXPECT_FALSE(set->setLogged);
    EXPECT_FALSE(set->timeStamp);
    EXPECT_EQ(page->state().forceLoadCount, 0);
}

TEST_F(WorkoutPage, LogsAndUnlogsASet) {
    auto w = twoExerciseWorkout();
    runSession(w);
    const auto set = std::static_pointer_cast<WorkoutExercise>(w->workoutItems()[0])->workingSets()[0];
    set->restTime = 75;
    QSignalSpy counts(page.get(), &WorkoutPageCubit::forceLoadCountChanged);

    time.advance(std::chrono::seconds(5));
    page->logSetAction(set);
    drain();
    EXPECT_TRUE(set->setLogged);
    ASSERT_TRUE(set->recordsMap);  // the first value is a record in every field
    EXPECT_TRUE(set->hasRecord());
    EXPECT_TRUE(restRunning());
    EXPECT_EQ(restCountdown->totalSeconds(), 75);
    EXPECT_EQ(keyboardCloses, 1);
    EXPECT_TRUE(cubit->hasLoggedAnySet());
    EXPECT_EQ(page->forceLoadCount(), 1);
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Medium});
    EXPECT_EQ(celebration.bars.size(), 1u);

    cubit->endRestTimer();
    time.advance(std::chrono::seconds(5));
    const QDateTime unloggedAt = time.now();
    page->logSetAction(set);
    drain();
    EXPECT_FALSE(set->setLogged);
    EXPECT_FALSE(set->recordsMap);
    ASSERT_TRUE(set->timeStamp);
    EXPECT_EQ(set->timeStamp->dateTime(), unloggedAt);
    EXPECT_FALSE(restRunning());
    EXPECT_EQ(keyboardCloses, 2);
    EXPECT_FALSE(cubit->hasLoggedAnySet());
    EXPECT_EQ(page->forceLoadCount(), 2);
    EXPECT_EQ(haptics.impacts().last(), HapticImpact::Light);
    EXPECT_EQ(counts.count(), 2);
}

TEST_F(WorkoutPage, DropSetsNotAllLoggedStartNoRest) {
    auto w = twoExerciseWorkout();
    runSession(w);
    const auto set = withDropSets(std::static_pointer_cast<WorkoutExercise>(w->workoutItems()[0])->workingSets()[0], 2);
    page->logSetAction(set);
    drain();
    EXPECT_TRUE(set->setLogged);
    EXPECT_FALSE(restRunning());
    set->dropSets[0]->setLogged = true;
    page->logSetAction(set);  // un-logged
    page->logSetAction(set);  // logged again, one drop set still open
    drain();
    EXPECT_FALSE(restRunning());
}

TEST_F(WorkoutPage, ASuperSetRestsOncePerRoundWithTheLastMembersRest) {
    auto first = exercise(QStringLiteral("bench"), std::vector<PlannedSet>(3, {50, 8, std::nullopt, false}));
    auto second = exercise(QStringLiteral("row"), std::vector<PlannedSet>(3, {40, 10, std::nullopt, false}));
    second->workingSets()[1]->restTime = 95;
    auto superSet = WorkoutSuperSet::create(&catalogue);
    superSet->exercises = {first, second};
    auto w = workoutOf({superSet});
    runSession(w);
    first->workingSets()[1]->setIndex = 1;
    second->workingSets()[1]->setIndex = 1;

    page->logSetAction(first->workingSets()[1], superSet);
    drain();
    EXPECT_FALSE(restRunning());
    page->logSetAction(second->workingSets()[1], superSet);
    drain();
    EXPECT_TRUE(restRunning());
    EXPECT_EQ(restCountdown->totalSeconds(), 95);
}

// A logged set writes its item's text again: the stored snapshot matches the
// one made whole, whether the set is a lone exercise's or a superset member's
// (with or without the superset named, as a set table's check mark may call).
TEST_F(WorkoutPage, ALoggedSetReachesTheSnapshotThroughTheItemHoldingIt) {
    struct Case {
        const char *name;
        bool inSuperSet;
        bool superSetNamed;
    };
    for (const Case c : {Case{"lone exercise", false, false}, Case{"member, superset named", true, true},
                         Case{"member, superset not named", true, false}}) {
        SCOPED_TRACE(c.name);
        auto lone = exercise(QStringLiteral("bench"), {{50, 8, std::nullopt, false}, {55, 6, std::nullopt, false}});
        auto member = exercise(QStringLiteral("squat"), {{80, 5, std::nullopt, false}, {85, 5, std::nullopt, false}});
        auto superSet = WorkoutSuperSet::create(&catalogue);
        superSet->exercises = {member};
        auto w = workoutOf({lone, superSet});
        runSession(w);
        settleSnapshot();
        const auto set = (c.inSuperSet ? member : lone)->workingSets()[1];
        page->logSetAction(set, c.superSetNamed ? superSet : nullptr);
        drain();
        ASSERT_TRUE(set->setLogged);
        settleSnapshot();
        EXPECT_EQ(snapshot()["current_workout"], cubit->dictionaryObject()["current_workout"]);
        awaitTask(cubit->finishWorkoutSession(false));
        settleSnapshot();
        page.reset();
    }
}

TEST_F(WorkoutPage, ASuperSetWhoseLastMemberLacksTheIndexDoesNotRest) {
    auto first = exercise(QStringLiteral("bench"), std::vector<PlannedSet>(3, {50, 8, std::nullopt, false}));
    auto second = exercise(QStringLiteral("row"), std::vector<PlannedSet>(1, {40, 10, std::nullopt, false}));
    auto superSet = WorkoutSuperSet::create(&catalogue);
    superSet->exercises = {first, second};
    runSession(workoutOf({superSet}));
    first->workingSets()[2]->setIndex = 2;
    page->logSetAction(first->workingSets()[2], superSet);
    drain();
    EXPECT_TRUE(first->workingSets()[2]->setLogged);
    EXPECT_FALSE(restRunning());
}

struct RecordCase {
    const char *name;
    RecordsMap records;
    int bars;
};
void PrintTo(const RecordCase &c, std::ostream *os) { *os << c.name; }

class WorkoutPageRecords : public WorkoutPage, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(WorkoutPageRecords, StoresTheMapAndCelebratesOnlyARecord) {
    const RecordCase &c = GetParam();
    recordCheck = [records = c.records](const Workout &, const ExerciseStandardSet &, UnitSystem,
                                        const WorkoutExercise &) -> QCoro::Task<RecordsMap> { co_return records; };
    auto w = twoExerciseWorkout();
    runSession(w);
    const auto set = std::static_pointer_cast<WorkoutExercise>(w->workoutItems()[0])->workingSets()[0];
    time.advance(std::chrono::seconds(1));
    const qint64 start = time.nowMs();
    page->logSetAction(set);
    time.advance(std::chrono::milliseconds(300));
    drain();
    ASSERT_TRUE(set->recordsMap);
    EXPECT_EQ(*set->recordsMap, c.records);
    ASSERT_EQ(int(celebration.bars.size()), c.bars);
    if (c.bars == 0) {
        EXPECT_TRUE(celebration.confetti.empty());
        return;
    }
    EXPECT_EQ(celebration.bars[0], c.records);
    EXPECT_EQ(celebration.barSets[0], set);
    EXPECT_EQ(celebration.confetti, (std::vector<qint64>{start, start + 100, start + 200}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, WorkoutPageRecords,
    ::testing::Values(
        RecordCase{"NoRecord", {{SetFieldType::weight, false}, {SetFieldType::reps, false}}, 0},
        RecordCase{"OneField", {{SetFieldType::weight, true}, {SetFieldType::reps, false}}, 1},
        RecordCase{"FourFields",
                   {{SetFieldType::weight, true},
                    {SetFieldType::reps, true},
                    {SetFieldType::time, true},
                    {SetFieldType::long_distance, true}},
                   1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WorkoutPage, ALooseSetIsLoggedWithoutACheck) {
    int checks = 0;
    recordCheck = [&checks](const Workout &, const ExerciseStandardSet &, UnitSystem,
                            const WorkoutExercise &) -> QCoro::Task<RecordsMap> {
        ++checks;
        co_return RecordsMap{};
    };
    runSession(twoExerciseWorkout());
    auto loose = ExerciseStandardSet::create();
    loose->recordsMap = std::make_shared<RecordsMap>(RecordsMap{{SetFieldType::reps, true}});
    page->logSetAction(loose);
    drain();
    EXPECT_TRUE(loose->setLogged);
    EXPECT_EQ(checks, 0);
    ASSERT_TRUE(loose->recordsMap);  // left as it was
    EXPECT_EQ(page->forceLoadCount(), 1);
}

TEST_F(WorkoutPage, AFailingRecordCheckStillSavesTheLoggedSet) {
    recordCheck = [](const Workout &, const ExerciseStandardSet &, UnitSystem,
                     const WorkoutExercise &) -> QCoro::Task<RecordsMap> {
        throw std::runtime_error("records unreadable");
        co_return RecordsMap{};
    };
    auto w = twoExerciseWorkout();
    runSession(w);
    const auto set = std::static_pointer_cast<WorkoutExercise>(w->workoutItems()[0])->workingSets()[0];
    page->logSetAction(set);
    drain();
    EXPECT_TRUE(set->setLogged);
    EXPECT_FALSE(set->recordsMap);
    EXPECT_TRUE(restRunning());
    EXPECT_EQ(keyboardCloses, 1);
    EXPECT_TRUE(cubit->hasLoggedAnySet());
    EXPECT_EQ(page->forceLoadCount(), 1);
}

TEST_F(WorkoutPage, ACheckOutrunByASecondTapStoresNothing) {
    auto answer = std::make_shared<Completer<RecordsMap>>();
    recordCheck = [answer](const Workout &, const ExerciseStandardSet &, UnitSystem,
                           const WorkoutExercise &) -> QCoro::Task<RecordsMap> {
        co_return co_await answer->future();
    };
    auto w = twoExerciseWorkout();
    runSession(w);
    const auto set = std::static_pointer_cast<WorkoutExercise>(w->workoutItems()[0])->workingSets()[0];
    page->logSetAction(set);  // waits on the check
    drain();
    EXPECT_TRUE(set->setLogged);
    recordCheck = nullptr;
    page->logSetAction(set);  // un-logs before the check returns
    drain();
    EXPECT_FALSE(set->setLogged);
    answer->complete(RecordsMap{{SetFieldType::weight, true}});
    time.advance(std::chrono::milliseconds(300));
    drain();
    EXPECT_FALSE(set->recordsMap);
    EXPECT_TRUE(celebration.bars.empty());
    EXPECT_TRUE(celebration.confetti.empty());
    EXPECT_EQ(page->forceLoadCount(), 2);
}

// --- The bank ---

TEST_F(WorkoutPage, SavesANamedCopyToTheBank) {
    auto w = twoExerciseWorkout();
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {w}}}));
    makePage();
    const auto save = [&](const std::optional<QString> &typed) {
        std::optional<bool> answer;
        runDetached([&]() -> QCoro::Task<void> { answer = co_await page->saveCurrentWorkoutToBank(); });
        EXPECT_TRUE(alert.active());
        EXPECT_EQ(alert.title(), QStringLiteral("Save Workout"));
        EXPECT_EQ(alert.textFieldLabel(), QStringLiteral("Enter Workout Name"));
        EXPECT_EQ(alert.textFieldInitialValue(), QStringLiteral("w1"));
        EXPECT_EQ(alert.buttonLabels(), (QStringList{QStringLiteral("Cancel"), QStringLiteral("Save")}));
        if (typed) {
            alert.setText(*typed);
            alert.confirmAlert(true);
        } else {
            alert.confirmAlert(false);
        }
        EXPECT_TRUE(settle([&] { return answer.has_value(); }));
        drain();
        return answer.value_or(false);
    };
    EXPECT_FALSE(save(std::nullopt));
    EXPECT_FALSE(save(QString()));
    EXPECT_TRUE(plans->savedWorkouts()->empty());
    EXPECT_TRUE(save(QStringLiteral("   ")));
    EXPECT_TRUE(save(QStringLiteral("Legs")));
    ASSERT_EQ(plans->savedWorkouts()->size(), 2u);
    EXPECT_EQ((*plans->savedWorkouts())[0]->name, QStringLiteral("   "));
    EXPECT_EQ((*plans->savedWorkouts())[1]->name, QStringLiteral("Legs"));
    EXPECT_NE((*plans->savedWorkouts())[0]->workoutId, (*plans->savedWorkouts())[1]->workoutId);
    EXPECT_NE((*plans->savedWorkouts())[0]->workoutId, w->workoutId);
    EXPECT_EQ(w->name, QStringLiteral("w1"));  // the shown workout keeps its name
}

TEST_F(WorkoutPage, CloseStopsFollowingTheStores) {
    makePage();
    page->close();
    follow(planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {twoExerciseWorkout()}}}));
    EXPECT_FALSE(page->state().workout);
}

// --- The record bar's content ---

struct BarCase {
    const char *name;
    RecordsMap records;
    UnitSystem units;
    QString subtitle;
    std::vector<PersonalRecordRow> rows;
};
void PrintTo(const BarCase &c, std::ostream *os) { *os << c.name; }
}  // namespace
}  // namespace korvella::test::workout_page_cubit_test
namespace korvella {
void PrintTo(const PersonalRecordRow &row, std::ostream *os) {
    *os << row.label.toStdString() << " " << row.value.toStdString();
}
}  // namespace korvella
namespace korvella::test::workout_page_cubit_test {
namespace {

class PersonalRecordBar : public WorkoutPage, public ::testing::WithParamInterface<BarCase> {};

TEST_P(PersonalRecordBar, NamesTheRecordFieldsAndTheirValues) {
    const BarCase &c = GetParam();
    auto bench = exercise(QStringLiteral("bench"), {{82.5, 6, std::nullopt, true}});
    const auto &set = *bench->workingSets()[0];
    const PersonalRecordBarContent content = PersonalRecordBarContent::of(c.records, set, c.units);
    EXPECT_EQ(content.title, QStringLiteral("New Record!"));
    EXPECT_EQ(content.shareTitle, QStringLiteral("Share Achievement"));
    EXPECT_EQ(content.exerciseName, QStringLiteral("bench"));
    EXPECT_EQ(content.subtitle, c.subtitle);
    EXPECT_EQ(content.rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PersonalRecordBar,
    ::testing::Values(
        BarCase{"OneField",
                {{SetFieldType::weight, true}, {SetFieldType::reps, false}},
                UnitSystem::metric,
                QStringLiteral("You have set a new Weight. record on this exercise!"),
                {{QStringLiteral("Weight."), QStringLiteral("(82.5 kg)")}}},
        BarCase{"TwoFieldsRepsWithoutUnit",
                {{SetFieldType::weight, true}, {SetFieldType::reps, true}},
                UnitSystem::metric,
                QStringLiteral("You have set a new Weight. and Reps record on this exercise!"),
                {{QStringLiteral("Weight."), QStringLiteral("(82.5 kg)")}, {QStringLiteral("Reps"), QStringLiteral("(6)")}}},
        BarCase{"NoField", {{SetFieldType::weight, false}}, UnitSystem::metric, QString(), {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WorkoutPage, TheBarsYellowsAndItsDeepShade) {
    EXPECT_EQ(PersonalRecordBarColors::yellow600(), QColor(QStringLiteral("#FDD835")));
    EXPECT_EQ(PersonalRecordBarColors::deep(), ColorBrightness::darken(QColor(QStringLiteral("#F57F17")), 0.2));
    EXPECT_LT(PersonalRecordBarColors::deep().lightnessF(), PersonalRecordBarColors::yellow900().lightnessF());
    const RecordsMap four{{SetFieldType::weight, true}, {SetFieldType::reps, true}, {SetFieldType::time, true},
                          {SetFieldType::laps, true}};
    auto bench = exercise(QStringLiteral("bench"), {{82.5, 6, std::nullopt, true}});
    EXPECT_EQ(PersonalRecordBarContent::of(four, *bench->workingSets()[0], UnitSystem::metric).rows.size(), 4u);
}

}  // namespace
}  // namespace korvella::test::workout_page_cubit_test
