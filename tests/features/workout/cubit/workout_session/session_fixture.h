#pragma once

// The workout session holder over the real stores (embedded, in a temporary
// data dir), on virtual time in Berlin with fixed ids, with recording fakes
// for notifications, analytics, the watch, the wake lock, the sound, the
// app state and the navigation.

#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "platform/device/app_state_source.h"
#include "platform/device/sound_player.h"
#include "platform/device/wake_lock.h"
#include "support/null_analytics.h"
#include "support/scripted_finish_services.h"
#include "services/notifications/fake_notification_service.h"
#include "services/watch/watch_service_protocol.h"
#include "services/workout_plan/timer_service.h"
#include "services/workout_plan/workout_plan_fixture.h"

#include <vector>

namespace korvella::test {

class RecordingSessionAnalytics : public NullAnalytics {
public:
    void logCustomEvent(KVAnalyticsEvent event) override { events.push_back(event); }
    int count(KVAnalyticsEvent event) const { return int(std::count(events.begin(), events.end(), event)); }
    std::vector<KVAnalyticsEvent> events;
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
    void receive(const Json &context) { publishIncomingContext(context); }
    std::vector<Json> sent;
};

class RecordingSessionNavigator : public WorkoutSessionNavigatorProtocol {
public:
    void pushTrainHub() override { ++pushes; }
    int pushes = 0;
};

class SessionTest : public WorkoutPlanTest {
protected:
    void SetUp() override {
        WorkoutPlanTest::SetUp();
        time.install();
        makeCubit();
    }
    void TearDown() override {
        cubit.reset();
        WorkoutPlanTest::TearDown();
    }

    void makeCubit() {
        cubit.reset();
        workoutClock = std::make_shared<TimerService>(time, time);
        restCountdown = std::make_shared<TimerService>(time, time);
        WorkoutSessionCubit::Services s;
        s.userService = &user;
        s.analyticsService = &analytics;
        s.dataService = service.get();
        s.notificationService = &notifications;
        s.watchService = &watch;
        s.exerciseService = &catalogue;
        s.exerciseLogService = store.get();
        s.workoutPlanService = plans.get();
        s.healthKitService = &health;
        s.workoutPlanGeneratorService = &progression;
        s.gamificationService = &points;
        s.navigator = &navigator;
        s.wakeLock = &wakeLock;
        s.appStateSource = &appState;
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
        s.idGenerator = &sessionIds;
        cubit = std::make_unique<WorkoutSessionCubit>(std::move(s), restCountdown, workoutClock);
    }

    // A workout of two exercises with two working sets each, none logged.
    WorkoutPtr twoExerciseWorkout(const QString &id = QStringLiteral("w1")) {
        auto w = workoutOf({exercise(QStringLiteral("bench"), {{50, 8, std::nullopt, false}, {55, 6, std::nullopt, false}}),
                            exercise(QStringLiteral("squat"), {{80, 5, std::nullopt, false}, {85, 5, std::nullopt, false}})});
        w->name = id;
        w->workoutId = id;
        return w;
    }

    // The stored snapshot saved last; null when there is none.
    Json snapshot() { return newestStoredSnapshot(); }
    bool hasSnapshot() {
        const Json s = snapshot();
        return s.is_object() && !s.empty();
    }
    // Turns the event loop until the snapshot writes and deletes are done
    // (they land on the store's writer thread).
    void settleSnapshot() {
        drain();
        EXPECT_TRUE(settle([&] { return !cubit || !cubit->isSavingSnapshot(); }));
        drain();
    }

    const WorkoutSessionActive &active() const {
        const auto *a = cubit->active();
        EXPECT_TRUE(a);
        static const WorkoutSessionActive none;
        return a ? *a : none;
    }

    FakeNotificationService notifications;
    RecordingSessionAnalytics analytics;
    RecordingWatch watch;
    RecordingSessionNavigator navigator;
    ProgressionGeneratorFake progression;
    RecordingGamificationService points;
    RecordingWakeLock wakeLock;
    RecordingSoundPlayer *sound = nullptr;
    AppStateSource appState;
    SequentialIds sessionIds{QStringLiteral("session-")};
    std::shared_ptr<TimerService> workoutClock;
    std::shared_ptr<TimerService> restCountdown;
    std::unique_ptr<WorkoutSessionCubit> cubit;
};

}  // namespace korvella::test
