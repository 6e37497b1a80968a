// The session and exercise-log store: loading and merging, saving with the
// cloud bounded, building and rewriting logs, deleting, reset.

#include "services/workout_plan/exercise_log_fixture.h"
#include "services/workout_plan/generator_fixture.h"

namespace korvella::test::exercise_log_store_test {
namespace {

using namespace std::chrono_literals;

class ExerciseLogStore : public ExerciseLogTest {
protected:
    // A session and one log stored in both stores for user u1.
    void storeEverywhere(const WorkoutSessionItemPtr &s, const AdvancedExerciseLogItemPtr &l) {
        awaitTask(service->saveWorkoutSessionsLocally({s}));
        awaitTask(service->saveWorkoutSessionToDatabase(QStringLiteral("u1"), s));
        awaitTask(service->saveAdvancedExerciseLogsLocally({l}));
        awaitTask(service->saveAdvancedExerciseLogsToDatabase({l}, QStringLiteral("u1")));
    }
    AdvancedExerciseLogItemPtr benchLog(const QString &id, const QString &sessionId = QStringLiteral("s1")) {
        const QDateTime at = berlinTime(2024, 4, 1, 10);
        return logOf(id, exercise(QStringLiteral("bench"), {{100, 5, at}}), at, sessionId);
    }
};

TEST_F(ExerciseLogStore, SignedOutLoadsAndSavesOnlyLocally) {
    storeEverywhere(session(QStringLiteral("s1"), berlinTime(2024, 4, 1, 10)), benchLog(QStringLiteral("l1")));
    announceLocal();
    announceServer();  // no user id: the cloud is never read
    // The two local loads read on the store's worker, each in its own time.
    ASSERT_TRUE(settle([&] { return store->workoutSessionsLoadedLocally() && store->advancedExerciseLogsLoadedLocally(); }));
    EXPECT_FALSE(store->workoutSessionsLoadedFromDatabase());
    EXPECT_FALSE(store->advancedExerciseLogsLoadedFromDatabase());
    EXPECT_EQ(idsOf(*store->workoutSessions()), QStringList{QStringLiteral("s1")});
    EXPECT_EQ(idsOf(*store->advancedExerciseLogs()), QStringList{QStringLiteral("l1")});

    awaitTask(store->saveWorkoutSession(session(QStringLiteral("s2"), berlinTime(2024, 4, 2, 10))));
    EXPECT_EQ(readLocal(QStringLiteral("workout_sessions"), QStringLiteral("s2")).value("start_time", ""),
              "2024-04-02 10:00:00 ");
    EXPECT_TRUE(cloud(QStringLiteral("workout_sessions/s2")).is_null());

    store->saveAllDataToDatabase();
    EXPECT_TRUE(cloud(QStringLiteral("workout_sessions/s2")).is_null());
}

TEST_F(ExerciseLogStore, SignedInLoadsBothOnceAndUploadsEverythingOnRequest) {
    int cloudReads = 0;
    realTime->faults().setRule([&](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("query")) ++cloudReads;
        return std::nullopt;
    });
    auto cloudOnly = session(QStringLiteral("c1"), berlinTime(2024, 3, 20, 10));
    awaitTask(service->saveWorkoutSessionToDatabase(QStringLiteral("u1"), cloudOnly));
    awaitTask(service->saveAdvancedExerciseLogsToDatabase({benchLog(QStringLiteral("cl1"), QStringLiteral("c1"))},
                                                          QStringLiteral("u1")));
    signIn();
    announceLocal();
    announceServer();
    announceServer();
    user.announce(QStringLiteral("somethingElse"));
    // The local loads read on the store's worker and may end after the cloud ones.
    ASSERT_TRUE(settle([&] { return store->workoutSessionsLoadedFromDatabase() && store->workoutSessionsLoadedLocally(); }));
    EXPECT_TRUE(store->advancedExerciseLogsLoadedFromDatabase());
    EXPECT_EQ(cloudReads, 2);  // one per kind, however often the user service announces
    EXPECT_EQ(health.reads, 1);
    EXPECT_EQ(idsOf(*store->workoutSessions()), QStringList{QStringLiteral("c1")});
    // What came from the cloud is kept locally too.
    EXPECT_FALSE(readLocal(QStringLiteral("workout_sessions"), QStringLiteral("c1")).is_null());
    EXPECT_FALSE(readLocal(QStringLiteral("advanced_exercise_logs"), QStringLiteral("cl1")).is_null());

