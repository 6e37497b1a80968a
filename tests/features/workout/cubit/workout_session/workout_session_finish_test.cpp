// Finishing and cancelling a running workout over the real log store and
// snapshot (a temporary data dir) and the real Live Activity layer (a
// temporary suite), with recording fakes for the later services, Apple
// Health, notifications, the watch, analytics, the wake lock and the sound,
// on virtual time in Berlin.

#include "features/workout/cubit/workout_session/workout_session_cubit.h"

#include "features/alert/cubit/alert_cubit.h"
#include "features/workout/cubit/workout_session/complete_workout_confirmation_cubit.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"

#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "core/async.h"
#include "platform/apple/live_activities.h"
#include "platform/cloud/cloud_error.h"
#include "platform/cloud/sqlite_connection.h"
#include "platform/device/sound_player.h"
#include "platform/device/wake_lock.h"
#include "support/null_analytics.h"
#include "support/null_workout_plan_service.h"
#include "support/recording_health_kit.h"
#include "support/scripted_finish_services.h"
#include "services/notifications/fake_notification_service.h"
#include "services/watch/watch_service_protocol.h"
#include "services/workout_plan/exercise_log_fixture.h"
#include "services/workout_plan/timer_service.h"

#include <gtest/gtest.h>

#include <QFile>

#include <chrono>
#include <map>

namespace korvella::test::workout_session_finish_test {
namespace {

using namespace std::chrono_literals;

class RecordingAnalytics : public NullAnalytics {
public:
    void logCustomEvent(KVAnalyticsEvent event) override { events << toString(event); }
    void logCustomEventWithParameters(KVAnalyticsEvent event, Json &parameters,
                                      const std::optional<QString> &) override {
        events << toString(event);
        parametersOf[toString(event)] = parameters;
    }
    void logKeyEvent() override { events << QStringLiteral("key event"); }
    QStringList events;
    std::map<QString, Json> parametersOf;
};

class RecordingPlans : public NullWorkoutPlanService {
public:
    std::shared_ptr<WorkoutPlan> workoutPlan() const override { return plan; }
    QCoro::Task<void> saveCurrentWorkoutPlanToDatabase() override {
        calls << QStringLiteral("save plan");
        co_return;
    }
    void selectWorkout(int weekDay, int week, int index) override {
        calls << QStringLiteral("select %1 %2 %3").arg(weekDay).arg(week).arg(index);
    }
    void clearTemporaryWorkout() override {
        calls << QStringLiteral("clear temporary");
        if (plan) plan->temporaryWorkout = nullptr;
    }
    QCoro::Task<void> updateDynamicWorkout(PlanPtr) override {
        calls << QStringLiteral("update dynamic");
        if (hangDynamic) co_await gate.wait();
    }
    std::shared_ptr<WorkoutPlan> plan;
    QStringList calls;
    bool hangDynamic = false;
    FakeGate gate;
};

class RecordingWatch : public WatchServiceProtocol {
public:
    void activate() override {}
    QCoro::Task<void> sendWatchObject(Json context) override {
        sent.push_back(std::move(context));
        co_return;
    }
    QCoro::Task<void> startWatchApp() override { co_return; }
    void dispose() override {}
    std::vector<Json> sent;
};

// A workout clock whose adjusted duration a test can script.
class ScriptedClockTimer : public TimerService {
public:
    using TimerService::TimerService;
    int returnAdjustedWorkoutDuration(const QDateTime &now, const QDateTime &start, const std::vector<TimerEvent> &events,
                                      int countDownTime) override {
        if (adjusted) return *adjusted;
        return TimerService::returnAdjustedWorkoutDuration(now, start, events, countDownTime);
    }
    std::optional<int> adjusted;
};

// A finish started without waiting for it.
struct RunningFinish {
    bool done = false;
    std::optional<FinishedWorkoutSession> result;
    std::exception_ptr error;
};

class WorkoutSessionFinish : public ExerciseLogTest {
protected:
    void SetUp() override {
        ExerciseLogTest::SetUp();
        KorvellaLogger::setSink([this](const LogEntry &entry) {
            logLines.append(entry.message);
            entries.push_back(entry);
        });
        ASSERT_TRUE(groups.isValid());
        layer = std::make_unique<LiveActivities>(groups.path(), time);
        layer->init(QStringLiteral("group.finish"));
        signIn();
        gamification.result.xpGained = 120;
        gamification.result.personalRecordXp = 25;
        gamification.result.streakXp = 10;
        analysis.kilocalories = 321;
        monday = workoutOf({item(QStringLiteral("bench"), {{100, 8}, {100, 6}}),
                            item(QStringLiteral("row"), {{60, 10}})});
        monday->workoutId = QStringLiteral("monday");
        wednesday = workoutOf({item(QStringLiteral("squat"), {{80, 5}})});
        wednesday->workoutId = QStringLiteral("wednesday");
        plans.plan = planOf({{1, {monday}}, {3, {wednesday}}});
        plans.plan->settings.currentWeekDayIndex = 1;
    }
    void TearDown() override {
        holder.reset();
        ExerciseLogTest::TearDown();
    }

    // An exercise of planned (not logged) sets of weight and reps.
    WorkoutExercisePtr item(const QString &id, const std::vector<std::pair<double, int>> &sets) {
        std::vector<PlannedSet> planned;
        for (const auto &[weight, reps] : sets) planned.push_back(PlannedSet{weight, reps, std::nullopt, false});
        return exercise(id, planned);
    }

