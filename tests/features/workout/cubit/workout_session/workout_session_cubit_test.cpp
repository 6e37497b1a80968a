// The session holder: start and clock, the rest timer and its sound, the
// rest and inactivity notifications across background and foreground, and
// what it does (nothing) while no session runs.

#include "core/display_helpers.h"
#include "features/workout/cubit/workout_session/session_fixture.h"

#include <QFile>
#include <QSignalSpy>

namespace korvella::test::workout_session_cubit_test {
namespace {

using namespace std::chrono_literals;

class WorkoutSession : public SessionTest {
protected:
    void start() { cubit->startWorkoutSession(twoExerciseWorkout(), nullptr); }
    int plays() const { return sound ? int(sound->plays().size()) : 0; }
    bool called(const QString &call) const { return notifications.calls.contains(call); }
};

TEST_F(WorkoutSession, StartsAtZeroAndTheFirstTickShowsTwoSecondsSignallingOnlyTheClock) {
    auto workout = twoExerciseWorkout();
    cubit->startWorkoutSession(workout, planOf(QStringLiteral("p1"), QStringLiteral("Plan")));
    const auto &a = active();
    EXPECT_EQ(a.workout, workout);  // the shared object, not a copy
    EXPECT_EQ(a.workoutDurationString, QStringLiteral("00:00:00"));
    EXPECT_EQ(a.restTimerDurationString, QStringLiteral("00:00:00"));
    EXPECT_FALSE(a.hasLoggedAnySet);
    EXPECT_FALSE(a.liveActivityId);
    EXPECT_EQ(a.restTimerState, TimerState::inactive);
    const auto &item = *a.workoutSessionItem;
    EXPECT_EQ(item.sessionId, QStringLiteral("session-1"));
    EXPECT_EQ(item.workoutPlanId, QStringLiteral("p1"));
    EXPECT_EQ(item.workoutName, QStringLiteral("w1"));
    EXPECT_EQ(item.startTime, time.now());
    EXPECT_EQ(item.createdByAppVersion, QStringLiteral("3.2.0"));
    EXPECT_TRUE(wakeLock.isEnabled());
    EXPECT_EQ(analytics.count(KVAnalyticsEvent::start_workout), 1);

    QSignalSpy clock(cubit.get(), &WorkoutSessionCubit::workoutDurationStringChanged);
    QSignalSpy paused(cubit.get(), &WorkoutSessionCubit::workoutSessionPausedChanged);
    QSignalSpy rest(cubit.get(), &WorkoutSessionCubit::restTimerDurationStringChanged);
    QSignalSpy logged(cubit.get(), &WorkoutSessionCubit::hasLoggedAnySetChanged);
    QSignalSpy running(cubit.get(), &WorkoutSessionCubit::isActiveChanged);
    time.advance(1s);
    EXPECT_EQ(cubit->workoutDurationString(), secondsToHoursMinutesSecondsString(2));
    EXPECT_EQ(clock.count(), 1);
    EXPECT_EQ(paused.count() + rest.count() + logged.count() + running.count(), 0);
    time.advance(1s);
    EXPECT_EQ(cubit->workoutDurationString(), secondsToHoursMinutesSecondsString(3));
    EXPECT_EQ(clock.count(), 2);

    settleSnapshot();
    ASSERT_TRUE(hasSnapshot());
    EXPECT_EQ(snapshot()["workout_session_item"]["identifier"], "session-1");
}

TEST_F(WorkoutSession, SaveAndUpdateFollowsTheLoggedSetsAndRewritesTheSnapshot) {
    start();
    settleSnapshot();
    active().workout->returnSequentialSets().front()->setLogged = true;
    cubit->saveAndUpdate();
    EXPECT_TRUE(cubit->hasLoggedAnySet());
    settleSnapshot();
    const Json saved = snapshot();
    ASSERT_TRUE(saved.contains("current_workout"));
    const auto rebuilt = Workout::create(&catalogue, &user, saved["current_workout"]);
    EXPECT_TRUE(rebuilt->hasLoggedAnySet());
    EXPECT_EQ(saved["time_saved"], time.now().toMSecsSinceEpoch());
    EXPECT_FALSE(saved.contains("live_activity_id"));
}

TEST_F(WorkoutSession, AZeroSecondRestEndsAtOnceAndSoundsInTheForeground) {
    start();
    cubit->startRestTimer(0);
    EXPECT_EQ(active().restTimerState, TimerState::inactive);
    EXPECT_EQ(plays(), 1);
    EXPECT_FALSE(cubit->shouldPlayRestOverSound());
    EXPECT_EQ(prefs.getInt(QStringLiteral("GlobalRestTime")), 0);
    // The chime was written to the data dir and played from there.
    const QString path = QDir(dir.path()).filePath(QStringLiteral("rest_timer_ding.mp3"));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->plays().front().path, path);
    EXPECT_DOUBLE_EQ(sound->plays().front().volume, 0.8);
    QFile chime(path), asset(QString::fromLatin1(kDingSoundResource));
    ASSERT_TRUE(chime.open(QIODevice::ReadOnly) && asset.open(QIODevice::ReadOnly));
    EXPECT_EQ(chime.readAll(), asset.readAll());
}

TEST_F(WorkoutSession, ARestThatRunsOutSoundsOnceAndASkippedOneIsSilent) {
    start();
    cubit->startRestTimer(5);
    EXPECT_EQ(cubit->restTimerState(), QStringLiteral("activeStandard"));
    EXPECT_EQ(prefs.getInt(QStringLiteral("GlobalRestTime")), 5);
    time.advance(2s);
    EXPECT_EQ(active().restTimerDurationString, secondsToHoursMinutesSecondsString(3));
    EXPECT_DOUBLE_EQ(active().currentRestTimerPercentage, 0.4);
    time.advance(3s);
    EXPECT_EQ(active().restTimerState, TimerState::inactive);
    EXPECT_EQ(plays(), 1);
    time.advance(5s);
    EXPECT_EQ(plays(), 1);

    notifications.calls.clear();
    cubit->startRestTimer(60);
    time.advance(10s);
    cubit->endRestTimer();
    EXPECT_EQ(active().restTimerState, TimerState::inactive);
    EXPECT_DOUBLE_EQ(active().currentRestTimerPercentage, 0.0);
    EXPECT_TRUE(called(QStringLiteral("resetRestTimerNotification")));
    time.advance(60s);
    EXPECT_EQ(plays(), 1);
}

TEST_F(WorkoutSession, ANewRestDuringARestEndsTheOldOneWithTheSoundAndIsArmedAgain) {
    start();
    cubit->startRestTimer(90);
    time.advance(30s);
    cubit->startRestTimer(45);
    EXPECT_EQ(plays(), 1);  // the running rest ended, armed
    EXPECT_TRUE(cubit->shouldPlayRestOverSound());
    EXPECT_EQ(active().restTimerState, TimerState::activeStandard);
    time.advance(44s);
    EXPECT_EQ(plays(), 1);
    time.advance(1s);
    EXPECT_EQ(plays(), 2);
}

TEST_F(WorkoutSession, AdjustingTheRestToItsEndSoundsAndTheLongerRestKeepsRunning) {
    start();
    cubit->startRestTimer(30);
    time.advance(10s);
    cubit->adjustRestTimerDuration(15);
    time.advance(30s);
    EXPECT_EQ(active().restTimerState, TimerState::activeStandard);
    EXPECT_EQ(plays(), 0);
    cubit->adjustRestTimerDuration(-15);  // 30 s total, 40 passed: over at once
    EXPECT_EQ(active().restTimerState, TimerState::inactive);
    EXPECT_EQ(plays(), 1);
}

struct BackgroundCase {
    const char *name;
    int restSeconds;
    int elapsedBeforeBackground;
    const char *expectedRestCall;  // null: none scheduled
};
void PrintTo(const BackgroundCase &c, std::ostream *os) { *os << c.name; }
const BackgroundCase kBackgroundCases[] = {
    {"TenSecondsLeftSchedules808", 30, 20, "setRestTimerNotification 10"},
    {"ThreeSecondsLeftSchedulesNothing", 30, 27, nullptr},
    {"FourSecondsLeftSchedules808", 30, 26, "setRestTimerNotification 4"},
    {"NoRestSchedulesNothing", 0, 0, nullptr},
};
class WorkoutSessionBackground : public WorkoutSession, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(WorkoutSessionBackground, SchedulesTheRestOverNotificationOnlyWithMoreThanThreeSecondsLeft) {
    const auto &c = GetParam();
    start();
    settleSnapshot();
    if (c.restSeconds > 0) cubit->startRestTimer(c.restSeconds);
    time.advance(std::chrono::seconds(c.elapsedBeforeBackground));
    notifications.calls.clear();
    appState.applyApplicationState(Qt::ApplicationHidden);
    EXPECT_FALSE(cubit->isAppInForeground());
    EXPECT_TRUE(called(QStringLiteral("setWorkoutInactivity")));
    bool scheduled = false;
    for (const QString &call : notifications.calls) scheduled |= call.startsWith(QStringLiteral("setRestTimerNotification"));
    if (c.expectedRestCall) {
        EXPECT_TRUE(called(QString::fromLatin1(c.expectedRestCall))) << notifications.calls.join(", ").toStdString();
    } else {
        EXPECT_FALSE(scheduled) << notifications.calls.join(", ").toStdString();
    }
    // The snapshot is written on the way to the background.
    settleSnapshot();
    EXPECT_EQ(snapshot()["time_saved"], time.now().toMSecsSinceEpoch());
}
INSTANTIATE_TEST_SUITE_P(Table, WorkoutSessionBackground, ::testing::ValuesIn(kBackgroundCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(WorkoutSession, ARestEndingInTheBackgroundIsSilentAndOverAtTheFirstTickBack) {
    start();
    cubit->startRestTimer(20);
    appState.applyApplicationState(Qt::ApplicationSuspended);
    time.advance(30s);
    EXPECT_EQ(plays(), 0);
    EXPECT_FALSE(cubit->shouldPlayRestOverSound());
    EXPECT_EQ(active().restTimerState, TimerState::inactive);
    notifications.calls.clear();
    appState.applyApplicationState(Qt::ApplicationActive);
    EXPECT_TRUE(called(QStringLiteral("resetWorkoutInactivity")));
    EXPECT_TRUE(called(QStringLiteral("resetRestTimerNotification")));
    time.advance(1s);
    EXPECT_EQ(plays(), 0);
    // The clock kept its start: the time away counts.
    EXPECT_EQ(active().workoutDurationString, secondsToHoursMinutesSecondsString(32));
}

TEST_F(WorkoutSession, ComingBackCancelsTheRemindersEvenWithoutASessionAndInactiveAloneChangesNothing) {
    appState.applyApplicationState(Qt::ApplicationInactive);
    EXPECT_TRUE(notifications.calls.isEmpty());
    appState.applyApplicationState(Qt::ApplicationHidden);
    EXPECT_TRUE(notifications.calls.isEmpty());  // no session: nothing to remind of
    appState.applyApplicationState(Qt::ApplicationActive);
    EXPECT_EQ(notifications.calls,
              (QStringList{QStringLiteral("resetWorkoutInactivity"), QStringLiteral("resetRestTimerNotification")}));
    EXPECT_TRUE(cubit->isAppInForeground());
}

TEST_F(WorkoutSession, NothingHappensWhileNoSessionRuns) {
    QSignalSpy updates(cubit.get(), &CubitBase::stateUpdated);
    cubit->saveAndUpdate();
    cubit->endRestTimer();
    cubit->adjustRestTimerDuration(15);
    awaitTask(cubit->savePartialWorkoutSessionToFile());
    restCountdown->startStandardTimer(2);  // a rest timer notification without a session
    time.advance(3s);
    settleSnapshot();
    EXPECT_EQ(updates.count(), 0);
    EXPECT_FALSE(hasSnapshot());
    EXPECT_TRUE(notifications.calls.isEmpty());
    EXPECT_EQ(plays(), 0);
    EXPECT_TRUE(cubit->dictionaryObject().empty());
    EXPECT_FALSE(cubit->isActive());
    EXPECT_TRUE(logged(QStringLiteral("Cannot save partial workout session - no active workout")));
}

TEST_F(WorkoutSession, ASoundThatFailsIsLoggedNotRaisedAndTheHolderClosesCleanly) {
    start();
    ASSERT_TRUE(sound);
    sound->setError(QStringLiteral("no output device"));
    awaitTask(cubit->playRestOverSound());
    EXPECT_TRUE(logged(QStringLiteral("Error playing rest over sound")));
    EXPECT_GE(sound->stops(), 1);

    cubit->close();
    sound = nullptr;  // disposed by close
    awaitTask(cubit->playRestOverSound());  // no player: logged, not raised
    QSignalSpy updates(cubit.get(), &CubitBase::stateUpdated);
    time.advance(5s);
    EXPECT_EQ(updates.count(), 0);
}

}  // namespace
}  // namespace korvella::test::workout_session_cubit_test