    auto local = session(QStringLiteral("s9"), berlinTime(2024, 4, 2, 9));
    awaitTask(store->saveWorkoutSession(local));
    EXPECT_EQ(cloud(QStringLiteral("workout_sessions/s9")).value("user_id", ""), "u1");
}

TEST_F(ExerciseLogStore, AFailedCloudReadIsRetriedAtTheNextAnnouncement) {
    awaitTask(service->saveWorkoutSessionToDatabase(QStringLiteral("u1"),
                                                    session(QStringLiteral("c1"), berlinTime(2024, 3, 20, 10))));
    signIn();
    announceLocal();
    realTime->faults().failAll();
    announceServer();
    EXPECT_FALSE(store->workoutSessionsLoadedFromDatabase());
    EXPECT_FALSE(store->advancedExerciseLogsLoadedFromDatabase());
    EXPECT_TRUE(store->workoutSessions()->empty());

    realTime->faults().clear();
    announceServer();
    ASSERT_TRUE(settle([&] { return store->workoutSessionsLoadedFromDatabase(); }));
    EXPECT_TRUE(store->advancedExerciseLogsLoadedFromDatabase());
    EXPECT_EQ(idsOf(*store->workoutSessions()), QStringList{QStringLiteral("c1")});
}

TEST_F(ExerciseLogStore, MergesByIdKeepingTheLaterEdit) {
    const auto stamped = [&](const QString &id, const QString &name, std::optional<QDateTime> updated) {
        auto s = session(id, berlinTime(2024, 4, 1, 10));
        s->workoutName = name;
        if (updated) s->lastDateUpdated = StoredDateTime(*updated);
        return s;
    };
    const QDateTime t0 = berlinTime(2024, 4, 1, 12);
    store->setWorkoutSessions({stamped("older", "held", t0), stamped("newer", "held", t0),
                               stamped("equal", "held", t0)});
    store->setWorkoutSessions({stamped("older", "loaded", t0.addSecs(-60)), stamped("newer", "loaded", t0.addSecs(60)),
                               stamped("equal", "loaded", t0), session("nostart", std::nullopt),
                               stamped("fresh", "loaded", std::nullopt)});
    QStringList names;
    for (const auto &s : *store->workoutSessions()) names << *s->sessionId + "=" + s->workoutName.value_or("");
    EXPECT_EQ(names, (QStringList{"older=held", "newer=loaded", "equal=held", "fresh=loaded"}));

    // Loaded logs go through the migration, which stamps the running version.
    auto log = benchLog(QStringLiteral("l1"));
    log->createdByAppVersion.reset();
    store->setAdvancedExerciseLogs({log});
    EXPECT_EQ(store->advancedExerciseLogs()->front()->createdByAppVersion, QStringLiteral("3.2.0"));
}

TEST_F(ExerciseLogStore, AppleHealthSessionsAreAddedOnceAndCountOnlyWhenAllowed) {
    awaitTask(service->saveWorkoutSessionsLocally({session(QStringLiteral("s1"), berlinTime(2024, 4, 1, 10))}));
    health.workouts = {session(QStringLiteral("s1"), berlinTime(2024, 4, 1, 10), WorkoutSessionSource::apple_health),
                       session(QStringLiteral("hk1"), berlinTime(2024, 4, 2, 10), WorkoutSessionSource::apple_health)};
    user.weeklyGoal = 2;
    announceLocal();
    ASSERT_TRUE(settle([&] { return store->workoutSessionsLoadedLocally(); }));
    EXPECT_EQ(idsOf(*store->workoutSessions()), (QStringList{"s1", "hk1"}));
    EXPECT_EQ(store->workoutSessions()->front()->source, WorkoutSessionSource::korvella);
    EXPECT_EQ(store->workoutsLeftThisWeek(), 1);

    user.user->korvella->countExternalWorkoutsForStreak = true;
    awaitTask(store->calculateKorvellaCount(time.now()));
    EXPECT_EQ(store->workoutsLeftThisWeek(), 0);
    EXPECT_EQ(store->currentKorvellaCount(), 1);
}

TEST_F(ExerciseLogStore, ResetEmptiesTheListsKeepsTheStreakAndReloadsAtTheNextAnnouncement) {
    awaitTask(service->saveWorkoutSessionsLocally({session(QStringLiteral("s1"), berlinTime(2024, 4, 1, 10))}));
    user.weeklyGoal = 1;
    announceLocal();
    ASSERT_TRUE(settle([&] { return store->workoutSessionsLoadedLocally(); }));
    ASSERT_EQ(store->currentKorvellaCount(), 1);
    const auto snapshot = store->workoutSessions();

    store->reset();
    EXPECT_TRUE(store->workoutSessions()->empty());
    EXPECT_TRUE(store->advancedExerciseLogs()->empty());
    EXPECT_FALSE(store->workoutSessionsLoadedLocally());
    EXPECT_EQ(store->currentKorvellaCount(), 1);
    EXPECT_EQ(store->recordKorvellaCount(), 1);
    EXPECT_EQ(snapshot->size(), 1u);  // a reader's old list is a snapshot

    announceLocal();
    ASSERT_TRUE(settle([&] { return store->workoutSessionsLoadedLocally(); }));
    EXPECT_EQ(idsOf(*store->workoutSessions()), QStringList{QStringLiteral("s1")});
}

TEST_F(ExerciseLogStore, ALoadStillRunningAtResetMergesNothing) {
    awaitTask(service->saveWorkoutSessionToDatabase(QStringLiteral("u1"),
                                                    session(QStringLiteral("c1"), berlinTime(2024, 3, 20, 10))));
    signIn();
    realTime->faults().stallAll();
    announceServer();
    store->reset();
    realTime->faults().clear();
    realTime->faults().releaseStalled();
    drain();
    EXPECT_TRUE(store->workoutSessions()->empty());
    EXPECT_FALSE(store->workoutSessionsLoadedFromDatabase());
}

TEST_F(ExerciseLogStore, SavingReplacesInPlaceOrAppendsAndReplacesTheListObject) {
    store->setWorkoutSessions({session("a", berlinTime(2024, 4, 1, 10)), session("b", berlinTime(2024, 4, 1, 11))});
    const auto before = store->workoutSessions();
    auto edited = session("a", berlinTime(2024, 4, 1, 10));
    edited->workoutName = QStringLiteral("Edited");
    awaitTask(store->saveWorkoutSession(edited));
    awaitTask(store->saveWorkoutSession(session("c", berlinTime(2024, 4, 2, 10))));
    EXPECT_EQ(idsOf(*store->workoutSessions()), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(store->workoutSessions()->front(), edited);  // the record itself, not a copy
    EXPECT_NE(store->workoutSessions(), before);
    EXPECT_EQ(idsOf(*before), (QStringList{"a", "b"}));

    // A session without a start date is refused.
    awaitTask(store->saveWorkoutSession(session("nostart", std::nullopt)));
    EXPECT_EQ(store->workoutSessions()->size(), 3u);
}

TEST_F(ExerciseLogStore, AStalledCloudWriteReturnsAtTheLimitAndLandsLater) {
    signIn();
    realTime->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("set")) return Fault::stall();
        return std::nullopt;
    });
    auto s = session(QStringLiteral("s1"), berlinTime(2024, 4, 2, 10));
    auto task = store->saveWorkoutSession(s);
    EXPECT_FALSE(task.isReady());
    time.advance(11s);
    EXPECT_FALSE(task.isReady());
    time.advance(1s);
    ASSERT_TRUE(settle([&] { return task.isReady(); }));
    EXPECT_TRUE(logged(QStringLiteral("Timed out syncing workout session; local save completed.")));
    EXPECT_FALSE(readLocal(QStringLiteral("workout_sessions"), QStringLiteral("s1")).is_null());
    EXPECT_EQ(idsOf(*store->workoutSessions()), QStringList{QStringLiteral("s1")});

    auto l = logOf("l1", exercise("bench", {{100, 5, berlinTime(2024, 4, 2, 10)}}), berlinTime(2024, 4, 2, 10));
    auto logTask = store->saveAdvancedExerciseLogs({l});
    time.advance(12s);
    ASSERT_TRUE(settle([&] { return logTask.isReady(); }));
    EXPECT_TRUE(logged(QStringLiteral("Timed out syncing advanced exercise logs; local save completed.")));

    realTime->faults().clear();
    realTime->faults().releaseStalled();
    ASSERT_TRUE(settle([&] { return !cloud(QStringLiteral("workout_sessions/s1")).is_null(); }));
    EXPECT_TRUE(settle([&] { return !cloud(QStringLiteral("advanced_exercise_logs/l1")).is_null(); }));
}

