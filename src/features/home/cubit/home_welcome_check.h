#pragma once

// The home page's welcome check: after the page's first frame, and after the
// user service's notifications (a 300 ms debounce that starts no second
// delay while one runs), it asks the welcome overlay for the current user's
// sequence, for a signed-in user only and only while the page is on screen.
// One check runs at a time; an error inside it is swallowed and never keeps
// the check from running again. Owned by the home page; it stops listening
// when closed or destroyed.

#include <QObject>
#include <QMetaObject>

#include <chrono>
#include <functional>
#include <memory>

#include "core/async.h"

namespace korvella {

class FrameScheduler;
class ScheduledTask;
class Scheduler;
class UserServiceProtocol;
class WelcomeOverlayProtocol;

class HomeWelcomeCheck : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kUserChangeDebounce{300};

    struct Services {
        UserServiceProtocol &users;
        // Null: there is no overlay to show, and a check does nothing.
        WelcomeOverlayProtocol *overlay = nullptr;
        // Whether the page is on screen (its route is the current one).
        std::function<bool()> isOnScreen;
        FrameScheduler *frames = nullptr;  // the app's when null
        Scheduler *scheduler = nullptr;    // the app's when null
    };

    explicit HomeWelcomeCheck(Services services, QObject *parent = nullptr);
    ~HomeWelcomeCheck() override;

    bool isCheckingDialogs() const { return isCheckingDialogs_; }
    bool userChangePending() const { return userChangePending_; }
    // Stops listening to the user service and drops a pending delay.
    void close();

private:
    void onUserServiceChanged();
    GuardedTask maybeShowWelcomeOverlay();

    UserServiceProtocol &users_;
    WelcomeOverlayProtocol *overlay_;
    std::function<bool()> isOnScreen_;
    Scheduler &scheduler_;
    QMetaObject::Connection userListener_;
    std::unique_ptr<ScheduledTask> userChangeDelay_;
    bool userChangePending_ = false;
    bool isCheckingDialogs_ = false;
    bool closed_ = false;
};

}  // namespace korvella
