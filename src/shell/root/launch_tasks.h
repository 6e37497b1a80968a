#pragma once

// The two tasks the root view starts at launch: the experience-point
// migration check with its celebration, and the daily-briefing check. Both
// poll on the injected clock and timers; neither waits for the other.

#include "core/async.h"
#include "core/json.h"
#include "features/assistant/cubit/daily_briefing_coach_protocol.h"
#include "features/assistant/enums/assistant_enums.h"
#include "services/gamification/gamification_migration_protocol.h"

#include <QObject>

#include <chrono>
#include <functional>

namespace korvella {

class Clock;
class ExerciseLogServiceProtocol;
class FrameScheduler;
class NotificationServiceProtocol;
class OverlayNavigatorKeyProtocol;
class Scheduler;
class SharedPrefs;
class UserServiceProtocol;

// What the launch tasks ask of the coach.
class LaunchCoachProtocol : public DailyBriefingCoachProtocol {
public:
    virtual AssistantStatus status() const = 0;
    virtual AssistantMode mode() const = 0;
};

struct LaunchTaskDependencies {
    ExerciseLogServiceProtocol &exerciseLogService;
    GamificationMigrationProtocol &gamification;
    LaunchCoachProtocol &coach;
    UserServiceProtocol &userService;
    NotificationServiceProtocol &notificationService;
    OverlayNavigatorKeyProtocol &overlayNavigatorKey;
    SharedPrefs &prefs;
    // Shows the celebration of `result` over everything; completes when closed.
    std::function<QCoro::Task<void>(MigrationResult result)> showCelebration;
    Clock &clock;
    Scheduler &scheduler;
    FrameScheduler &frames;
};

class LaunchTasks : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kCelebrationGiveUp{30000};
    static constexpr std::chrono::milliseconds kShortWait{200};
    static constexpr std::chrono::milliseconds kCoachWait{500};
    static constexpr std::chrono::milliseconds kBriefingGiveUp{8000};
    static constexpr std::chrono::milliseconds kBriefingPoll{100};
    static constexpr std::chrono::milliseconds kBriefingDelay{2000};

    explicit LaunchTasks(LaunchTaskDependencies dependencies, QObject *parent = nullptr);
    ~LaunchTasks() override;

    // Runs the migration check now and on every change of the exercise-log
    // store and of the user service (the award waits for the complete
    // history), then the briefing check once after the next frame.
    void start();

private:
    GuardedTask checkGamificationMigration();
    GuardedTask showMigrationCelebration();
    GuardedTask maybeShowDailyBriefing();
    bool userDocumentSettled() const;

    LaunchTaskDependencies d_;
    QMetaObject::Connection storeListener_;
    QMetaObject::Connection userListener_;
    bool celebrationWaiting_ = false;  // one wait for the celebration at a time
};

}  // namespace korvella