    std::shared_ptr<WorkoutPlan> planOf(const std::map<int, std::vector<WorkoutPtr>> &days) {
        auto plan = WorkoutPlan::create(&catalogue, &user, Json(), QStringLiteral("plan-1"));
        auto week = WorkoutPlanWeek::create(&catalogue, &user);
        for (const auto &[index, workouts] : days) {
            auto day = WorkoutPlanDay::create(&catalogue, &user);
            day->setWorkouts(workouts);
            week->setWorkoutPlanDay(index, day);
        }
        plan->schedule.push_back(week);
        return plan;
    }

    WorkoutSessionCubit::Services services() {
        WorkoutSessionCubit::Services s;
        s.userService = &user;
        s.analyticsService = &analytics;
        s.dataService = service.get();
        s.notificationService = &notifications;
        s.watchService = &watch;
        s.exerciseService = &catalogue;
        s.exerciseLogService = store.get();
        s.workoutPlanService = &plans;
        s.workoutPlanGeneratorService = &generator;
        s.healthKitService = &healthKit;
        s.dataAnalysisService = &analysis;
        s.gamificationService = &gamification;
        s.liveActivities = layer.get();
        s.wakeLock = &wakeLock;
        s.makeSoundPlayer = [this] {
            auto player = std::make_unique<RecordingSoundPlayer>();
            sound = player.get();
            return player;
        };
        s.prefs = &prefs;
        s.dataDir = dir.path();
        s.appVersion = QStringLiteral("3.2.0");
        s.clock = &time;
        s.scheduler = &time;
        s.idGenerator = &ids;
        return s;
    }
    void makeHolder(WorkoutSessionCubit::Services s) {
        holder = std::make_unique<WorkoutSessionCubit>(std::move(s), std::make_shared<TimerService>(time, time),
                                                       clockTimer);
    }
    // Starts a session on `workout`, logs the given sets of its first item
    // and lets the session's feeds and snapshot settle.
    void start(const WorkoutPtr &workout, int loggedSets = 2) {
        if (!holder) makeHolder(services());
        holder->startWorkoutSession(workout, plans.plan);
        const auto sets = workout->returnSequentialSets();
        for (int i = 0; i < loggedSets && i < int(sets.size()); ++i) sets[std::size_t(i)]->setLogged = true;
        holder->saveAndUpdate();
        // The save of the logged sets has landed: it is written off the UI
        // thread, after the start's own.
        const int logged = std::min(loggedSets, int(sets.size()));
        ASSERT_TRUE(settle([this, logged] {
            return !holder->isSavingSnapshot() && snapshotLoggedSets() == logged && !runningIds().empty();
        }));
    }
    std::shared_ptr<RunningFinish> startFinish(bool save, bool sendToHealthKit) {
        auto run = std::make_shared<RunningFinish>();
        runDetached(
            [h = holder.get(), run, save, sendToHealthKit]() -> QCoro::Task<void> {
                try {
                    run->result = co_await h->finishWorkoutSession(save, sendToHealthKit);
                } catch (...) {
                    run->error = std::current_exception();
                }
                run->done = true;
            },
            QStringLiteral("finish under test"));
        return run;
    }
    std::optional<FinishedWorkoutSession> finish(bool save, bool sendToHealthKit = true) {
        auto run = startFinish(save, sendToHealthKit);
        EXPECT_TRUE(settle([&] { return run->done; }));
        if (run->error) std::rethrow_exception(run->error);
        drain();
        return run->result;
    }
    // The stored snapshot saved last; null when there is none.
    Json snapshot() { return newestStoredSnapshot(); }
    // The logged sets of the workout the snapshot holds.
    int snapshotLoggedSets() {
        const Json s = snapshot();
        if (!s.is_object() || !s.contains("current_workout")) return -1;
        return Workout::create(&catalogue, &user, s["current_workout"])->returnNumberOfLoggedTotalSets();
    }
    // Finishes through the confirmation sheet, as the navigation bar's
    // action does.
    struct SheetOutcome {
        bool closed = false;
        bool alerted = false;
        QString title;
        QString message;
    };
    SheetOutcome finishThroughSheet() {
        AlertCubit alert;
        RecordingHaptics haptics;
        SheetOutcome outcome;
        CompleteWorkoutConfirmationCubit sheet(CompleteWorkoutConfirmationCubit::Dependencies{
            .prefs = prefs,
            .alert = alert,
            .haptics = &haptics,
            .finish = [this]() -> QCoro::Task<void> { return finishFromSheet(); },
            .close = [&outcome] { outcome.closed = true; },
        });
        sheet.finish();
        // A finish that works closes the sheet; one that fails leaves it open.
        EXPECT_TRUE(settle([&] { return outcome.closed || !sheet.finishing(); }));
        drain();
        outcome.alerted = alert.active();
        outcome.title = alert.title();
        outcome.message = alert.message();
        return outcome;
    }
    QCoro::Task<void> finishFromSheet() { co_await holder->finishWorkoutSession(true, false); }
    // What a failed finish leaves: the error alert, the session ended, the
    // workout neither stored nor reset, no points, the plan where it was.
    void expectFailedFinish(const SheetOutcome &sheet) {
        const AppLocalizations &l = Translations();
        EXPECT_FALSE(sheet.closed);
        EXPECT_TRUE(sheet.alerted);
        EXPECT_EQ(sheet.title, l.error());
        EXPECT_EQ(sheet.message, l.server_error_description());
        EXPECT_FALSE(holder->isActive());
        EXPECT_TRUE(loggedStartingWith(QStringLiteral("Error finishing workout session: "), EKorvellaLoggerLevels::error));
        EXPECT_EQ(monday->returnNumberOfLoggedTotalSets(), 2);
        EXPECT_TRUE(gamification.calls.empty());
        EXPECT_EQ(plans.plan->settings.workoutCycleIndex, 0);
        EXPECT_EQ(plans.plan->settings.currentWeekDayIndex, 1);
        EXPECT_FALSE(plans.calls.contains(QStringLiteral("save plan")));
        EXPECT_FALSE(analytics.events.contains(QStringLiteral("finish_workout")));
    }
    int storedCount(const QString &collection) {
        const Json documents = localCollection(collection);
        return documents.is_object() ? int(documents.size()) : 0;
    }
    QStringList runningIds() {
        QStringList ids;
        for (const auto &a : layer->runningActivities()) ids << a.activityId;
        return ids;
    }
    bool loggedAt(const QString &line, EKorvellaLoggerLevels level) const {
        return std::ranges::any_of(entries, [&](const LogEntry &e) { return e.message == line && e.level == level; });
    }
    bool loggedStartingWith(const QString &prefix, EKorvellaLoggerLevels level) const {
        return std::ranges::any_of(entries,
                                   [&](const LogEntry &e) { return e.message.startsWith(prefix) && e.level == level; });
    }