TEST_F(ExerciseLogStore, SavingLogsWritesEveryHeldLogLocallyAndOnlyTheGivenOnesToTheCloud) {
    signIn();
    auto held = benchLog(QStringLiteral("held"));
    store->setAdvancedExerciseLogs({held});
    auto given = benchLog(QStringLiteral("given"));
    awaitTask(store->saveAdvancedExerciseLogs({given}));
    EXPECT_EQ(idsOf(*store->advancedExerciseLogs()), (QStringList{"held", "given"}));
    EXPECT_FALSE(readLocal(QStringLiteral("advanced_exercise_logs"), QStringLiteral("held")).is_null());
    EXPECT_FALSE(readLocal(QStringLiteral("advanced_exercise_logs"), QStringLiteral("given")).is_null());
    EXPECT_FALSE(cloud(QStringLiteral("advanced_exercise_logs/given")).is_null());
    EXPECT_TRUE(cloud(QStringLiteral("advanced_exercise_logs/held")).is_null());
}

TEST_F(ExerciseLogStore, BuildsLogsOfLoggedSetsOnly) {
    const QDateTime t = berlinTime(2024, 4, 3, 9);
    auto s = session(QStringLiteral("s1"), t);
    s->workoutPlanId = QStringLiteral("plan");
    s->createdByAppVersion = QStringLiteral("3.1.0");
    signIn();

    auto nothing = exercise("bench", {{100, 5, std::nullopt, false}});
    nothing->sourceLogId = QStringLiteral("keep");
    EXPECT_EQ(store->createAdvancedExerciseLog(*nothing, *s), nullptr);
    EXPECT_EQ(nothing->sourceLogId, QStringLiteral("keep"));

    auto mixed = exercise("bench", {{100, 5, std::nullopt, false}, {105, 5, t.addSecs(300)}},
                          {{60, 8, t.addSecs(60)}, {70, 8, std::nullopt, false}});
    auto log = store->createAdvancedExerciseLog(*mixed, *s);
    ASSERT_TRUE(log);
    EXPECT_EQ(mixed->sourceLogId, log->id);
    EXPECT_EQ(log->workoutSessionId, QStringLiteral("s1"));
    EXPECT_EQ(log->workoutPlanId, QStringLiteral("plan"));
    EXPECT_EQ(log->userID, QStringLiteral("u1"));
    EXPECT_EQ(log->createdByAppVersion, QStringLiteral("3.1.0"));
    EXPECT_EQ(log->timeStamp->dateTime(), t.addSecs(60));  // the first logged warm-up set
    auto copy = std::dynamic_pointer_cast<WorkoutExercise>(log->workoutItem);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, mixed);
    ASSERT_EQ(copy->warmupSets().size(), 1u);
    ASSERT_EQ(copy->workingSets().size(), 1u);
    EXPECT_EQ(copy->workingSets()[0]->actualReps, 5);

    // A superset is stamped by the last member with a logged set.
    auto superSet = WorkoutSuperSet::create(&catalogue);
    superSet->exercises = {exercise("a", {{10, 1, t.addSecs(10)}}), exercise("b", {{10, 1, t.addSecs(5)}}),
                           exercise("c", {{10, 1, std::nullopt, false}})};
    auto superLog = store->createAdvancedExerciseLog(*superSet, *s);
    ASSERT_TRUE(superLog);
    EXPECT_EQ(superLog->timeStamp->dateTime(), t.addSecs(5));
    auto superCopy = std::dynamic_pointer_cast<WorkoutSuperSet>(superLog->workoutItem);
    ASSERT_TRUE(superCopy);
    EXPECT_TRUE(superCopy->exercises[2]->workingSets().empty());
}

