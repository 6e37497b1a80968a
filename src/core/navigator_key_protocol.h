#pragma once

// What services need of the app's navigators: whether one is mounted (has a
// current context to look things up from), told through a change signal.
// The shell owns the concrete keys (shell/navigator_keys.h); services below it
// take these protocols through their constructors.

#include <QObject>

#include <functional>

namespace korvella {

class NavigatorKeyProtocol : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool mounted READ isMounted NOTIFY mountedChanged)
public:
    using QObject::QObject;
    // True while the key's navigator is mounted.
    virtual bool isMounted() const = 0;
Q_SIGNALS:
    void mountedChanged(bool mounted);
};

// The overlay navigator also hosts the coach layer, whose daily-briefing entry
// it hands out once the coach has provided one.
class OverlayNavigatorKeyProtocol : public NavigatorKeyProtocol {
    Q_OBJECT
public:
    using NavigatorKeyProtocol::NavigatorKeyProtocol;
    // Starts the coach's daily briefing; may throw. Empty while the overlay is
    // not mounted or the coach has provided no entry.
    virtual std::function<void()> dailyBriefingEntry() const = 0;
};

}  // namespace korvella