    std::vector<LogEntry> entries;
    QTemporaryDir groups;
    std::unique_ptr<LiveActivities> layer;
    RecordingAnalytics analytics;
    FakeNotificationService notifications;
    RecordingWatch watch;
    RecordingPlans plans;
    ProgressionGeneratorFake generator;
    RecordingHealthKit healthKit;
    RecordingDataAnalysisService analysis;
    RecordingGamificationService gamification;
    RecordingWakeLock wakeLock;
    RecordingSoundPlayer *sound = nullptr;
    std::shared_ptr<ScriptedClockTimer> clockTimer = std::make_shared<ScriptedClockTimer>(time, time);
    WorkoutPtr monday;
    WorkoutPtr wednesday;
    std::unique_ptr<WorkoutSessionCubit> holder;
};

TEST_F(WorkoutSessionFinish, FinishingStoresTheSessionAwardsPointsWritesHealthAndMovesThePlanOn) {
    auto progressed = item(QStringLiteral("bench"), {{102.5, 8}, {102.5, 6}});
    auto progressedRow = item(QStringLiteral("row"), {{62.5, 10}});
    generator.result = ProgressedWorkoutItems{
        {progressed, progressedRow},
        {std::make_shared<std::vector<ProgressionOption>>(std::vector{ProgressionOption::increased_weight}),
         std::make_shared<std::vector<ProgressionOption>>(std::vector{ProgressionOption::increased_weight})}};
    gamification.result.rankedUp = true;
    gamification.result.newRank = UserRank::warrior;
    start(monday);
    const QDateTime started = time.now();
    time.advance(30min);

    const auto finished = finish(true, true);
    ASSERT_TRUE(finished.has_value());

    // The result: the performed values and the completed record.
    EXPECT_EQ(finished->workout->returnNumberOfLoggedTotalSets(), 2);
    EXPECT_NE(finished->workout, monday);
    EXPECT_EQ(finished->workoutSessionItem->endTime, started.addSecs(1800));
    EXPECT_EQ(finished->workoutSessionItem->workoutDuration, 1800);
    EXPECT_EQ(finished->workout->getTotalNumberOfProgressionChanges(), 2);

    // Points for the copy, with its log lines.
    ASSERT_EQ(gamification.calls.size(), 1u);
    EXPECT_EQ(gamification.calls[0].workout->returnNumberOfLoggedTotalSets(), 2);
    EXPECT_TRUE(loggedAt(QStringLiteral("Gamification: Earned 120 XP (PR bonus: 25, Streak bonus: 10)"),
                         EKorvellaLoggerLevels::info));
    EXPECT_TRUE(loggedAt(QStringLiteral("Gamification: Ranked up to warrior!"), EKorvellaLoggerLevels::info));

    // One log for the item with logged sets; the session with a heart rate of 0.
    EXPECT_EQ(store->advancedExerciseLogs()->size(), 1u);
    ASSERT_EQ(store->workoutSessions()->size(), 1u);
    EXPECT_EQ(store->workoutSessions()->front()->averageHeartRateBpm, std::optional<int>(0));
    EXPECT_EQ(store->workoutSessions()->front()->workoutDuration, 1800);

    // Apple Health with the estimated energy.
    ASSERT_EQ(analysis.calls.size(), 1u);
    EXPECT_EQ(analysis.calls[0].durationSeconds, 1800);
    EXPECT_EQ(analysis.calls[0].averageHeartRateBPM, 0);
    EXPECT_EQ(healthKit.authorisations, 1);
    ASSERT_EQ(healthKit.saves.size(), 1u);
    EXPECT_EQ(healthKit.saves[0].kilocalories, 321);
    EXPECT_TRUE(loggedAt(QStringLiteral("Workout save to Apple Health completed successfully"), EKorvellaLoggerLevels::info));

    // The plan: progressed items on the performed workout, the cycle index
    // raised, the position moved to Wednesday.
    ASSERT_EQ(generator.calls.size(), 1u);
    EXPECT_EQ(generator.calls[0].equipmentProfileId, std::optional<QString>(QStringLiteral("all_equipment")));
    EXPECT_EQ(monday->workoutItems().front(), progressed);
    EXPECT_EQ(plans.plan->settings.workoutCycleIndex, 1);
    EXPECT_EQ(plans.plan->settings.currentWeekDayIndex, 3);
    EXPECT_TRUE(plans.calls.contains(QStringLiteral("select 3 0 0")));
    EXPECT_TRUE(plans.calls.contains(QStringLiteral("clear temporary")));
    EXPECT_TRUE(plans.calls.contains(QStringLiteral("save plan")));
    EXPECT_FALSE(plans.calls.contains(QStringLiteral("update dynamic")));

    EXPECT_EQ(analytics.events.mid(analytics.events.indexOf(QStringLiteral("finish_workout"))),
              (QStringList{QStringLiteral("finish_workout"), QStringLiteral("key event")}));
    EXPECT_EQ(analytics.parametersOf[QStringLiteral("finish_workout")]["workout_duration"], 1800);
    EXPECT_EQ(analytics.parametersOf[QStringLiteral("finish_workout")]["no_of_progression_changes"], 2);

    // Torn down.
    EXPECT_FALSE(holder->isActive());
    EXPECT_FALSE(wakeLock.isEnabled());
    EXPECT_EQ(monday->returnNumberOfLoggedTotalSets(), 0);
    EXPECT_EQ(snapshot(), Json());
    EXPECT_TRUE(settle([&] { return runningIds().isEmpty(); }));  // ended on the layer's writer thread
    ASSERT_FALSE(watch.sent.empty());
    EXPECT_EQ(watch.sent.back(), Json::object());
    EXPECT_TRUE(notifications.calls.contains(QStringLiteral("resetWorkoutInactivity")));
}

TEST_F(WorkoutSessionFinish, CancellingKeepsNothingAndEndsOnlyTheWorkoutActivity) {
    awaitTask(layer->createActivity(QStringLiteral("onboarding_progress_3"), Json{{"onboarding_first_name", "Ana"}}, false));
    start(monday, 0);
    ASSERT_TRUE(settle([&] { return runningIds().size() == 2; })) << runningIds().join(u',').toStdString();

    EXPECT_FALSE(finish(false).has_value());

    EXPECT_TRUE(analytics.events.contains(QStringLiteral("cancel_workout")));
    EXPECT_FALSE(analytics.events.contains(QStringLiteral("finish_workout")));
    EXPECT_TRUE(store->advancedExerciseLogs()->empty());
    EXPECT_TRUE(store->workoutSessions()->empty());
    EXPECT_TRUE(gamification.calls.empty());
    EXPECT_EQ(healthKit.authorisations, 0);
    EXPECT_EQ(plans.plan->settings.currentWeekDayIndex, 1);
    EXPECT_EQ(monday->returnNumberOfLoggedTotalSets(), 0);
    EXPECT_EQ(snapshot(), Json());
    EXPECT_TRUE(settle([&] { return runningIds() == QStringList{QStringLiteral("onboarding_progress_3")}; }))
        << runningIds().join(u',').toStdString();
    EXPECT_FALSE(holder->isActive());
    EXPECT_FALSE(wakeLock.isEnabled());
}

// --- Every wait has its limit ----------------------------------------------------

struct HangCase {
    const char *name;
    std::chrono::milliseconds limit;
    const char *line;
    EKorvellaLoggerLevels level;
};
void PrintTo(const HangCase &c, std::ostream *os) { *os << c.name; }

const HangCase kHangCases[] = {
    {"Gamification", 15s, "Failed to process gamification: ", EKorvellaLoggerLevels::error},
    {"Progression", 10s, "generateProgressedWorkoutItems timed out", EKorvellaLoggerLevels::warning},
    {"HealthAuthorisation", 10s, "Timed out authorizing Apple Health during workout completion",
     EKorvellaLoggerLevels::warning},
    {"HealthSave", 10s, "Timed out saving workout to Apple Health", EKorvellaLoggerLevels::warning},
    {"SnapshotDelete", 3s, "Timed out deleting partial workout session; finishing anyway",
     EKorvellaLoggerLevels::warning},
};

class WorkoutSessionFinishHanging : public WorkoutSessionFinish, public ::testing::WithParamInterface<HangCase> {};

TEST_P(WorkoutSessionFinishHanging, WaitsNoLongerThanItsLimitAndFinishes) {
    const HangCase &c = GetParam();
    const std::string name = c.name;
    start(monday);
    time.advance(5min);
    if (name == "Gamification") gamification.answer = FakeAnswer::hang;
    if (name == "Progression") generator.answer = FakeAnswer::hang;
    if (name == "HealthAuthorisation") healthKit.authorisationAnswer = FakeAnswer::hang;
    if (name == "HealthSave") healthKit.saveAnswer = FakeAnswer::hang;
    if (name == "SnapshotDelete") {
        local->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
            if (op.kind == QLatin1String("delete") && op.path.contains(QLatin1String("partial_workout_sessions")))
                return Fault::stall();
            return std::nullopt;
        });
    }
    FakeGate *gate = name == "Gamification"           ? &gamification.gate
                     : name == "Progression"          ? &generator.gate
                     : name == "HealthAuthorisation"  ? &healthKit.authorisationGate
                     : name == "HealthSave"           ? &healthKit.saveGate
                                                      : nullptr;