TEST_F(ExerciseLogStore, EditingAPastWorkoutRewritesItsLogs) {
    signIn();
    const QDateTime start = berlinTime(2024, 4, 1, 18);
    auto s = session(QStringLiteral("s1"), start);
    auto heldItem = exercise("bench", {{100, 5, start}});
    auto heldLog = logOf("held", heldItem, start);
    auto emptiedLog = logOf("emptied", exercise("row", {{50, 5, start}}), start);
    store->setWorkoutSessions({s});
    store->setAdvancedExerciseLogs({heldLog, emptiedLog});
    awaitTask(service->saveAdvancedExerciseLogsLocally({heldLog, emptiedLog}));
    awaitTask(service->saveAdvancedExerciseLogsToDatabase({heldLog, emptiedLog}, QStringLiteral("u1")));

    auto edited = exercise("bench", {{110, 5, std::nullopt}, {100, 5, start}});  // a new set, not stamped yet
    edited->sourceLogId = QStringLiteral("held");
    auto emptied = exercise("row", {{50, 5, start, false}});
    emptied->sourceLogId = QStringLiteral("emptied");
    auto unlogged = exercise("curl", {{10, 10, std::nullopt, false}});
    auto fresh = exercise("squat", {{120, 3, std::nullopt}});
    auto workout = workoutOf({edited, emptied, unlogged, fresh});

    store->updateAdvancedExerciseLogsFromWorkout(*workout, *s);
    drain();
    const auto &logs = *store->advancedExerciseLogs();
    ASSERT_EQ(idsOf(logs), (QStringList{"held", "log-1"}));
    // A copy under the held id: later edits of the workout reach the log only at the next save.
    EXPECT_NE(logs[0]->workoutItem, edited);
    EXPECT_EQ(logs[0]->workoutItem->itemID, edited->itemID);
    EXPECT_EQ(logs[0]->workoutItem->workout, nullptr);
    edited->workingSets()[0]->setReps(1);
    EXPECT_EQ(std::dynamic_pointer_cast<WorkoutExercise>(logs[0]->workoutItem)->workingSets()[0]->actualReps, 5);
    EXPECT_EQ(edited->workingSets()[0]->timeStamp->dateTime(), start);
    EXPECT_FALSE(unlogged->sourceLogId);
    EXPECT_EQ(fresh->sourceLogId, QStringLiteral("log-1"));
    EXPECT_FALSE(emptied->sourceLogId);
    EXPECT_EQ(readLocal(QStringLiteral("advanced_exercise_logs"), QStringLiteral("emptied")), Json::object());
    EXPECT_TRUE(cloud(QStringLiteral("advanced_exercise_logs/emptied")).is_null());
    EXPECT_EQ(cloud(QStringLiteral("advanced_exercise_logs/held"))["workout_item"]["working_sets"].size(), 2u);
    EXPECT_EQ(s->workoutName, QStringLiteral("Push"));
    EXPECT_FALSE(readLocal(QStringLiteral("workout_sessions"), QStringLiteral("s1")).is_null());
}

