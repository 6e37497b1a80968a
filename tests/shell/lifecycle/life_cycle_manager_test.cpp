#include "shell/lifecycle/life_cycle_manager.h"

#include "features/assistant/cubit/daily_briefing_coach_protocol.h"
#include "platform/device/shared_prefs.h"
#include "support/prefs_on_virtual_time.h"
#include "services/notifications/fake_notification_service.h"
#include "support/null_workout_plan_service.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace life_cycle_manager_test {

using namespace korvella;
using namespace std::chrono_literals;

namespace {

// Every call of the three collaborators lands in one list, in order.
class Notifications : public test::FakeNotificationService {
public:
    explicit Notifications(QStringList &log) : log_(log) {}
    bool openedFromExternalSource() const override { return opened; }
    bool hasPendingDailyBriefing() const override { return pending; }
    bool opened = false;
    bool pending = false;

protected:
    void note(const QString &call) override { log_ << call; }

private:
    QStringList &log_;
};

class Plans : public korvella::test::NullWorkoutPlanService {
public:
    explicit Plans(QStringList &log) : log_(log) {}
    std::shared_ptr<WorkoutPlan> workoutPlan() const override { return nullptr; }
    void reset() override {}
    QCoro::Task<void> saveCurrentWorkoutPlanToDatabase() override {
        log_ << QStringLiteral("savePlan");
        co_return;
    }

private:
    QStringList &log_;
};

class Coach : public DailyBriefingCoachProtocol {
public:
    explicit Coach(QStringList &log) : log_(log) {}
    QCoro::Task<void> triggerDailyBriefing() override {
        log_ << QStringLiteral("briefing");
        co_return;
    }

private:
    QStringList &log_;
};

class LifeCycleManagerTest : public test::PrefsOnVirtualTimeTest {
protected:
    QStringList log;
    Notifications notifications{log};
    Plans plans{log};
    Coach coach{log};
    LifeCycleManager manager{notifications, plans, coach, prefs, false};
};

}  // namespace

TEST(LifeCycleStates, QtApplicationStatesMapToTheFiveStates) {
    EXPECT_EQ(LifeCycleManager::fromApplicationState(Qt::ApplicationActive), AppLifecycleState::resumed);
    EXPECT_EQ(LifeCycleManager::fromApplicationState(Qt::ApplicationInactive), AppLifecycleState::inactive);
    EXPECT_EQ(LifeCycleManager::fromApplicationState(Qt::ApplicationHidden), AppLifecycleState::hidden);
    EXPECT_EQ(LifeCycleManager::fromApplicationState(Qt::ApplicationSuspended), AppLifecycleState::paused);
}

TEST_F(LifeCycleManagerTest, BackgroundSavesThePlanAtEachStep) {
    manager.didChangeAppLifecycleState(AppLifecycleState::inactive);
    manager.didChangeAppLifecycleState(AppLifecycleState::hidden);
    manager.didChangeAppLifecycleState(AppLifecycleState::paused);
    manager.didChangeAppLifecycleState(AppLifecycleState::detached);
    EXPECT_EQ(log, (QStringList{"savePlan", "savePlan", "savePlan"}));
}

TEST_F(LifeCycleManagerTest, ResumeCancelsInactivityRemindersAndOffersTheBriefing) {
    struct Case {
        const char *name;
        bool enabled;
        std::optional<QString> lastBriefing;
        bool opened;
        bool pending;
        bool briefing;
    } cases[] = {
        {"first return of the day", true, std::nullopt, false, false, true},
        {"briefing given yesterday", true, QStringLiteral("2024-03-04"), false, false, true},
        {"briefing given today", true, QStringLiteral("2024-03-05"), false, false, false},
        {"given today but a briefing tap is pending", true, QStringLiteral("2024-03-05"), true, true, true},
        {"opened from another notification", true, std::nullopt, true, false, false},
        {"briefings switched off", false, std::nullopt, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        prefs.setBool(QStringLiteral("daily_briefing_enabled"), c.enabled);
        if (c.lastBriefing) {
            prefs.setString(QStringLiteral("last_daily_briefing_date"), *c.lastBriefing);
        } else {
            prefs.remove(QStringLiteral("last_daily_briefing_date"));
        }
        notifications.opened = c.opened;
        notifications.pending = c.pending;

        manager.didChangeAppLifecycleState(AppLifecycleState::resumed);
        ASSERT_FALSE(log.isEmpty());
        EXPECT_EQ(log.first(), QStringLiteral("resetWorkoutInactivity"));
        time.advance(999ms);
        EXPECT_FALSE(log.contains(QStringLiteral("briefing"))) << "the briefing waits a second";
        time.advance(1ms);
        EXPECT_EQ(log.contains(QStringLiteral("briefing")), c.briefing);
        EXPECT_EQ(log.contains(QStringLiteral("clearPendingDailyBriefing")), c.briefing);
        EXPECT_FALSE(log.contains(QStringLiteral("savePlan")));
    }
}

TEST_F(LifeCycleManagerTest, AManagerGoneBeforeTheWaitStartsNoBriefing) {
    auto early = std::make_unique<LifeCycleManager>(notifications, plans, coach, prefs, false);
    early->didChangeAppLifecycleState(AppLifecycleState::resumed);
    early.reset();
    time.advance(2s);
    EXPECT_FALSE(log.contains(QStringLiteral("briefing")));
}

}  // namespace life_cycle_manager_test