    auto run = startFinish(true, true);
    ASSERT_TRUE(settle([&] { return gate ? gate->waiting == 1 : local->faults().stalledCount() == 1; }));
    time.advance(c.limit - 1ms);
    drain();
    EXPECT_FALSE(run->done);
    time.advance(1ms);
    ASSERT_TRUE(settle([&] { return run->done; }));
    ASSERT_FALSE(run->error);
    EXPECT_TRUE(run->result.has_value());
    EXPECT_TRUE(loggedStartingWith(QLatin1String(c.line), c.level));
    // The session is stored and ended all the same.
    EXPECT_EQ(store->workoutSessions()->size(), 1u);
    EXPECT_FALSE(holder->isActive());
    if (name == "HealthAuthorisation") {
        EXPECT_TRUE(healthKit.saves.empty());
        EXPECT_TRUE(loggedAt(QStringLiteral("Apple Health authorization failed, cannot save workout"),
                             EKorvellaLoggerLevels::warning));
    }
    if (gate) gate->release();
    local->faults().clear();
    local->faults().releaseStalled();
    drain();
}

INSTANTIATE_TEST_SUITE_P(Limits, WorkoutSessionFinishHanging, ::testing::ValuesIn(kHangCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --- The plan ---------------------------------------------------------------------

TEST_F(WorkoutSessionFinish, ATemporaryWorkoutLeavesThePlanWhereItIsAndIsCleared) {
    auto temporary = workoutOf({item(QStringLiteral("curl"), {{20, 12}})});
    plans.plan->temporaryWorkout = temporary;
    start(temporary);
    ASSERT_TRUE(finish(true).has_value());
    EXPECT_TRUE(generator.calls.empty());
    EXPECT_EQ(plans.plan->settings.currentWeekDayIndex, 1);
    EXPECT_EQ(plans.plan->settings.workoutCycleIndex, 0);
    EXPECT_FALSE(plans.calls.filter(QStringLiteral("select")).size());
    EXPECT_TRUE(plans.calls.contains(QStringLiteral("clear temporary")));
    EXPECT_EQ(plans.plan->temporaryWorkout, nullptr);
    EXPECT_EQ(store->workoutSessions()->size(), 1u);
}

TEST_F(WorkoutSessionFinish, ADynamicPlanIsRegeneratedInTheBackgroundWithItsOwnLimit) {
    plans.plan->planType = WorkoutPlanType::dynamic;
    plans.hangDynamic = true;
    start(monday);
    ASSERT_TRUE(finish(true).has_value());  // not held by the hanging regeneration
    EXPECT_TRUE(generator.calls.empty());
    EXPECT_EQ(plans.plan->settings.currentWeekDayIndex, 1);
    EXPECT_FALSE(plans.calls.filter(QStringLiteral("select")).size());
    EXPECT_EQ(plans.gate.waiting, 1);
    time.advance(15s - 1ms);
    drain();
    EXPECT_FALSE(loggedStartingWith(QStringLiteral("updateDynamicWorkout timed out"), EKorvellaLoggerLevels::warning));
    time.advance(1ms);
    drain();
    EXPECT_TRUE(loggedAt(QStringLiteral("updateDynamicWorkout timed out after 15 seconds"), EKorvellaLoggerLevels::warning));
    plans.gate.release();
}

TEST_F(WorkoutSessionFinish, WithProgressionOffThePlanMovesOnWithoutTheGenerator) {
    plans.plan->settings.progressionEnabled = false;
    start(monday);
    ASSERT_TRUE(finish(true).has_value());
    EXPECT_TRUE(generator.calls.empty());
    EXPECT_EQ(plans.plan->settings.currentWeekDayIndex, 3);
}

// --- Apple Health, logs and duration ------------------------------------------------

TEST_F(WorkoutSessionFinish, WithTheHealthSwitchOffNoAccessIsAsked) {
    start(monday);
    ASSERT_TRUE(finish(true, false).has_value());
    EXPECT_EQ(healthKit.authorisations, 0);
    EXPECT_TRUE(healthKit.saves.empty());
    EXPECT_TRUE(logLines.contains(QStringLiteral("Send workout to health kit: false")));
    EXPECT_EQ(store->workoutSessions()->size(), 1u);
}

TEST_F(WorkoutSessionFinish, ARefusedOrFailedHealthWriteIsLoggedAndTheFinishGoesOn) {
    start(monday);
    healthKit.saveAnswer = FakeAnswer::error;
    healthKit.saveError = "HealthKit permission denied for workouts";
    ASSERT_TRUE(finish(true).has_value());
    EXPECT_TRUE(loggedStartingWith(QStringLiteral("Failed to save workout to Apple Health: "), EKorvellaLoggerLevels::error));
    EXPECT_TRUE(loggedAt(QStringLiteral("User needs to enable workout write permission in Apple Health app"),
                         EKorvellaLoggerLevels::warning));
    EXPECT_FALSE(holder->isActive());
}

TEST_F(WorkoutSessionFinish, WithoutAnyLogTheSessionIsStillStoredAndNothingGoesToHealth) {
    start(monday, 0);
    ASSERT_TRUE(finish(true).has_value());
    EXPECT_TRUE(loggedAt(QStringLiteral("Empty exercise logs despite hasLoggedAnySet. WorkoutItems: 2, LoggedSets total: 0, "
                                        "SuperSets: 0"),
                         EKorvellaLoggerLevels::error));
    EXPECT_TRUE(store->advancedExerciseLogs()->empty());
    EXPECT_EQ(store->workoutSessions()->size(), 1u);
    EXPECT_EQ(healthKit.authorisations, 0);
    EXPECT_TRUE(healthKit.saves.empty());
}

TEST_F(WorkoutSessionFinish, UnregisteredLaterServicesFailTheirStepsAndTheFinishGoesOn) {
    auto s = services();
    s.gamificationService = nullptr;
    s.dataAnalysisService = nullptr;
    s.workoutPlanGeneratorService = nullptr;
    makeHolder(s);
    start(monday);
    ASSERT_TRUE(finish(true).has_value());
    EXPECT_TRUE(loggedStartingWith(QStringLiteral("Failed to process gamification: "), EKorvellaLoggerLevels::error));
    EXPECT_TRUE(loggedStartingWith(QStringLiteral("Error generating progressed workout items: "),
                                   EKorvellaLoggerLevels::error));
    ASSERT_EQ(healthKit.saves.size(), 1u);
    EXPECT_EQ(healthKit.saves[0].kilocalories, 0);  // no estimate
    EXPECT_EQ(store->workoutSessions()->size(), 1u);
    EXPECT_EQ(plans.plan->settings.currentWeekDayIndex, 3);
}

struct DurationCase {
    const char *name;
    std::optional<int> adjusted;  // the clock's answer; its own when none
    bool ticks;                   // the clock ticks while time passes
    int expected;
};
void PrintTo(const DurationCase &c, std::ostream *os) { *os << c.name; }
const DurationCase kDurationCases[] = {
    {"AdjustedDuration", std::nullopt, true, 120},
    {"ZeroFallsBackToTheClocksLastValue", 0, true, 90},
    {"NeverTickedFallsBackToTheWallClock", 0, false, 120},
};
class WorkoutSessionFinishDuration : public WorkoutSessionFinish,
                                     public ::testing::WithParamInterface<DurationCase> {};

TEST_P(WorkoutSessionFinishDuration, TakesTheFirstValueAboveZero) {
    const DurationCase &c = GetParam();
    start(monday);
    // 90 s with the clock ticking (or without a ticker), then 30 s in which
    // no tick comes: the clock shows 90, the wall clock says 120.
    if (c.ticks) {
        time.advance(90s);
    } else {
        clockTimer->endTimer();
        time.setNow(time.now().addSecs(90));
    }
    time.setNow(time.now().addSecs(30));
    clockTimer->adjusted = c.adjusted;  // what the finish's own measurement gives
    const auto finished = finish(true, false);
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(finished->workoutSessionItem->workoutDuration, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Fallbacks, WorkoutSessionFinishDuration, ::testing::ValuesIn(kDurationCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Rest, re-entry and failure ----------------------------------------------------

TEST_F(WorkoutSessionFinish, ARunningRestEndsSilently) {
    start(monday);
    holder->startRestTimer(60);
    time.advance(10s);
    ASSERT_NE(holder->restCountdownTimer().timerState(), TimerState::inactive);
    ASSERT_TRUE(finish(true, false).has_value());
    EXPECT_EQ(holder->restCountdownTimer().timerState(), TimerState::inactive);
    EXPECT_FALSE(holder->shouldPlayRestOverSound());
    EXPECT_TRUE(notifications.calls.contains(QStringLiteral("resetRestTimerNotification")));
    time.advance(2min);
    drain();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->plays().isEmpty());
}

TEST_F(WorkoutSessionFinish, ASecondCallWhileOneRunsGivesNoneAndAwardsNothingTwice) {
    start(monday);
    gamification.answer = FakeAnswer::hang;
    auto first = startFinish(true, false);
    ASSERT_TRUE(settle([&] { return gamification.gate.waiting == 1; }));
    auto second = startFinish(true, false);
    ASSERT_TRUE(settle([&] { return second->done; }));
    EXPECT_FALSE(second->result.has_value());
    EXPECT_TRUE(loggedAt(QStringLiteral("Cannot finish workout session - state is not WorkoutSessionActive"),
                         EKorvellaLoggerLevels::warning));
    gamification.gate.release();
    ASSERT_TRUE(settle([&] { return first->done; }));
    EXPECT_TRUE(first->result.has_value());
    EXPECT_EQ(gamification.calls.size(), 1u);
    EXPECT_EQ(analytics.events.count(QStringLiteral("finish_workout")), 1);
    EXPECT_EQ(store->workoutSessions()->size(), 1u);
    EXPECT_EQ(plans.plan->settings.workoutCycleIndex, 1);
    // Once over, a call without a session is refused the same way.
    EXPECT_FALSE(finish(true).has_value());
}

TEST_F(WorkoutSessionFinish, AFailingSaveEndsTheSessionAndRethrows) {
    auto s = services();
    s.exerciseLogService = nullptr;  // storing cannot work
    makeHolder(s);
    start(monday);
    EXPECT_THROW(finish(true), std::runtime_error);
    EXPECT_FALSE(holder->isActive());
    EXPECT_TRUE(loggedStartingWith(QStringLiteral("Error finishing workout session: "), EKorvellaLoggerLevels::error));
    EXPECT_FALSE(analytics.events.contains(QStringLiteral("finish_workout")));
    // A new session can start and finish.
    makeHolder(services());
    start(monday);
    EXPECT_TRUE(finish(true, false).has_value());
}

// --- A local save that fails ------------------------------------------------------

struct SaveFaultCase {
    const char *name;
    bool signedIn;
    bool localFails;  // writes of sessions and logs to the local store
    bool cloudFails;
};
void PrintTo(const SaveFaultCase &c, std::ostream *os) { *os << c.name; }
const SaveFaultCase kSaveFaultCases[] = {
    {"LocalStoreFailsSignedOut", false, true, false},
    {"BothStoresFailSignedIn", true, true, true},
    {"OnlyTheCloudFails", true, false, true},
};

class WorkoutSessionFinishSaveFault : public WorkoutSessionFinish,
                                      public ::testing::WithParamInterface<SaveFaultCase> {};

// A failed local save is an error the sheet shows, with the workout kept
// whole for the next start; a failed cloud save alone is a finish, owed to
// the cloud.
TEST_P(WorkoutSessionFinishSaveFault, AFailedLocalSaveShowsTheErrorAndKeepsTheWorkout) {
    const SaveFaultCase &c = GetParam();
    if (!c.signedIn) {
        user.userId.reset();
        user.loggedIn = false;
    }
    start(monday);
    time.advance(20min);
    if (c.localFails) {
        local->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
            if (op.kind == QLatin1String("set") && (op.path.startsWith(QLatin1String("workout_sessions/")) ||
                                                    op.path.startsWith(QLatin1String("advanced_exercise_logs/"))))
                return Fault::failure();
            return std::nullopt;
        });
    }
    if (c.cloudFails) realTime->faults().failAll();

    const SheetOutcome sheet = finishThroughSheet();
    const auto pending = awaitTask(service->pendingUploads());
    if (!c.localFails) {
        EXPECT_TRUE(sheet.closed);
        EXPECT_FALSE(sheet.alerted);
        EXPECT_FALSE(holder->isActive());
        EXPECT_EQ(storedCount(QStringLiteral("workout_sessions")), 1);
        EXPECT_EQ(storedCount(QStringLiteral("advanced_exercise_logs")), 1);
        EXPECT_EQ(pending.size(), 2u);  // the session and its log, owed to the cloud
        EXPECT_EQ(gamification.calls.size(), 1u);
        EXPECT_EQ(snapshot(), Json());
        return;
    }
    expectFailedFinish(sheet);
    // Nothing stored, nothing owed for records that are in no store; the
    // snapshot holds every logged set for the next start.
    EXPECT_EQ(storedCount(QStringLiteral("workout_sessions")), 0);
    EXPECT_EQ(storedCount(QStringLiteral("advanced_exercise_logs")), 0);
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(snapshotLoggedSets(), 2);
}

INSTANTIATE_TEST_SUITE_P(Stores, WorkoutSessionFinishSaveFault, ::testing::ValuesIn(kSaveFaultCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A start after a finish that could not store the session, of the same
// workout or of another, store still failing: the start is refused and
// brings the unstored workout back with its sets, instead of overwriting
// its snapshot; once the store works, the finish offered again stores it.
struct StartAfterFailedFinishCase {
    const char *name;
    bool sameWorkout;
};
void PrintTo(const StartAfterFailedFinishCase &c, std::ostream *os) { *os << c.name; }
const StartAfterFailedFinishCase kStartAfterFailedFinishCases[] = {{"SameWorkout", true}, {"AnotherWorkout", false}};
class WorkoutSessionStartAfterFailedFinish : public WorkoutSessionFinish,
                                             public ::testing::WithParamInterface<StartAfterFailedFinishCase> {};

TEST_P(WorkoutSessionStartAfterFailedFinish, BringsBackTheUnstoredWorkoutInsteadOfOverwritingIt) {
    start(monday);
    const QString sessionId = holder->active()->workoutSessionItem->sessionId.value_or(QString());
    ASSERT_FALSE(sessionId.isEmpty());
    local->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("set") && (op.path.startsWith(QLatin1String("workout_sessions/")) ||
                                                op.path.startsWith(QLatin1String("advanced_exercise_logs/"))))
            return Fault::failure();
        return std::nullopt;
    });
    expectFailedFinish(finishThroughSheet());
    ASSERT_EQ(snapshotLoggedSets(), 2);
    ASSERT_TRUE(holder->hasUnfinishedWorkout());

    EXPECT_FALSE(holder->startWorkoutSession(GetParam().sameWorkout ? monday : wednesday, plans.plan));
    EXPECT_TRUE(loggedAt(QStringLiteral("Cannot start workout session - the last session was not stored; "
                                        "bringing it back"),
                         EKorvellaLoggerLevels::warning));
    ASSERT_TRUE(settle([&] { return holder->isActive() && !holder->isRecoveringSession(); }));
    ASSERT_TRUE(settle([&] { return !holder->isSavingSnapshot(); }));
    EXPECT_EQ(holder->active()->workoutSessionItem->sessionId, sessionId);
    EXPECT_EQ(holder->active()->workout->returnNumberOfLoggedTotalSets(), 2);
    EXPECT_EQ(snapshotLoggedSets(), 2);
    EXPECT_EQ(snapshot()["workout_session_item"]["identifier"], sessionId.toStdString());
    // Running again, it refuses any other start as a running session does.
    EXPECT_FALSE(holder->startWorkoutSession(wednesday, plans.plan));
    EXPECT_EQ(holder->active()->workoutSessionItem->sessionId, sessionId);

    local->faults().clear();
    const auto finished = finish(true, false);
    ASSERT_TRUE(finished.has_value());
    ASSERT_EQ(store->workoutSessions()->size(), 1u);
    EXPECT_EQ(store->workoutSessions()->front()->sessionId, sessionId);
    EXPECT_EQ(finished->workout->returnNumberOfLoggedTotalSets(), 2);
    EXPECT_EQ(snapshot(), Json());
    EXPECT_FALSE(holder->hasUnfinishedWorkout());
    // Nothing is kept now: the next start goes through.
    EXPECT_TRUE(holder->startWorkoutSession(wednesday, plans.plan));
}

INSTANTIATE_TEST_SUITE_P(Workouts, WorkoutSessionStartAfterFailedFinish,
                         ::testing::ValuesIn(kStartAfterFailedFinishCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Sign-out ends a running workout, or the one a failed finish kept, before
// the wipe: its snapshot is gone, the writer idle, and a set logged after
// that (the set page still open) writes nothing for the next account.
TEST_F(WorkoutSessionFinish, DiscardingForSignOutEndsTheWorkoutAndNothingOfItIsWrittenAfter) {
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept by a failed finish" : "running");
        holder.reset();
        monday->resetTrackingVariables();
        start(monday);
        if (kept) {
            local->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
                if (op.kind == QLatin1String("set") && op.path.startsWith(QLatin1String("workout_sessions/")))
                    return Fault::failure();
                return std::nullopt;
            });
            EXPECT_THROW(finish(true, false), std::exception);
            local->faults().clear();
            ASSERT_FALSE(holder->isActive());
        }
        ASSERT_TRUE(holder->hasUnfinishedWorkout());
        bool ended = false;
        bool done = false;
        runDetached([&]() -> QCoro::Task<void> {
            ended = co_await holder->discardUnfinishedWorkout();
            done = true;
        });
        ASSERT_TRUE(settle([&] { return done; }));
        EXPECT_TRUE(ended);
        EXPECT_FALSE(holder->isActive());
        EXPECT_FALSE(holder->isSavingSnapshot());
        EXPECT_FALSE(holder->hasUnfinishedWorkout());
        EXPECT_EQ(snapshot(), Json());
        EXPECT_EQ(storedCount(QStringLiteral("workout_sessions")), 0);

        monday->returnSequentialSets().back()->setLogged = true;
        holder->saveAndUpdate();
        drain();
        EXPECT_EQ(snapshot(), Json());
    }
}