TEST_F(ExerciseLogStore, AnEditedMockWorkoutChangesNoLogUntilItIsSaved) {
    signIn();
    const QDateTime start = berlinTime(2024, 4, 1, 18);
    auto s = session(QStringLiteral("s1"), start);
    s->workoutName = QStringLiteral("Push");
    auto log = logOf("held", exercise("bench", {{100, 5, start}}), start);
    store->setWorkoutSessions({s});
    store->setAdvancedExerciseLogs({log});
    awaitTask(service->saveAdvancedExerciseLogsLocally({log}));
    const auto storedReps = [&] {
        return readLocal(QStringLiteral("advanced_exercise_logs"), QStringLiteral("held"))["workout_item"]
                        ["working_sets"][0]["actual_tracked_reps"];
    };
    const Json before = storedReps();
    ASSERT_EQ(before, 5);

    UnaskedEquipmentProfiles profiles;
    WorkoutPlanGeneratorService::Options options;
    options.clock = &time;
    options.ids = &ids;
    WorkoutPlanGeneratorService generator(*store, catalogue, profiles, user, options);
    auto mock = generator.createMockWorkoutFromSession(*s);
    ASSERT_EQ(mock->workoutItems().size(), 1u);
    auto edited = std::dynamic_pointer_cast<WorkoutExercise>(mock->workoutItems()[0]);
    edited->workingSets()[0]->setReps(12);

    // Not saved: neither the held log nor the stored one changed, also after
    // another log of the store was saved.
    const auto heldReps = [&] {
        return std::dynamic_pointer_cast<WorkoutExercise>(store->advancedExerciseLogs()->front()->workoutItem)
            ->workingSets()[0]
            ->actualReps;
    };
    EXPECT_EQ(heldReps(), 5);
    awaitTask(store->saveAdvancedExerciseLogs({}));
    EXPECT_EQ(storedReps(), before);

    // The past workout's save rewrites that log.
    store->updateAdvancedExerciseLogsFromWorkout(*mock, *s);
    drain();
    EXPECT_EQ(heldReps(), 12);
    ASSERT_TRUE(settle([&] { return storedReps() != before; }));
    EXPECT_EQ(storedReps(), 12);
    EXPECT_EQ(idsOf(*store->advancedExerciseLogs()), QStringList{"held"});
}

TEST_F(ExerciseLogStore, AManualSessionStaysUnsavedUntilItsFirstLoggedSet) {
    auto s = session(QStringLiteral("manual"), berlinTime(2024, 4, 1, 18));
    auto workout = workoutOf({exercise("bench", {{100, 5, std::nullopt, false}})});
    store->updateAdvancedExerciseLogsFromWorkout(*workout, *s);
    drain();
    EXPECT_TRUE(store->advancedExerciseLogs()->empty());
    EXPECT_TRUE(store->workoutSessions()->empty());
    EXPECT_TRUE(readLocal(QStringLiteral("workout_sessions"), QStringLiteral("manual")).is_null());
}

