// The running-session snapshot and its recovery: the freshness rules, the
// rebuilt session (record, workout in its plan, clock from the saved start),
// the failure paths, once per run, the serialised writes, and a session that
// survives its process being killed.

#include "core/constants.h"
#include "core/display_helpers.h"
#include "features/workout/cubit/workout_session/session_fixture.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <signal.h>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>

namespace korvella::test::workout_session_recovery_test {
namespace {

using namespace std::chrono_literals;

const QString kSnapshotCollection = QStringLiteral("partial_workout_sessions");
// Where snapshots were kept before each was stored under its session id.
const QString kLegacySnapshotId = QStringLiteral("current");

QString sessionIdOf(const Json &snapshot) {
    return QString::fromStdString(snapshot["workout_session_item"].value("identifier", std::string()));
}

class WorkoutSessionRecovery : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        signIn();
        user.user->activeWorkoutPlanId = QStringLiteral("p1");
    }

    // Plan p1 holding `workout` on Wednesday (3), stored locally.
    std::shared_ptr<WorkoutPlan> storePlan(const WorkoutPtr &workout, const WorkoutPtr &temporary = nullptr) {
        auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{3, {workout}}});
        plan->temporaryWorkout = temporary;
        awaitTask(service->saveWorkoutPlansLocally({plan}));
        return plan;
    }

    // A session of `workout` started `agoSeconds` ago, one set logged, saved;
    // the snapshot as stored.
    Json runAndSave(const WorkoutPtr &workout, int agoSeconds = 600) {
        cubit->startWorkoutSession(workout, nullptr);
        time.advance(std::chrono::seconds(agoSeconds));
        workout->returnSequentialSets().front()->setLogged = true;
        cubit->saveAndUpdate();
        settleSnapshot();
        return snapshot();
    }

    // The app starting anew over the same data dir: gateway, stores and the
    // holder made again; the plans load when the user service announces.
    void restart() {
        cubit.reset();
        plans.reset();
        store.reset();
        service.reset();
        awaitTask(wakeLock.disable());
        wakeLock.clear();
        reopenLocal();
        makeService();
        makeStore();
        makePlans();
        user.localLoaded = false;
        makeCubit();
    }
    void loadPlans() {
        announceLocal();
        ASSERT_TRUE(settle([&] { return plans->workoutPlansLoadedLocally(); }));
        settleSnapshot();
    }

    static QString stored(const QDateTime &t) { return Constants::formatDatabaseDate(t); }
};

// --- Freshness ---

struct StartValue {
    enum Kind { absent, offset, text, number } kind = absent;
    qint64 seconds = 0;  // from now, for offset
    const char *raw = nullptr;
};
struct FreshnessCase {
    const char *name;
    std::optional<qint64> savedOffset;  // seconds from now; none: no "time_saved"
    StartValue clockStart;
    StartValue sessionStart;
    bool recover;
};
void PrintTo(const FreshnessCase &c, std::ostream *os) { *os << c.name; }
constexpr qint64 kHour = 3600;
const FreshnessCase kFreshnessCases[] = {
    {"SavedAlmostADayAgoStartedTenHoursAgo", -(24 * kHour - 60), {StartValue::offset, -10 * kHour},
     {StartValue::offset, -10 * kHour}, true},
    {"SavedSixMinutesAhead", 6 * 60, {StartValue::offset, -kHour}, {StartValue::offset, -kHour}, false},
    {"SavedADayAndASecondAgo", -(24 * kHour + 1), {StartValue::offset, -kHour}, {StartValue::offset, -kHour}, false},
    {"OnlyTheSessionStart", 0, {}, {StartValue::offset, -kHour}, true},
    {"OnlyTheClockStart", 0, {StartValue::offset, -kHour}, {}, true},
    {"BlankClockStart", 0, {StartValue::text, 0, "   "}, {StartValue::offset, -kHour}, false},
    {"ClockStartNotAStoredDate", 0, {StartValue::text, 0, "yesterday"}, {StartValue::offset, -kHour}, false},
    {"ClockStartNotAText", 0, {StartValue::number, 0}, {StartValue::offset, -kHour}, false},
    {"BadSessionStart", 0, {StartValue::offset, -kHour}, {StartValue::text, 0, "2024-13-45 99:00:00 "}, false},
    {"NeitherStartWithAFreshSave", 0, {}, {}, false},
    {"NoSaveTimeAndAFreshStart", std::nullopt, {}, {StartValue::offset, -kHour}, true},
    {"StartedExactlyADayAgo", 0, {StartValue::offset, -24 * kHour}, {}, true},
    {"StartedADayAndASecondAgo", 0, {StartValue::offset, -24 * kHour - 1}, {}, false},
    {"StartsFourMinutesAhead", 0, {StartValue::offset, 4 * 60}, {}, true},
    {"StartsSixMinutesAhead", 0, {StartValue::offset, 6 * 60}, {}, false},
};
class SnapshotFreshness : public WorkoutSessionRecovery, public ::testing::WithParamInterface<FreshnessCase> {};