// The local store's own file failing under the running app.
enum class BadStore { full, readOnly, overwritten };
struct BadStoreCase {
    const char *name;
    BadStore kind;
};
void PrintTo(const BadStoreCase &c, std::ostream *os) { *os << c.name; }
const BadStoreCase kBadStoreCases[] = {
    {"DiskFull", BadStore::full},
    {"ReadOnly", BadStore::readOnly},
    {"FileOverwrittenWithGarbage", BadStore::overwritten},
};
class WorkoutSessionFinishBadStore : public WorkoutSessionFinish, public ::testing::WithParamInterface<BadStoreCase> {};

TEST_P(WorkoutSessionFinishBadStore, EndsInTheErrorAlertWithTheSnapshotKept) {
    const BadStore kind = GetParam().kind;
    start(monday);
    const QString sessionId = holder->active()->workoutSessionItem->sessionId.value_or(QString());
    SqliteConnection &db = localBackend->connection();
    QFile file(localBackend->filePath());
    QByteArray original;
    switch (kind) {
    case BadStore::full:
        // The file may not grow, and what room it had is taken.
        db.exec(QStringLiteral("PRAGMA max_page_count = 1"));
        for (int i = 0;; ++i) {
            ASSERT_LT(i, 100000);
            try {
                awaitTask(localBackend->writeDocument(QStringLiteral("filler"), QString::number(i),
                                                      Json{{"pad", std::string(300, 'x')}}));
            } catch (const StorageError &) {
                break;
            }
        }
        break;
    case BadStore::readOnly:
        // What SQLite answers for a file it cannot write.
        db.exec(QStringLiteral("PRAGMA query_only = ON"));
        break;
    case BadStore::overwritten:
        // The pages in the file, not in the log, and none of them cached:
        // every read goes to the garbage.
        db.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        original = file.readAll();
        file.seek(0);
        file.write(QByteArray("garbage!").repeated(int(original.size() / 8) + 1));
        file.flush();
        db.exec(QStringLiteral("PRAGMA shrink_memory"));
        break;
    }
    QStringList reached;
    local->faults().setRule([&](const StoreOperation &op) -> std::optional<Fault> {
        reached << op.kind + QLatin1Char(' ') + op.path;
        return std::nullopt;
    });

    expectFailedFinish(finishThroughSheet());
    EXPECT_FALSE(reached.contains(QStringLiteral("delete partial_workout_sessions/") + sessionId));

    // The file mended: the snapshot is there with every logged set, and no
    // session or log.
    switch (kind) {
    case BadStore::full:
        db.exec(QStringLiteral("PRAGMA max_page_count = 1073741823"));
        break;
    case BadStore::readOnly:
        db.exec(QStringLiteral("PRAGMA query_only = OFF"));
        break;
    case BadStore::overwritten:
        file.seek(0);
        file.write(original);
        file.flush();
        db.exec(QStringLiteral("PRAGMA shrink_memory"));
        break;
    }
    local->faults().clear();
    EXPECT_EQ(snapshotLoggedSets(), 2);
    EXPECT_EQ(storedCount(QStringLiteral("workout_sessions")), 0);
    EXPECT_EQ(storedCount(QStringLiteral("advanced_exercise_logs")), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, WorkoutSessionFinishBadStore, ::testing::ValuesIn(kBadStoreCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Starting while a session runs or finishes ---------------------------------------

TEST_F(WorkoutSessionFinish, AStartIsRefusedWhileASessionRunsOrFinishes) {
    start(monday);
    const auto first = holder->active()->workoutSessionItem;

    holder->startWorkoutSession(wednesday, plans.plan);
    ASSERT_TRUE(holder->isActive());
    EXPECT_EQ(holder->active()->workoutSessionItem, first);
    EXPECT_TRUE(loggedAt(QStringLiteral("Cannot start workout session - a session is already active"),
                         EKorvellaLoggerLevels::warning));

    // While the finish waits for the points, a second workout is started and
    // a set logged on it.
    gamification.answer = FakeAnswer::hang;
    auto finishing = startFinish(true, false);
    ASSERT_TRUE(settle([&] { return gamification.gate.waiting == 1; }));
    holder->startWorkoutSession(wednesday, plans.plan);
    EXPECT_EQ(holder->active()->workoutSessionItem, first);
    EXPECT_TRUE(loggedAt(QStringLiteral("Cannot start workout session - a finish is in progress"),
                         EKorvellaLoggerLevels::warning));
    wednesday->returnSequentialSets().front()->setLogged = true;
    holder->saveAndUpdate();
    gamification.gate.release();
    ASSERT_TRUE(settle([&] { return finishing->done; }));
    ASSERT_FALSE(finishing->error);
    ASSERT_TRUE(finishing->result.has_value());
    ASSERT_EQ(store->workoutSessions()->size(), 1u);
    EXPECT_EQ(store->workoutSessions()->front()->sessionId, first->sessionId);
    EXPECT_FALSE(holder->isActive());
    EXPECT_EQ(snapshot(), Json());

    // Once the finish is over, a start goes through.
    EXPECT_TRUE(holder->startWorkoutSession(wednesday, plans.plan));
    EXPECT_NE(holder->active()->workoutSessionItem, first);
}

}  // namespace
}  // namespace korvella::test::workout_session_finish_test