TEST_F(ExerciseLogStore, DeletingASessionRemovesExactlyItsLogs) {
    signIn();
    auto s1 = session(QStringLiteral("s1"), berlinTime(2024, 4, 1, 10));
    auto s2 = session(QStringLiteral("s2"), berlinTime(2024, 4, 2, 10));
    auto mine = benchLog(QStringLiteral("mine"), QStringLiteral("s1"));
    auto other = benchLog(QStringLiteral("other"), QStringLiteral("s2"));
    storeEverywhere(s1, mine);
    storeEverywhere(s2, other);
    store->setWorkoutSessions({s1, s2});
    store->setAdvancedExerciseLogs({mine, other});
    const int before = notifications;

    auto task = store->deleteWorkoutSessionFromDatabase(s1);
    EXPECT_GT(notifications, before);  // memory changes and listeners hear it at once
    EXPECT_EQ(idsOf(*store->workoutSessions()), QStringList{QStringLiteral("s2")});
    EXPECT_EQ(idsOf(*store->advancedExerciseLogs()), QStringList{QStringLiteral("other")});
    EXPECT_TRUE(awaitTask(std::move(task)));
    EXPECT_TRUE(cloud(QStringLiteral("workout_sessions/s1")).is_null());
    EXPECT_TRUE(cloud(QStringLiteral("advanced_exercise_logs/mine")).is_null());
    EXPECT_FALSE(cloud(QStringLiteral("advanced_exercise_logs/other")).is_null());
    EXPECT_TRUE(readLocal(QStringLiteral("workout_sessions"), QStringLiteral("s1")).is_null());
    EXPECT_FALSE(readLocal(QStringLiteral("advanced_exercise_logs"), QStringLiteral("other")).is_null());

    realTime->faults().failAll();
    EXPECT_FALSE(awaitTask(store->deleteWorkoutSessionFromDatabase(s2)));
}

TEST_F(ExerciseLogStore, DeletingOneLogLeavesTheOthersAndAnUnknownIdDeletesNothing) {
    signIn();
    auto a = benchLog(QStringLiteral("a"));
    auto b = benchLog(QStringLiteral("b"));
    storeEverywhere(session(QStringLiteral("s1"), berlinTime(2024, 4, 1, 10)), a);
    awaitTask(service->saveAdvancedExerciseLogsLocally({b}));
    awaitTask(service->saveAdvancedExerciseLogsToDatabase({b}, QStringLiteral("u1")));
    store->setAdvancedExerciseLogs({a, b});

    int before = notifications;
    EXPECT_TRUE(awaitTask(store->deleteAdvancedExerciseLogFromDatabase(QStringLiteral("unknown"))));
    EXPECT_EQ(notifications, before + 1);
    EXPECT_EQ(store->advancedExerciseLogs()->size(), 2u);

    EXPECT_TRUE(awaitTask(store->deleteAdvancedExerciseLogFromDatabase(QStringLiteral("a"))));
    EXPECT_EQ(idsOf(*store->advancedExerciseLogs()), QStringList{QStringLiteral("b")});
    EXPECT_TRUE(cloud(QStringLiteral("advanced_exercise_logs/a")).is_null());
    EXPECT_FALSE(cloud(QStringLiteral("advanced_exercise_logs/b")).is_null());
    EXPECT_FALSE(readLocal(QStringLiteral("advanced_exercise_logs"), QStringLiteral("b")).is_null());

    local->faults().failAll();
    EXPECT_FALSE(awaitTask(store->deleteAdvancedExerciseLogsFromDatabase({b})));
}

TEST_F(ExerciseLogStore, SessionsBetweenIncludeBothEnds) {
    const QDateTime start = berlinTime(2024, 4, 1, 0);
    const QDateTime end = berlinTime(2024, 4, 7, 23, 59);
    store->setWorkoutSessions({session("before", start.addSecs(-1)), session("atStart", start),
                               session("atEnd", end), session("after", end.addSecs(1))});
    EXPECT_EQ(idsOf(store->returnWorkoutSessionsBetween(end, start)), (QStringList{"atStart", "atEnd"}));
}

// --- Local writes ---

TEST_F(ExerciseLogStore, AFailedLocalWriteThrowsSendsNothingAndIsWrittenByTheNextSave) {
    signIn();
    local->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("set")) return Fault::failure();
        return std::nullopt;
    });
    EXPECT_THROW(awaitTask(store->saveWorkoutSession(session(QStringLiteral("s1"), berlinTime(2024, 4, 1, 10)))),
                 StorageError);
    EXPECT_THROW(awaitTask(store->saveAdvancedExerciseLogs({benchLog(QStringLiteral("l1"))})), StorageError);
    EXPECT_THROW(awaitTask(store->storeWorkoutSessionAndLogs(session(QStringLiteral("s2"), berlinTime(2024, 4, 2, 10)),
                                                             {benchLog(QStringLiteral("l2"), QStringLiteral("s2"))})),
                 StorageError);
    local->faults().clear();
    EXPECT_TRUE(localCollection(QStringLiteral("workout_sessions")).is_null());
    EXPECT_TRUE(localCollection(QStringLiteral("advanced_exercise_logs")).is_null());
    EXPECT_TRUE(cloud(QStringLiteral("workout_sessions/s1")).is_null());
    EXPECT_TRUE(cloud(QStringLiteral("advanced_exercise_logs/l1")).is_null());
    // Held all the same, and written by the next save that works.
    EXPECT_EQ(idsOf(*store->workoutSessions()), (QStringList{"s1", "s2"}));
    awaitTask(store->saveWorkoutSession(session(QStringLiteral("s3"), berlinTime(2024, 4, 3, 10))));
    EXPECT_EQ(localCollection(QStringLiteral("workout_sessions")).size(), 3u);
    EXPECT_EQ(localCollection(QStringLiteral("advanced_exercise_logs")).size(), 2u);
}