TEST_P(SnapshotFreshness, DecidesFromTheSaveTimeAndTheStartTimes) {
    const auto &c = GetParam();
    const QDateTime now = time.now();
    const auto value = [&](const StartValue &v) -> std::optional<Json> {
        switch (v.kind) {
        case StartValue::absent: return std::nullopt;
        case StartValue::offset: return Json(stored(now.addSecs(v.seconds)).toStdString());
        case StartValue::text: return Json(v.raw);
        case StartValue::number: return Json(12345);
        }
        return std::nullopt;
    };
    Json map = {{"timer_service", {{"total_duration", 0}}}, {"workout_session_item", {{"identifier", "s"}}},
                {"current_workout", Json::object()}};
    if (c.savedOffset) map["time_saved"] = now.addSecs(*c.savedOffset).toMSecsSinceEpoch();
    if (auto v = value(c.clockStart)) map["timer_service"]["start_time"] = *v;
    if (auto v = value(c.sessionStart)) map["workout_session_item"]["start_time"] = *v;
    EXPECT_EQ(cubit->shouldRecoverPartialWorkoutSession(map), c.recover) << map.dump();
}
INSTANTIATE_TEST_SUITE_P(Table, SnapshotFreshness, ::testing::ValuesIn(kFreshnessCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Recovery ---

TEST_F(WorkoutSessionRecovery, BringsBackTheSessionWithItsLoggedSetItsPlanSlotAndItsClock) {
    auto workout = twoExerciseWorkout();
    storePlan(workout);
    const QDateTime started = time.now();
    const Json saved = runAndSave(workout, 600);
    ASSERT_TRUE(saved.contains("current_workout"));

    time.advance(90s);
    restart();
    EXPECT_FALSE(cubit->isActive());
    loadPlans();
    ASSERT_TRUE(cubit->isActive());
    const auto &a = active();
    EXPECT_EQ(a.workoutSessionItem->sessionId, QStringLiteral("session-1"));
    EXPECT_EQ(a.workoutSessionItem->startTime, started);
    EXPECT_TRUE(a.hasLoggedAnySet);
    EXPECT_TRUE(a.workout->returnSequentialSets().front()->setLogged);
    EXPECT_FALSE(a.workout->returnSequentialSets().back()->setLogged);
    EXPECT_EQ(a.restTimerState, TimerState::inactive);
    EXPECT_FALSE(a.liveActivityId);
    EXPECT_EQ(a.workoutDurationString, QStringLiteral("00:00:00"));
    // The rebuilt workout is the plan's workout now.
    ASSERT_TRUE(plans->workoutPlan());
    ASSERT_FALSE(plans->workoutPlan()->returnWorkoutList(3).empty());
    EXPECT_EQ(plans->workoutPlan()->returnWorkoutList(3).front(), a.workout);
    EXPECT_EQ(analytics.count(KVAnalyticsEvent::resume_workout_from_partial), 1);
    EXPECT_EQ(navigator.pushes, 1);
    EXPECT_TRUE(wakeLock.isEnabled());
    EXPECT_TRUE(logged(QStringLiteral("Workout session successfully recovered from partial state")));

    // The clock counts from the saved start, the time away included.
    time.advance(1s);
    const int elapsed = int(started.secsTo(time.now()));
    EXPECT_EQ(cubit->workoutDurationString(), secondsToHoursMinutesSecondsString(elapsed + 1));
    EXPECT_EQ(elapsed, 600 + 90 + 1);
}

// A snapshot is brought back only for the account that made it (or, made
// before anyone signed in, for whoever signs in): one of another account is
// deleted with a warning, also when nobody is signed in now.
TEST_F(WorkoutSessionRecovery, ASnapshotOfAnotherAccountIsDeletedNotBroughtBack) {
    struct Case {
        const char *name;
        std::optional<QString> owner;  // signed in while the workout ran
        std::optional<QString> next;   // signed in at the next launch
        bool recovered;
    };
    const Case cases[] = {
        {"AnotherAccount", QStringLiteral("ada"), QStringLiteral("bob"), false},
        {"NobodyAfterAnAccount", QStringLiteral("ada"), std::nullopt, false},
        {"AnAccountAfterNobody", std::nullopt, QStringLiteral("bob"), true},
        {"TheSameAccount", QStringLiteral("ada"), QStringLiteral("ada"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        user.userId = c.owner;
        auto workout = twoExerciseWorkout();
        storePlan(workout);
        ASSERT_TRUE(runAndSave(workout).contains("current_workout"));
        cubit.reset();
        restart();
        user.userId = c.next;
        loadPlans();
        EXPECT_EQ(cubit->isActive(), c.recovered);
        EXPECT_EQ(hasSnapshot(), c.recovered);
        if (!c.recovered) {
            EXPECT_TRUE(logged(QStringLiteral("Partial workout session belongs to another account, deleting it")));
            EXPECT_EQ(navigator.pushes, 0);
        }
        if (cubit->isActive()) {
            EXPECT_EQ(active().workoutSessionItem->userID, c.owner);
            awaitTask(cubit->finishWorkoutSession(false));
            settleSnapshot();
        }
        navigator.pushes = 0;
    }
}

TEST_F(WorkoutSessionRecovery, IsTriedOncePerRunAndAsksForTheTrainHubOnce) {
    auto workout = twoExerciseWorkout();
    storePlan(workout);
    runAndSave(workout);
    restart();
    loadPlans();
    ASSERT_TRUE(cubit->isActive());
    EXPECT_EQ(navigator.pushes, 1);
    EXPECT_TRUE(cubit->hasTriedPartialSessionRecovery());

    // A second run of the plan listener tries nothing more.
    const int loads = int(logLines.count(QStringLiteral("Loading workout session from partial recovery file")));
    plans->notifyListeners();
    settleSnapshot();
    EXPECT_EQ(logLines.count(QStringLiteral("Loading workout session from partial recovery file")), loads);
    EXPECT_EQ(navigator.pushes, 1);
    EXPECT_EQ(analytics.count(KVAnalyticsEvent::resume_workout_from_partial), 1);
}

TEST_F(WorkoutSessionRecovery, WithoutASnapshotNothingIsRecoveredAndALaterSnapshotWaitsForTheNextRun) {
    restart();
    loadPlans();
    EXPECT_FALSE(cubit->isActive());
    EXPECT_TRUE(logged(QStringLiteral("No partial workout session found")));
    writeLocal(kSnapshotCollection, kLegacySnapshotId, Json{{"x", 1}});
    plans->notifyListeners();
    settleSnapshot();
    EXPECT_EQ(logLines.count(QStringLiteral("No partial workout session found")), 1);
    EXPECT_FALSE(cubit->isActive());
}

TEST_F(WorkoutSessionRecovery, AStaleSnapshotIsDeletedWithAWarning) {
    auto workout = twoExerciseWorkout();
    storePlan(workout);
    Json saved = runAndSave(workout);
    // Started more than a day ago (saved just now).
    const QString old = stored(time.now().addSecs(-25 * kHour));
    saved["timer_service"]["start_time"] = old.toStdString();
    saved["workout_session_item"]["start_time"] = old.toStdString();
    writeLocal(kSnapshotCollection, sessionIdOf(saved), saved);
    restart();
    std::vector<LogEntry> entries;
    KorvellaLogger::setSink([&](const LogEntry &e) { entries.push_back(e); });
    loadPlans();
    KorvellaLogger::setSink(nullptr);
    EXPECT_FALSE(cubit->isActive());
    EXPECT_FALSE(hasSnapshot());
    const auto warning = std::find_if(entries.begin(), entries.end(), [](const LogEntry &e) {
        return e.message == QStringLiteral("Partial workout session is stale, clearing it");
    });
    ASSERT_NE(warning, entries.end());
    EXPECT_EQ(warning->level, EKorvellaLoggerLevels::warning);
    // The console lines are debug-level lines of the session's category.
    const auto line = std::find_if(entries.begin(), entries.end(), [](const LogEntry &e) {
        return e.message == QStringLiteral("Partial workout session file deleted successfully");
    });
    ASSERT_NE(line, entries.end());
    EXPECT_EQ(line->level, EKorvellaLoggerLevels::verbose);
    EXPECT_EQ(line->category, QStringLiteral("korvella.workout_session"));
    EXPECT_EQ(analytics.count(KVAnalyticsEvent::resume_workout_from_partial), 0);
}

struct BrokenCase {
    const char *name;
    std::function<void(Json &)> breakIt;
};
void PrintTo(const BrokenCase &c, std::ostream *os) { *os << c.name; }
class BrokenSnapshot : public WorkoutSessionRecovery, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenSnapshot, IsDeletedWithoutAnEventOrAPushAndLeavesTheClockStopped) {
    auto workout = twoExerciseWorkout();
    storePlan(workout);
    Json saved = runAndSave(workout);
    const QString sessionId = sessionIdOf(saved);
    GetParam().breakIt(saved);
    writeLocal(kSnapshotCollection, sessionId, saved);
    restart();
    loadPlans();
    EXPECT_FALSE(cubit->isActive());
    EXPECT_FALSE(hasSnapshot());
    EXPECT_EQ(analytics.count(KVAnalyticsEvent::resume_workout_from_partial), 0);
    EXPECT_EQ(navigator.pushes, 0);
    EXPECT_FALSE(workoutClock->isTicking());
    EXPECT_FALSE(wakeLock.isEnabled());
    // The plan keeps its own workout.
    ASSERT_TRUE(plans->workoutPlan());
    EXPECT_FALSE(plans->workoutPlan()->returnWorkoutList(3).front()->hasLoggedAnySet());
}
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenSnapshot,
    ::testing::Values(
        BrokenCase{"WorkoutItemsNotAList", [](Json &s) { s["current_workout"]["workout_items"] = "broken"; }},
        BrokenCase{"RecordWithoutIdentifier", [](Json &s) { s["workout_session_item"].erase("identifier"); }},
        BrokenCase{"TimerEventsNotAList", [](Json &s) { s["timer_service"]["timer_events"] = 7; }},
        BrokenCase{"WorkoutNotAMap", [](Json &s) { s["current_workout"] = "broken"; }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WorkoutSessionRecovery, ReplacesTheTemporaryWorkoutOnlyWhenItIsTheSameWorkout) {
    for (const bool sameId : {true, false}) {
        SCOPED_TRACE(sameId ? "same id" : "other id");
        auto scheduled = twoExerciseWorkout(QStringLiteral("w1"));
        auto temporary = twoExerciseWorkout(QStringLiteral("tmp"));
        storePlan(scheduled, temporary);
        runAndSave(sameId ? temporary : scheduled);
        restart();
        loadPlans();
        ASSERT_TRUE(cubit->isActive());
        const auto plan = plans->workoutPlan();
        ASSERT_TRUE(plan && plan->temporaryWorkout);
        if (sameId) {
            EXPECT_EQ(plan->temporaryWorkout, active().workout);
            EXPECT_NE(plan->returnWorkoutList(3).front(), active().workout);
        } else {
            EXPECT_EQ(plan->temporaryWorkout->workoutId, QStringLiteral("tmp"));
            EXPECT_NE(plan->temporaryWorkout, active().workout);
            EXPECT_EQ(plan->returnWorkoutList(3).front(), active().workout);
        }
        // Cancelled: the next round starts a session of its own.
        awaitTask(cubit->finishWorkoutSession(false));
        time.advance(1h);
    }
}

// --- Starts before the launch's recovery ---

// A finish whose local save failed keeps the workout's snapshot; at the next
// launch a start comes before the plans (and so the recovery) have loaded,
// of the same workout or of another. The new session writes its own
// snapshot beside the kept one, the recovery that meets it running is owed,
// and the next start brings the kept workout back with both its sets before
// anything else starts.
struct StartBeforeRecoveryCase {
    const char *name;
    bool sameWorkout;
};
void PrintTo(const StartBeforeRecoveryCase &c, std::ostream *os) { *os << c.name; }
class StartBeforeTheFirstRecovery : public WorkoutSessionRecovery,
                                    public ::testing::WithParamInterface<StartBeforeRecoveryCase> {
protected:
    int loggedSetsOf(const Json &snapshot) {
        if (!snapshot.is_object() || !snapshot.contains("current_workout")) return -1;
        return Workout::create(&catalogue, &user, snapshot["current_workout"])->returnNumberOfLoggedTotalSets();
    }
    void logSets(const WorkoutPtr &workout, int count) {
        const auto sets = workout->returnSequentialSets();
        for (int i = 0; i < count; ++i) sets[std::size_t(i)]->setLogged = true;
        cubit->saveAndUpdate();
        settleSnapshot();
    }
};

TEST_P(StartBeforeTheFirstRecovery, LeavesTheUnstoredWorkoutRecoverable) {
    const QString first = QStringLiteral("session-1");
    storePlan(twoExerciseWorkout(QStringLiteral("w1")));
    auto monday = twoExerciseWorkout(QStringLiteral("w1"));
    ASSERT_TRUE(cubit->startWorkoutSession(monday, nullptr));
    time.advance(10min);
    logSets(monday, 2);
    local->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("set") && (op.path.startsWith(QLatin1String("workout_sessions/")) ||
                                                op.path.startsWith(QLatin1String("advanced_exercise_logs/"))))
            return Fault::failure();
        return std::nullopt;
    });
    EXPECT_ANY_THROW(awaitTask(cubit->finishWorkoutSession(true)));
    settleSnapshot();
    local->faults().clear();
    ASSERT_EQ(loggedSetsOf(storedSnapshots()[first]), 2);

    // The next launch: a start before the plans have loaded.
    time.advance(5min);
    restart();
    auto next = twoExerciseWorkout(GetParam().sameWorkout ? QStringLiteral("w1") : QStringLiteral("w2"));
    ASSERT_TRUE(cubit->startWorkoutSession(next, nullptr));
    const QString second = active().workoutSessionItem->sessionId.value_or(QString());
    ASSERT_NE(second, first);
    time.advance(1min);
    logSets(next, 1);
    EXPECT_EQ(loggedSetsOf(storedSnapshots()[first]), 2);
    EXPECT_EQ(loggedSetsOf(storedSnapshots()[second]), 1);

    // The recovery meets the running session and leaves both snapshots.
    loadPlans();
    EXPECT_EQ(active().workoutSessionItem->sessionId, second);
    EXPECT_EQ(navigator.pushes, 0);
    ASSERT_TRUE(awaitTask(cubit->finishWorkoutSession(true)).has_value());
    settleSnapshot();
    EXPECT_EQ(storedSnapshots().count(second), 0u);
    ASSERT_EQ(loggedSetsOf(storedSnapshots()[first]), 2);

    // The next start brings the kept workout back instead of starting.
    EXPECT_FALSE(cubit->startWorkoutSession(twoExerciseWorkout(QStringLiteral("w3")), nullptr));
    ASSERT_TRUE(settle([&] { return cubit->isActive() && !cubit->isRecoveringSession(); }));
    settleSnapshot();
    EXPECT_EQ(active().workoutSessionItem->sessionId, first);
    EXPECT_EQ(active().workout->returnNumberOfLoggedTotalSets(), 2);
    EXPECT_EQ(navigator.pushes, 1);
    ASSERT_TRUE(awaitTask(cubit->finishWorkoutSession(true)).has_value());
    settleSnapshot();
    EXPECT_TRUE(storedSnapshots().empty());
    const Json sessions = localCollection(QStringLiteral("workout_sessions"));
    EXPECT_TRUE(sessions.is_object() && sessions.size() == 2u) << sessions.dump();

    // Nothing is owed or kept now: a start goes through at once.
    EXPECT_TRUE(cubit->startWorkoutSession(twoExerciseWorkout(QStringLiteral("w3")), nullptr));
}
INSTANTIATE_TEST_SUITE_P(Workouts, StartBeforeTheFirstRecovery,
                         ::testing::Values(StartBeforeRecoveryCase{"SameWorkout", true},
                                           StartBeforeRecoveryCase{"AnotherWorkout", false}),
                         [](const auto &info) { return std::string(info.param.name); });

// With no earlier snapshot, the owed recovery finds nothing and the start it
// held back follows.
TEST_F(WorkoutSessionRecovery, AnOwedRecoveryThatFindsNothingLetsTheStartFollow) {
    ASSERT_TRUE(cubit->startWorkoutSession(twoExerciseWorkout(QStringLiteral("w1")), nullptr));
    settleSnapshot();
    loadPlans();
    awaitTask(cubit->finishWorkoutSession(false));
    settleSnapshot();
    EXPECT_FALSE(cubit->startWorkoutSession(twoExerciseWorkout(QStringLiteral("w2")), nullptr));
    ASSERT_TRUE(settle([&] { return cubit->isActive(); }));
    EXPECT_EQ(active().workout->workoutId, QStringLiteral("w2"));
    EXPECT_EQ(navigator.pushes, 0);
    settleSnapshot();
    EXPECT_EQ(storedSnapshots().size(), 1u);
}

// A snapshot stored under the single key of earlier versions comes back and
// is gone with its session's end.
TEST_F(WorkoutSessionRecovery, ASnapshotUnderTheEarlierKeyIsBroughtBackAndDeletedAtTheEnd) {
    auto workout = twoExerciseWorkout();
    storePlan(workout);
    const Json saved = runAndSave(workout);
    awaitTask(cubit->finishWorkoutSession(false));
    settleSnapshot();
    writeLocal(kSnapshotCollection, kLegacySnapshotId, saved);
    restart();
    loadPlans();
    ASSERT_TRUE(cubit->isActive());
    EXPECT_EQ(active().workout->returnNumberOfLoggedTotalSets(), 1);
    cubit->saveAndUpdate();
    settleSnapshot();
    EXPECT_EQ(storedSnapshots().size(), 1u);
    awaitTask(cubit->finishWorkoutSession(false));
    settleSnapshot();
    EXPECT_EQ(localCollection(kSnapshotCollection), Json());
}

// --- The serialised snapshot ---

TEST_F(WorkoutSessionRecovery, ASaveInFlightAtTheFinishLeavesNoSnapshotAndLaterSavesWriteNothing) {
    auto workout = twoExerciseWorkout();
    local->faults().stallAll();
    cubit->startWorkoutSession(workout, nullptr);  // its save hangs in the store
    drain();
    workout->returnSequentialSets().front()->setLogged = true;
    cubit->saveAndUpdate();  // waits behind the first, then is replaced
    time.advance(1s);
    cubit->saveAndUpdate();
    bool deleted = false;
    runDetached([&]() -> QCoro::Task<void> {
        co_await cubit->deletePartialWorkoutSessionFile();
        deleted = true;
    });
    cubit->saveAndUpdate();  // after the finish's delete: not written
    local->faults().clear();
    local->faults().releaseStalled();
    ASSERT_TRUE(settle([&] { return deleted; }));
    settleSnapshot();
    EXPECT_FALSE(hasSnapshot());
    EXPECT_TRUE(logged(QStringLiteral("Partial workout session save replaced by a newer one")));
    EXPECT_TRUE(logged(QStringLiteral("Partial workout session not saved - the session has ended")));
    EXPECT_EQ(logLines.count(QStringLiteral("Partial workout session saved successfully")), 1);
}

TEST_F(WorkoutSessionRecovery, ANewerSaveReplacesAWaitingOneAndWritesLandInCallOrder) {
    auto workout = twoExerciseWorkout();
    cubit->startWorkoutSession(workout, nullptr);
    settleSnapshot();  // the start's own write lands first
    local->faults().stallAll();
    cubit->saveAndUpdate();  // hangs
    drain();
    for (int i = 0; i < 5; ++i) {
        time.advance(1s);
        workout->returnSequentialSets()[std::size_t(i % 4)]->setLogged = true;
        cubit->saveAndUpdate();
    }
    local->faults().clear();
    local->faults().releaseStalled();
    settleSnapshot();
    ASSERT_TRUE(settle([&] { return snapshot()["time_saved"] == time.now().toMSecsSinceEpoch(); }));
    const auto rebuilt = Workout::create(&catalogue, &user, snapshot()["current_workout"]);
    int loggedSets = 0;
    for (const auto &set : rebuilt->returnSequentialSets()) loggedSets += set->setLogged ? 1 : 0;
    EXPECT_EQ(loggedSets, 4);
    EXPECT_EQ(logLines.count(QStringLiteral("Partial workout session save replaced by a newer one")), 4);
}

// --- Kill and recover ---

const char *kChildFlag = "KORVELLA_SESSION_KILL_CHILD";

class SessionKill : public WorkoutSessionRecovery {
protected:
    void SetUp() override {
        WorkoutSessionRecovery::SetUp();
        childStart = time.now();  // every child runs from the same virtual start
    }

    // Starts this test program as a child running `childTest` (one of the
    // disabled ones below) with `flag` set.
    void startChild(QProcess &child, const char *flag, const char *childTest) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(flag), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=") + QString::fromLatin1(childTest)});
        ASSERT_TRUE(child.waitForStarted(10000));
    }
    // The data dir a child announced on its "DATA_DIR" line.
    static QString childDataDir(const QByteArray &out) {
        const int at = out.indexOf("DATA_DIR ");
        if (at < 0) return {};
        return QString::fromUtf8(out.mid(at + 9, out.indexOf('\n', at) - at - 9));
    }

    // In the child: prints its data dir and `line`, then waits to be killed.
    [[noreturn]] void reportAndAwaitTheKill(const char *line) {
        std::cout << "DATA_DIR " << dir.path().toStdString() << "\n" << line << std::endl;
        for (;;) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
    }

    // Runs the disabled test `name` of this binary as a child process until
    // it prints `line`, kills it (SIGKILL) and gives the data dir it printed.
    QString runChildUntilKilled(const char *name, const QByteArray &line) {
        QProcess child;
        startChild(child, kChildFlag, name);
        if (child.state() != QProcess::Running) return {};
        QByteArray out;
        while (!out.contains(line + '\n')) {
            if (!child.waitForReadyRead(60000)) {
                ADD_FAILURE() << out.toStdString() << child.readAllStandardError().toStdString();
                child.kill();
                child.waitForFinished(10000);
                return {};
            }
            out += child.readAllStandardOutput();
        }
        ::kill(pid_t(child.processId()), SIGKILL);
        EXPECT_TRUE(child.waitForFinished(10000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        const QString childDir = childDataDir(out);
        EXPECT_FALSE(childDir.isEmpty());
        return childDir;
    }

    // This process takes the killed one's data (the store's files as they
    // were at the kill) for its own.
    void takeOverDataOf(const QString &childDir) {
        ASSERT_TRUE(QDir(childDir).exists()) << childDir.toStdString();
        cubit.reset();
        plans.reset();
        store.reset();
        service.reset();
        local.reset();
        localBackend.reset();
        for (const QString &name : QDir(dir.path()).entryList({QStringLiteral("local.sqlite*")}, QDir::Files)) {
            QFile::remove(dir.filePath(name));
        }
        for (const QString &name : QDir(childDir).entryList({QStringLiteral("local.sqlite*")}, QDir::Files)) {
            ASSERT_TRUE(QFile::copy(QDir(childDir).filePath(name), dir.filePath(name))) << name.toStdString();
        }
        QDir(childDir).removeRecursively();
    }
    // Takes the killed child's data and starts over it, `later` after the
    // child's start.
    void recoverFrom(const QString &childDir, std::chrono::seconds later) {
        takeOverDataOf(childDir);
        time.setNow(childStart.addSecs(later.count()));
        restart();
        loadPlans();
    }

    // Eight exercises of five sets, none logged.
    WorkoutPtr burstWorkout() {
        std::vector<WorkoutItemPtr> items;
        for (int e = 0; e < 8; ++e) {
            items.push_back(
                exercise(QStringLiteral("ex%1").arg(e), std::vector<PlannedSet>(5, PlannedSet{50, 8, std::nullopt, false})));
        }
        auto w = workoutOf(items);
        w->workoutId = w->name = QStringLiteral("burst");
        return w;
    }

    QDateTime childStart;
};

// Run only as the child of KilledProcessRecoversItsSession: starts a session
// on its data dir, logs a set, saves, reports, and waits to be killed.
TEST_F(SessionKill, DISABLED_ChildStartsLogsSavesAndWaits) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP();
    dir.setAutoRemove(false);
    auto workout = twoExerciseWorkout();
    storePlan(workout);
    cubit->startWorkoutSession(workout, nullptr);
    time.advance(600s);
    workout->returnSequentialSets().front()->setLogged = true;
    cubit->saveAndUpdate();
    ASSERT_TRUE(settle([&] {
        const Json s = snapshot();
        return s.is_object() && s.value("time_saved", Json()) == time.now().toMSecsSinceEpoch();
    }));
    reportAndAwaitTheKill("SAVED");
}

TEST_F(SessionKill, KilledProcessRecoversItsSession) {
    const QString childDir = runChildUntilKilled("SessionKill.DISABLED_ChildStartsLogsSavesAndWaits", "SAVED");
    ASSERT_FALSE(childDir.isEmpty());
    takeOverDataOf(childDir);
    time.advance(600s + 120s);                // 2 minutes after the kill
    restart();
    loadPlans();
    ASSERT_TRUE(cubit->isActive());
    const auto &a = active();
    EXPECT_EQ(a.workoutSessionItem->sessionId, QStringLiteral("session-1"));
    EXPECT_TRUE(a.workout->returnSequentialSets().front()->setLogged);
    EXPECT_TRUE(a.hasLoggedAnySet);
    time.advance(1s);
    EXPECT_EQ(cubit->workoutDurationString(), secondsToHoursMinutesSecondsString(childStart.secsTo(time.now()) + 1));
}

// --- A finish cut short ---

// A finish stores the session and its logs first; killed after that (while
// it waits for the progression), or leaving its snapshot behind, it is
// completed at the next start: the workout is not offered again, its logs
// are not stored twice, and the plan moves on once.
class FinishCutShort : public SessionKill {
protected:
    // Plan p1 with its workout on Wednesday, loaded as the current plan, and
    // a session of that workout with its first set logged.
    void startPlannedSession() {
        storePlan(twoExerciseWorkout());
        loadPlans();
        ASSERT_TRUE(plans->workoutPlan());
        auto workout = plans->workoutPlan()->returnWorkoutList(3).front();
        ASSERT_TRUE(cubit->startWorkoutSession(workout, plans->workoutPlan()));
        time.advance(600s);
        workout->returnSequentialSets().front()->setLogged = true;
        cubit->saveAndUpdate();
        settleSnapshot();
    }
    int storedCount(const QString &collection) {
        const Json documents = localCollection(collection);
        return documents.is_object() ? int(documents.size()) : 0;
    }
    // The next start over the same data, and what it leaves.
    void expectCompletedOnceAtTheNextStart() {
        time.advance(120s);
        restart();
        loadPlans();
        settle([&] { return cubit->isActive() || localCollection(kSnapshotCollection).is_null(); });
        settleSnapshot();
        if (cubit->isActive()) {
            ADD_FAILURE() << "the stored workout is offered again";
            awaitTask(cubit->finishWorkoutSession(true));  // as its user would: the doubling shows below
            settleSnapshot();
        }
        EXPECT_EQ(storedCount(QStringLiteral("workout_sessions")), 1);
        EXPECT_EQ(storedCount(QStringLiteral("advanced_exercise_logs")), 1);
        EXPECT_EQ(localCollection(kSnapshotCollection), Json());  // the snapshot and its mark are gone
        // The plan moved on once, and the start after that finds it so.
        restart();
        loadPlans();
        ASSERT_TRUE(plans->workoutPlan());
        EXPECT_EQ(plans->workoutPlan()->settings.workoutCycleIndex, 1);
        EXPECT_FALSE(plans->workoutPlan()->returnWorkoutList(3).front()->hasLoggedAnySet());
        EXPECT_FALSE(cubit->isActive());
    }
};

// Run only as the child of KilledWhileTheProgressionRunsIsCompletedOnce.
TEST_F(FinishCutShort, DISABLED_ChildHoldsItsFinishAtTheProgression) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP();
    dir.setAutoRemove(false);
    // Ids of its own: the ids the next start makes never meet them by chance.
    ids = SequentialIds(QStringLiteral("child-log-"));
    startPlannedSession();
    progression.answer = FakeAnswer::hang;
    runDetached([this]() -> QCoro::Task<void> { co_await cubit->finishWorkoutSession(true); });
    ASSERT_TRUE(settle([&] { return progression.gate.waiting == 1; }));
    reportAndAwaitTheKill("HELD");
}

