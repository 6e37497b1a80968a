#pragma once

// Whether the app is in the foreground, as the workout session and the
// life-cycle manager need it. Every change of the platform's application
// state comes in through applyApplicationState: hidden or suspended puts the
// app in the background, active brings it back to the foreground, and
// inactive alone (a dialog of the system over the app, the window losing the
// focus) changes nothing. foregroundChanged fires only when the side changes,
// so a hidden app that is then suspended reports the background once.
//
// AppStateSource on its own follows nothing: tests drive it through
// applyApplicationState. DesktopAppStateSource follows the running
// QGuiApplication.

#include <QObject>

#include <optional>

namespace korvella {

class AppStateSource : public QObject {
    Q_OBJECT
public:
    // Starts in the foreground, as an app does when it is opened.
    explicit AppStateSource(QObject *parent = nullptr);
    ~AppStateSource() override;

    bool isForeground() const { return foreground_; }
    Qt::ApplicationState applicationState() const { return state_; }

    // The hook every state change goes through.
    void applyApplicationState(Qt::ApplicationState state);

    // Which side of the app a state puts it on; none for inactive.
    static std::optional<bool> foregroundFor(Qt::ApplicationState state);

Q_SIGNALS:
    // Every change of the application state (for the life-cycle manager).
    void applicationStateChanged(Qt::ApplicationState state);
    // The foreground (true) and background (false) events.
    void foregroundChanged(bool foreground);

private:
    Qt::ApplicationState state_ = Qt::ApplicationActive;
    bool foreground_ = true;
};

// Follows QGuiApplication::applicationStateChanged, starting from the
// application's state at construction. Without a QGuiApplication it follows
// nothing and stays in the foreground.
class DesktopAppStateSource : public AppStateSource {
    Q_OBJECT
public:
    explicit DesktopAppStateSource(QObject *parent = nullptr);
    ~DesktopAppStateSource() override;
};

}  // namespace korvella