// The places by id a save looks records up in are kept between saves: they
// must follow loads, appends and a reader that reordered the held list.
TEST_F(ExerciseLogStore, SavesFindTheirRecordAfterLoadsAppendsAndAReorderedList) {
    store->setWorkoutSessions({session("a", berlinTime(2024, 4, 1, 10)), session("b", berlinTime(2024, 4, 1, 11))});
    awaitTask(store->saveWorkoutSession(session("c", berlinTime(2024, 4, 2, 10))));
    auto c = session("c", berlinTime(2024, 4, 2, 10));
    awaitTask(store->saveWorkoutSession(c));
    EXPECT_EQ(idsOf(*store->workoutSessions()), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(store->workoutSessions()->back(), c);
    // A load appends d after the saves.
    store->setWorkoutSessions({session("d", berlinTime(2024, 4, 3, 10))});
    auto b = session("b", berlinTime(2024, 4, 1, 11));
    awaitTask(store->saveWorkoutSession(b));
    EXPECT_EQ(idsOf(*store->workoutSessions()), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ((*store->workoutSessions())[1], b);
    // A reader turns the held list round.
    std::reverse(store->workoutSessions()->begin(), store->workoutSessions()->end());
    auto a = session("a", berlinTime(2024, 4, 1, 10));
    awaitTask(store->saveWorkoutSession(a));
    awaitTask(store->saveWorkoutSession(session("e", berlinTime(2024, 4, 4, 10))));
    EXPECT_EQ(idsOf(*store->workoutSessions()), (QStringList{"d", "c", "b", "a", "e"}));
    EXPECT_EQ((*store->workoutSessions())[3], a);
}

TEST_F(ExerciseLogStore, AFinishedWorkoutsLogsTakeTheSameIdsOnEverySave) {
    const QDateTime t = berlinTime(2024, 4, 3, 9);
    auto s1 = session(QStringLiteral("s1"), t);
    auto workout = workoutOf({exercise("bench", {{100, 5, t}}), exercise("row", {{50, 5, std::nullopt, false}}),
                              exercise("squat", {{80, 5, t}})});
    const auto first = store->createFinishedWorkoutLogs(*workout, *s1);
    // The workout as it comes back from the snapshot: its items get new
    // identities, its logs the same ids.
    const auto again = store->createFinishedWorkoutLogs(*workout->copyObject(), *s1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(idsOf(first), idsOf(again));
    EXPECT_NE(first[0]->id, first[1]->id);
    EXPECT_EQ(workout->workoutItems()[0]->sourceLogId, first[0]->id);
    EXPECT_FALSE(workout->workoutItems()[1]->sourceLogId);
    EXPECT_NE(idsOf(store->createFinishedWorkoutLogs(*workout, *session(QStringLiteral("s2"), t))), idsOf(first));

    awaitTask(store->storeWorkoutSessionAndLogs(s1, first));
    awaitTask(store->storeWorkoutSessionAndLogs(s1, again));
    EXPECT_EQ(idsOf(*store->advancedExerciseLogs()), idsOf(first));
    EXPECT_EQ(localCollection(QStringLiteral("advanced_exercise_logs")).size(), 2u);
}

// The cloud's copy of a session is taken in and its write queued while the
// local history is still being read; the local copy, edited later, replaces
// it in memory and must then replace it on disk too.
TEST_F(ExerciseLogStore, ALocalCopyTakenInOverAWrittenCloudCopyIsWrittenBack) {
    signIn();
    const QDateTime t = berlinTime(2024, 3, 1, 10);
    auto local = session(QStringLiteral("s1"), t);
    local->workoutName = QStringLiteral("Edited here");
    local->lastDateUpdated = StoredDateTime(t.addDays(20));
    awaitTask(service->saveWorkoutSessionsLocally({local}));
    // The local history is read, and held back before it reaches the store.
    this->local->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QStringLiteral("deliver") && op.path == QStringLiteral("workout_sessions")) return Fault::stall();
        return std::nullopt;
    });
    announceLocal();
    ASSERT_TRUE(settle([&] { return this->local->faults().stalledCount() == 1; }));
    // Meanwhile the cloud's older copy is taken in and written.
    auto fromCloud = session(QStringLiteral("s1"), t);
    fromCloud->workoutName = QStringLiteral("Older cloud copy");
    fromCloud->lastDateUpdated = StoredDateTime(t.addDays(10));
    store->setWorkoutSessions({fromCloud});
    awaitTask(store->saveWorkoutSession(session(QStringLiteral("other"), t)));
    this->local->faults().clear();
    this->local->faults().releaseStalled();
    ASSERT_TRUE(settle([&] { return store->workoutSessionsLoadedLocally(); }));

    const auto held = std::find_if(store->workoutSessions()->begin(), store->workoutSessions()->end(),
                                   [](const auto &s) { return s->sessionId == QStringLiteral("s1"); });
    ASSERT_NE(held, store->workoutSessions()->end());
    EXPECT_EQ((*held)->workoutName, QStringLiteral("Edited here"));
    const auto storedName = [&] {
        const Json all = localCollection(QStringLiteral("workout_sessions"));
        return all.is_object() && all.contains("/workout_sessions/s1")
                   ? all.at("/workout_sessions/s1").value("workout_name", std::string())
                    : std::string();
    };
    // Written back without waiting for another save.
    EXPECT_TRUE(settle([&] { return storedName() == "Edited here"; })) << storedName();
}

