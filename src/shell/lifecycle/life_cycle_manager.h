#pragma once

// Reacts to the app moving between foreground and background: saves the
// current workout plan on the way out; on the way back withdraws the
// reminders about a workout left running and offers the coach's daily
// briefing when today's has not been given.

#include "core/async.h"

#include <QObject>
#include <QString>

#include <functional>

namespace korvella {

class DailyBriefingCoachProtocol;
class NotificationServiceProtocol;
class SharedPrefs;
class WorkoutPlanServiceProtocol;

enum class AppLifecycleState { detached, resumed, inactive, hidden, paused };
QString toString(AppLifecycleState state);  // "AppLifecycleState.resumed"

class AppStateSource;
class Clock;
class NotificationServiceProtocol;
class SharedPrefs;

// Whether a daily briefing is to be offered now: the briefing is wanted, the
// app was not just opened from outside (unless a briefing tap is pending),
// and today's has not been given (unless a briefing tap is pending).
bool dailyBriefingDue(const SharedPrefs &prefs, const NotificationServiceProtocol &notifications, const Clock &clock);

class LifeCycleManager : public QObject {
    Q_OBJECT
public:
    // With `followApplication`, follows the app's state (active, inactive,
    // hidden, suspended) and its end (aboutToQuit). The state comes from
    // `appState` when given, else from the running Qt application.
    LifeCycleManager(NotificationServiceProtocol &notifications, WorkoutPlanServiceProtocol &plans,
                     DailyBriefingCoachProtocol &coach, SharedPrefs &prefs, bool followApplication = true,
                     QObject *parent = nullptr, AppStateSource *appState = nullptr);
    ~LifeCycleManager() override;

    // Called on every change of the app's state; starts the state's actions
    // without waiting for them.
    void didChangeAppLifecycleState(AppLifecycleState state);

    // The state Qt's application state stands for.
    static AppLifecycleState fromApplicationState(Qt::ApplicationState state);

private:
    GuardedTask handleAppResumed();
    void saveCurrentPlan();

    NotificationServiceProtocol &notifications_;
    WorkoutPlanServiceProtocol &plans_;
    DailyBriefingCoachProtocol &coach_;
    SharedPrefs &prefs_;
};

}  // namespace korvella