TEST_F(FinishCutShort, KilledWhileTheProgressionRunsIsCompletedOnce) {
    const QString childDir = runChildUntilKilled("FinishCutShort.DISABLED_ChildHoldsItsFinishAtTheProgression", "HELD");
    ASSERT_FALSE(childDir.isEmpty());
    takeOverDataOf(childDir);
    time.advance(600s);  // the child ran on the same virtual start
    expectCompletedOnceAtTheNextStart();
    EXPECT_TRUE(points.calls.empty());  // the child's points went with it; none are given again
}

TEST_F(FinishCutShort, ASnapshotThatOutlivedItsFinishDoesNotMoveThePlanAgain) {
    startPlannedSession();
    // Its delete and the fallback both fail: the snapshot outlives the
    // finish, as it would with the app killed just before the delete.
    const QString path = QStringLiteral("partial_workout_sessions/") + active().workoutSessionItem->sessionId.value();
    local->faults().setRule([path](const StoreOperation &op) -> std::optional<Fault> {
        if (op.path == path &&
            (op.kind == QLatin1String("delete") || op.kind == QLatin1String("set")))
            return Fault::failure();
        return std::nullopt;
    });
    ASSERT_TRUE(awaitTask(cubit->finishWorkoutSession(true)).has_value());
    settleSnapshot();
    local->faults().clear();
    ASSERT_TRUE(hasSnapshot());
    ASSERT_EQ(plans->workoutPlan()->settings.workoutCycleIndex, 1);
    expectCompletedOnceAtTheNextStart();
    EXPECT_EQ(points.calls.size(), 1u);
}

