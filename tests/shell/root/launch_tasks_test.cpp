#include "shell/root/launch_tasks.h"

#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "shell/navigator_keys.h"
#include "core/clock.h"
#include "platform/device/shared_prefs.h"
#include "support/await_task.h"
#include "support/prefs_on_virtual_time.h"
#include "support/virtual_time.h"
#include "services/notifications/fake_notification_service.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace launch_tasks_test {

using namespace korvella;
using namespace std::chrono_literals;

namespace {

class Sessions : public ExerciseLogServiceProtocol {
public:
    void updateAdvancedExerciseLogsFromWorkout(Workout &, WorkoutSessionItem &) override {}
    void reset() override {}
    void setLoaded(bool locally, bool fromCloud) {
        workoutSessionsLoadedLocally_ = locally;
        workoutSessionsLoadedFromDatabase_ = fromCloud;
    }
};

class Gamification : public GamificationMigrationProtocol {
public:
    QCoro::Task<void> checkAndRunMigration(ExerciseLogServiceProtocol &) override {
        ++checks;
        if (!done) {
            done = true;
            pending = MigrationResult{1200, 0, UserRank::rookie, {}, 0};
        }
        co_return;
    }
    std::optional<MigrationResult> pendingMigrationResult() const override { return pending; }
    void clearPendingMigrationResult() override { pending.reset(); }
    int checks = 0;
    bool done = false;
    std::optional<MigrationResult> pending;
};

class Coach : public LaunchCoachProtocol {
public:
    QCoro::Task<void> triggerDailyBriefing() override {
        ++briefings;
        co_return;
    }
    AssistantStatus status() const override { return coachStatus; }
    AssistantMode mode() const override { return coachMode; }
    AssistantStatus coachStatus = AssistantStatus::inactive;
    AssistantMode coachMode = AssistantMode::none;
    int briefings = 0;
};

class Notifications : public test::FakeNotificationService {
public:
    bool openedFromExternalSource() const override { return opened; }
    bool hasPendingDailyBriefing() const override { return pending; }
    bool opened = false;
    bool pending = false;
};

class Frames : public FrameScheduler {
public:
    void addPostFrameCallback(std::function<void()> callback) override { callbacks.push_back(std::move(callback)); }
    void drawFrame() {
        auto due = std::move(callbacks);
        callbacks.clear();
        for (auto &c : due) c();
    }
    std::vector<std::function<void()>> callbacks;
};

class LaunchTasksTest : public test::PrefsOnVirtualTimeTest {
protected:
    void SetUp() override {
        PrefsOnVirtualTimeTest::SetUp();
        users.loggedIn = true;
        users.serverLoaded = true;
    }
    void TearDown() override {
        tasks.reset();
        overlay.unmount();
        PrefsOnVirtualTimeTest::TearDown();
    }
    LaunchTasks &start() {
        tasks = std::make_unique<LaunchTasks>(LaunchTaskDependencies{
            .exerciseLogService = sessions,
            .gamification = gamification,
            .coach = coach,
            .userService = users,
            .notificationService = notifications,
            .overlayNavigatorKey = overlay,
            .prefs = prefs,
            .showCelebration = [this](MigrationResult result) -> QCoro::Task<void> {
                celebrated.push_back(result);
                co_return;
            },
            .clock = time,
            .scheduler = time,
            .frames = frames,
        });
        tasks->start();
        return *tasks;
    }

    Sessions sessions;
    Gamification gamification;
    Coach coach;
    test::FakeUserService users;
    Notifications notifications;
    OverlayNavigatorKey overlay;
    QObject overlayNavigator;
    Frames frames;
    std::vector<MigrationResult> celebrated;
    std::unique_ptr<LaunchTasks> tasks;
};

}  // namespace

// --- Daily briefing at launch ---

struct BriefingCase {
    const char *name;
    bool signedIn;
    bool givenToday;
    bool pendingTap;
    bool openedFromPush;
    bool briefing;
};
void PrintTo(const BriefingCase &c, std::ostream *os) { *os << c.name; }

class LaunchBriefing : public LaunchTasksTest, public ::testing::WithParamInterface<BriefingCase> {};

TEST_P(LaunchBriefing, FollowsTheTable) {
    const BriefingCase &c = GetParam();
    users.loggedIn = c.signedIn;
    if (c.givenToday) prefs.setString(QStringLiteral("last_daily_briefing_date"), QStringLiteral("2024-03-05"));
    notifications.pending = c.pendingTap;
    notifications.opened = c.openedFromPush;
    overlay.mount(&overlayNavigator);
    start();
    frames.drawFrame();
    time.advance(1999ms);
    EXPECT_EQ(coach.briefings, 0);  // two seconds after the check at the earliest
    time.advance(1ms);
    EXPECT_EQ(coach.briefings, c.briefing ? 1 : 0);
    EXPECT_EQ(notifications.calls.contains(QStringLiteral("clearPendingDailyBriefing")), c.briefing);
}

