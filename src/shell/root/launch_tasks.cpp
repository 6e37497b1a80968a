#include "shell/root/launch_tasks.h"

#include "shell/lifecycle/life_cycle_manager.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "core/clock.h"
#include "core/navigator_key_protocol.h"
#include "services/notifications/notification_service_protocol.h"

#include <QPointer>

namespace korvella {

LaunchTasks::LaunchTasks(LaunchTaskDependencies dependencies, QObject *parent)
    : QObject(parent), d_(std::move(dependencies)) {}

LaunchTasks::~LaunchTasks() {
    disconnect(storeListener_);
    disconnect(userListener_);
}

void LaunchTasks::start() {
    runGuarded(this, QStringLiteral("LaunchTasks.checkGamificationMigration"), &LaunchTasks::checkGamificationMigration);
    storeListener_ = connect(
        &d_.exerciseLogService, &ExerciseLogServiceProtocol::changed, this,
        [this] {
            runGuarded(this, QStringLiteral("LaunchTasks.checkGamificationMigration"),
                       &LaunchTasks::checkGamificationMigration);
        },
        Qt::DirectConnection);
    userListener_ = connect(
        &d_.userService, &UserServiceProtocol::changed, this,
        [this] {
            runGuarded(this, QStringLiteral("LaunchTasks.checkGamificationMigration"),
                       &LaunchTasks::checkGamificationMigration);
        },
        Qt::DirectConnection);
    d_.frames.addPostFrameCallback([self = QPointer<LaunchTasks>(this)] {
        if (self) runGuarded(self.data(), QStringLiteral("LaunchTasks.maybeShowDailyBriefing"), &LaunchTasks::maybeShowDailyBriefing);
    });
}

bool LaunchTasks::userDocumentSettled() const {
    return !d_.userService.isUserLoggedIn() || d_.userService.isServerUserDataLoaded();
}

GuardedTask LaunchTasks::checkGamificationMigration() {
    ExerciseLogServiceProtocol &store = d_.exerciseLogService;
    if (!store.workoutSessionsLoadedLocally() && !store.workoutSessionsLoadedFromDatabase()) co_return;
    co_await d_.gamification.checkAndRunMigration(store);
    if (d_.gamification.pendingMigrationResult() && !celebrationWaiting_) {
        celebrationWaiting_ = true;
        runGuarded(this, QStringLiteral("LaunchTasks.showMigrationCelebration"), &LaunchTasks::showMigrationCelebration);
    }
}

GuardedTask LaunchTasks::showMigrationCelebration() {
    const qint64 started = d_.clock.nowMs();
    // Clears the flag however the wait ends, unless the tasks are gone.
    struct Done {
        QPointer<LaunchTasks> tasks;
        ~Done() {
            if (tasks) tasks->celebrationWaiting_ = false;
        }
    } done{this};
    while (true) {
        if (d_.clock.nowMs() - started > kCelebrationGiveUp.count()) co_return;  // the result stays pending
        if (!d_.overlayNavigatorKey.isMounted() || !userDocumentSettled()) {
            co_await sleepFor(kShortWait, d_.scheduler);
            continue;
        }
        const AssistantMode mode = d_.coach.mode();
        if (mode == AssistantMode::onboarding || mode == AssistantMode::conversationalOnboarding ||
            (d_.coach.status() == AssistantStatus::active && mode == AssistantMode::postOnboarding)) {
            co_await sleepFor(kCoachWait, d_.scheduler);
            continue;
        }
        break;
    }
    co_await sleepFor(kCoachWait, d_.scheduler);
    const std::optional<MigrationResult> result = d_.gamification.pendingMigrationResult();
    if (!result || !d_.overlayNavigatorKey.isMounted()) co_return;
    d_.gamification.clearPendingMigrationResult();
    if (d_.showCelebration) co_await d_.showCelebration(*result);
}

GuardedTask LaunchTasks::maybeShowDailyBriefing() {
    const qint64 started = d_.clock.nowMs();
    while (!(d_.overlayNavigatorKey.isMounted() && userDocumentSettled()) &&
           d_.clock.nowMs() - started <= kBriefingGiveUp.count()) {
        co_await sleepFor(kBriefingPoll, d_.scheduler);
    }
    if (!d_.userService.isUserLoggedIn()) co_return;
    if (!dailyBriefingDue(d_.prefs, d_.notificationService, d_.clock)) co_return;
    d_.notificationService.clearPendingDailyBriefing();
    co_await sleepFor(kBriefingDelay, d_.scheduler);
    if (d_.coach.status() != AssistantStatus::active || d_.coach.mode() == AssistantMode::none) {
        runDetached(d_.coach.triggerDailyBriefing());
    }
}

}  // namespace korvella