// --- A burst of logged sets ---

const char *kBurstChildFlag = "KORVELLA_SESSION_BURST_CHILD";
constexpr int kTapIntervalMs = 8;
constexpr qint64 kDurableWithinMs = 50;

// Run only as the child of KilledDuringABurstKeepsEverySetLoggedBeforeIt:
// logs the sets of a workout one after another, each saved as a logged set
// is, reporting "LOGGED <n>" after each tap, until it is killed.
TEST_F(SessionKill, DISABLED_ChildLogsABurstOfSets) {
    if (!qEnvironmentVariableIsSet(kBurstChildFlag)) GTEST_SKIP();
    dir.setAutoRemove(false);
    auto workout = burstWorkout();
    storePlan(workout);
    cubit->startWorkoutSession(workout, nullptr);
    settleSnapshot();
    std::cout << "DATA_DIR " << dir.path().toStdString() << std::endl;
    const auto sets = workout->returnSequentialSets();
    for (std::size_t i = 0; i < sets.size(); ++i) {
        sets[i]->timeStamp = StoredDateTime(time.now());
        sets[i]->setLogged = true;
        cubit->saveAndUpdate(*sets[i]->workoutExercise);
        std::cout << "LOGGED " << i << std::endl;
        QElapsedTimer tap;
        tap.start();
        while (tap.elapsed() < kTapIntervalMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    for (;;) {  // until killed
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

// A kill at a random moment of a burst of logged sets: after the restart
// every set whose tap was reported more than 50 ms before the kill is logged.
// The kill points are random; the seed is taken from KORVELLA_KILL_SEED when
// set and always printed, so a failure can be replayed.
TEST_F(SessionKill, KilledDuringABurstKeepsEverySetLoggedBeforeIt) {
    std::uint32_t seed = std::random_device{}();
    if (const char *given = std::getenv("KORVELLA_KILL_SEED")) seed = std::uint32_t(std::strtoul(given, nullptr, 10));
    std::cout << "kill test seed: " << seed << " (replay with KORVELLA_KILL_SEED=" << seed << ")" << std::endl;
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    const int burstMs = 40 * kTapIntervalMs;

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QProcess child;
        startChild(child, kBurstChildFlag, "SessionKill.DISABLED_ChildLogsABurstOfSets");
        QElapsedTimer clock;
        clock.start();
        QByteArray out;
        QByteArray pending;
        std::map<int, qint64> reportedAt;  // set -> when its line arrived
        std::optional<qint64> killAt;
        while (child.state() == QProcess::Running && clock.elapsed() < 60000) {
            child.waitForReadyRead(2);
            pending += child.readAllStandardOutput();
            int end;
            while ((end = pending.indexOf('\n')) >= 0) {
                const QByteArray line = pending.left(end);
                pending.remove(0, end + 1);
                out += line + '\n';
                if (line.startsWith("LOGGED ")) {
                    reportedAt.emplace(line.mid(7).toInt(), clock.elapsed());
                    // The kill falls anywhere in the burst, or just after it.
                    if (!killAt) killAt = clock.elapsed() + qint64(random() % std::uint32_t(burstMs + 60));
                }
            }
            if (killAt && clock.elapsed() >= *killAt) break;
        }
        ASSERT_TRUE(killAt) << out.toStdString() << child.readAllStandardError().toStdString();
        ::kill(pid_t(child.processId()), SIGKILL);
        const qint64 killedAt = clock.elapsed();
        ASSERT_TRUE(child.waitForFinished(10000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        const QString childDir = childDataDir(out);
        ASSERT_TRUE(QDir(childDir).exists()) << childDir.toStdString();

        recoverFrom(childDir, 120s);
        ASSERT_TRUE(cubit->isActive());
        const auto sets = active().workout->returnSequentialSets();
        ASSERT_EQ(sets.size(), 40u);
        int due = 0;
        for (const auto &[set, at] : reportedAt) {
            if (killedAt - at <= kDurableWithinMs) continue;
            ++due;
            EXPECT_TRUE(sets[std::size_t(set)]->setLogged)
                << "set " << set << " was reported " << (killedAt - at) << " ms before the kill";
        }
        std::cout << "round " << round << ": killed " << killedAt - reportedAt.begin()->second
                  << " ms into the burst, " << reportedAt.size() << " sets reported, " << due
                  << " of them more than 50 ms before" << std::endl;
    }
}

}  // namespace
}  // namespace korvella::test::workout_session_recovery_test