// Saves write only what is new or changed; what they leave in the store is
// byte for byte what writing every held record leaves.
TEST_F(ExerciseLogStore, SavesLeaveTheStoreAsWritingEveryHeldRecordWould) {
    signIn();
    const QDateTime t = berlinTime(2024, 3, 1, 10);
    // Stored by this version and by an older one (whose logs the load
    // restamps), one session also in the cloud with a later edit, one only
    // in the cloud, one only in memory.
    std::vector<WorkoutSessionItemPtr> sessions;
    std::vector<AdvancedExerciseLogItemPtr> logs;
    for (int i = 0; i < 6; ++i) {
        auto s = session(QStringLiteral("s%1").arg(i), t.addDays(i));
        s->workoutName = QStringLiteral("Day %1").arg(i);
        auto l = benchLog(QStringLiteral("l%1").arg(i), *s->sessionId);
        l->createdByAppVersion = i % 2 ? QStringLiteral("2.9.0") : QStringLiteral("3.2.0");
        sessions.push_back(s);
        logs.push_back(l);
    }
    awaitTask(service->saveWorkoutSessionsLocally(sessions));
    awaitTask(service->saveAdvancedExerciseLogsLocally(logs));
    // Stored as a read gives them back: a log's stored text does not survive
    // a read whole ("baseline_reps" is written from the set's repetitions,
    // which a read leaves at 0), and writing every held record would rewrite
    // each one so; unchanged records are not rewritten.
    awaitTask(service->saveAdvancedExerciseLogsLocally(awaitTask(service->loadAdvancedExerciseLogsLocally(&catalogue))));
    auto edited = session(QStringLiteral("s1"), t.addDays(1));
    edited->workoutName = QStringLiteral("Edited in the cloud");
    edited->lastDateUpdated = StoredDateTime(t.addDays(10));
    awaitTask(service->saveWorkoutSessionToDatabase(QStringLiteral("u1"), edited));
    awaitTask(service->saveWorkoutSessionToDatabase(QStringLiteral("u1"), session(QStringLiteral("cloud"), t)));
    store->setWorkoutSessions({session(QStringLiteral("memory"), t)});
    announceLocal();
    announceServer();
    ASSERT_TRUE(settle([&] {
        return store->workoutSessionsLoadedLocally() && store->advancedExerciseLogsLoadedLocally() &&
               store->workoutSessionsLoadedFromDatabase() && store->advancedExerciseLogsLoadedFromDatabase();
    }));
    drain();

    // A finish, and an edit of a held session.
    auto finished = session(QStringLiteral("new"), t.addDays(20));
    awaitTask(store->storeWorkoutSessionAndLogs(finished, {benchLog(QStringLiteral("new-log"), QStringLiteral("new"))}));
    store->workoutSessions()->front()->workoutName = QStringLiteral("Renamed");
    awaitTask(store->saveWorkoutSession(store->workoutSessions()->front()));

    const auto rows = [&] {
        std::vector<std::string> texts;
        for (const QVariantList &row : localBackend->connection().select(QStringLiteral(
                 "SELECT collection, id, data FROM documents WHERE collection IN ('workout_sessions', "
                 "'advanced_exercise_logs') ORDER BY collection, id"))) {
            texts.push_back((row[0].toString() + QLatin1Char('/') + row[1].toString() + QLatin1Char(' ') +
                             row[2].toString())
                                .toStdString());
        }
        return texts;
    };
    const auto written = rows();
    EXPECT_EQ(written.size(), 9u + 7u);  // s0-s5, cloud, memory, new; l0-l5, new-log
    awaitTask(service->saveWorkoutSessionsLocally(*store->workoutSessions()));
    awaitTask(service->saveAdvancedExerciseLogsLocally(*store->advancedExerciseLogs()));
    EXPECT_EQ(written, rows());
}

}  // namespace
}  // namespace korvella::test::exercise_log_store_test