INSTANTIATE_TEST_SUITE_P(Table, LaunchBriefing,
                         ::testing::Values(BriefingCase{"SignedIn", true, false, false, false, true},
                                           BriefingCase{"SignedOut", false, false, false, false, false},
                                           BriefingCase{"GivenToday", true, true, false, false, false},
                                           BriefingCase{"GivenTodayButTapPending", true, true, true, false, true},
                                           BriefingCase{"OpenedFromAPush", true, false, false, true, false},
                                           BriefingCase{"OpenedFromTheBriefingTap", true, false, true, true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(LaunchTasksTest, TheBriefingWaitsForTheFrameAndTheUserDocumentAtMostEightSeconds) {
    users.serverLoaded = false;  // never arrives
    start();
    EXPECT_EQ(frames.callbacks.size(), 1u);
    time.advance(20s);
    EXPECT_EQ(coach.briefings, 0);  // nothing before the frame
    frames.drawFrame();
    time.advance(8000ms);
    time.advance(2000ms);
    EXPECT_EQ(coach.briefings, 0);  // still polling: the limit is passed only after 8 s
    time.advance(100ms);
    time.advance(2000ms);
    EXPECT_EQ(coach.briefings, 1);  // decided with what it had
}

TEST_F(LaunchTasksTest, TheBriefingIsNotStartedOverAnActiveCoach) {
    overlay.mount(&overlayNavigator);
    coach.coachStatus = AssistantStatus::active;
    coach.coachMode = AssistantMode::chat;
    start();
    frames.drawFrame();
    time.advance(3s);
    EXPECT_EQ(coach.briefings, 0);
}

TEST_F(LaunchTasksTest, AWantedBriefingIsOffAtLaunch) {
    prefs.setBool(QStringLiteral("daily_briefing_enabled"), false);
    overlay.mount(&overlayNavigator);
    start();
    frames.drawFrame();
    time.advance(3s);
    EXPECT_EQ(coach.briefings, 0);
}

// --- Migration celebration ---

TEST_F(LaunchTasksTest, TheMigrationWaitsForLoadedSessionsAndRunsAgainOnStoreChanges) {
    overlay.mount(&overlayNavigator);
    start();
    EXPECT_EQ(gamification.checks, 0);  // nothing loaded yet
    sessions.setLoaded(true, false);
    Q_EMIT sessions.changed(QString());
    EXPECT_EQ(gamification.checks, 1);
    time.advance(499ms);
    EXPECT_TRUE(celebrated.empty());
    time.advance(1ms);
    ASSERT_EQ(celebrated.size(), 1u);
    EXPECT_EQ(celebrated.front().xpAwarded, 1200);
    EXPECT_FALSE(gamification.pending.has_value());
    Q_EMIT sessions.changed(QString());
    time.advance(5s);
    EXPECT_EQ(gamification.checks, 2);
    EXPECT_EQ(celebrated.size(), 1u);  // shown once
}

TEST_F(LaunchTasksTest, TheCelebrationPollsIn200And500MsStepsAndGivesUpAfter30sLeavingTheResultPending) {
    sessions.setLoaded(true, false);
    users.serverLoaded = false;  // the user document is not read yet: 200 ms steps
    start();
    time.advance(10s);
    EXPECT_TRUE(celebrated.empty());
    // Then the conversational onboarding keeps the coach busy: 500 ms steps.
    users.serverLoaded = true;
    overlay.mount(&overlayNavigator);
    coach.coachMode = AssistantMode::conversationalOnboarding;
    time.advance(20s);
    EXPECT_TRUE(celebrated.empty());
    time.advance(1s);  // past 30 s: given up
    coach.coachMode = AssistantMode::none;
    time.advance(5s);
    EXPECT_TRUE(celebrated.empty());
    EXPECT_TRUE(gamification.pending.has_value());
    // The next store notification tries again.
    Q_EMIT sessions.changed(QString());
    time.advance(500ms);
    EXPECT_EQ(celebrated.size(), 1u);
}

TEST_F(LaunchTasksTest, TheCelebrationLeavesTheLoopOnTheStepAfterItsConditionsHold) {
    sessions.setLoaded(true, false);
    coach.coachStatus = AssistantStatus::active;
    coach.coachMode = AssistantMode::postOnboarding;
    overlay.mount(&overlayNavigator);
    start();
    time.advance(1000ms);  // two 500 ms steps
    coach.coachStatus = AssistantStatus::inactive;
    time.advance(499ms);   // the step that sees it, then the 500 ms wait
    EXPECT_TRUE(celebrated.empty());
    time.advance(501ms);
    EXPECT_EQ(celebrated.size(), 1u);
}

}  // namespace launch_tasks_test
