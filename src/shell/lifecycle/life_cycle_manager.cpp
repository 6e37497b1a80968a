#include "shell/lifecycle/life_cycle_manager.h"

#include "core/clock.h"
#include "core/korvella_logger.h"
#include "features/assistant/cubit/daily_briefing_coach_protocol.h"
#include "platform/device/app_state_source.h"
#include "platform/device/shared_prefs.h"
#include "services/notifications/notification_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>

namespace korvella {

namespace {
const QString kDailyBriefingEnabled = QStringLiteral("daily_briefing_enabled");
const QString kLastDailyBriefingDate = QStringLiteral("last_daily_briefing_date");
}  // namespace

QString toString(AppLifecycleState state) {
    switch (state) {
    case AppLifecycleState::detached: return QStringLiteral("AppLifecycleState.detached");
    case AppLifecycleState::resumed: return QStringLiteral("AppLifecycleState.resumed");
    case AppLifecycleState::inactive: return QStringLiteral("AppLifecycleState.inactive");
    case AppLifecycleState::hidden: return QStringLiteral("AppLifecycleState.hidden");
    case AppLifecycleState::paused: return QStringLiteral("AppLifecycleState.paused");
    }
    return {};
}

AppLifecycleState LifeCycleManager::fromApplicationState(Qt::ApplicationState state) {
    switch (state) {
    case Qt::ApplicationActive: return AppLifecycleState::resumed;
    case Qt::ApplicationInactive: return AppLifecycleState::inactive;
    case Qt::ApplicationHidden: return AppLifecycleState::hidden;
    case Qt::ApplicationSuspended: return AppLifecycleState::paused;
    }
    return AppLifecycleState::inactive;
}

LifeCycleManager::LifeCycleManager(NotificationServiceProtocol &notifications, WorkoutPlanServiceProtocol &plans,
                                   DailyBriefingCoachProtocol &coach, SharedPrefs &prefs, bool followApplication,
                                   QObject *parent, AppStateSource *appState)
    : QObject(parent), notifications_(notifications), plans_(plans), coach_(coach), prefs_(prefs) {
    if (!followApplication) return;
    if (appState) {
        connect(appState, &AppStateSource::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { didChangeAppLifecycleState(fromApplicationState(state)); });
    } else if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { didChangeAppLifecycleState(fromApplicationState(state)); });
    }
    if (auto *app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this,
                [this] { didChangeAppLifecycleState(AppLifecycleState::detached); });
    }
}

LifeCycleManager::~LifeCycleManager() = default;

void LifeCycleManager::saveCurrentPlan() { runDetached(plans_.saveCurrentWorkoutPlanToDatabase()); }

void LifeCycleManager::didChangeAppLifecycleState(AppLifecycleState state) {
    switch (state) {
    case AppLifecycleState::detached:
        saveCurrentPlan();
        break;
    case AppLifecycleState::resumed:
        runDetached(notifications_.resetWorkoutInactivityNotification());
        KorvellaLogger::log(toString(state));
        KorvellaLogger::log(QStringLiteral("🔍 App resumed - checking if from notification..."));
        runGuarded(this, QStringLiteral("LifeCycleManager.handleAppResumed"), &LifeCycleManager::handleAppResumed);
        return;
    case AppLifecycleState::inactive:
        break;
    case AppLifecycleState::hidden:
    case AppLifecycleState::paused:
        saveCurrentPlan();
        break;
    }
    KorvellaLogger::log(toString(state));
}

bool dailyBriefingDue(const SharedPrefs &prefs, const NotificationServiceProtocol &notifications, const Clock &clock) {
    if (!prefs.getBool(kDailyBriefingEnabled).value_or(true)) return false;
    const bool pending = notifications.hasPendingDailyBriefing();
    if (notifications.openedFromExternalSource() && !pending) return false;
    const QString today = clock.now().toLocalTime().date().toString(Qt::ISODate);
    return !(prefs.getString(kLastDailyBriefingDate) == today && !pending);
}

GuardedTask LifeCycleManager::handleAppResumed() {
    if (!dailyBriefingDue(prefs_, notifications_, appClock())) co_return;
    notifications_.clearPendingDailyBriefing();
    co_await sleepFor(std::chrono::seconds(1));
    runDetached(coach_.triggerDailyBriefing());
}

}  // namespace korvella
