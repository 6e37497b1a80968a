#pragma once

// Where the user is in the whole app, and moving there: what a page needs of
// the app's navigation beyond its own router (the route on top of everything,
// the path shown, whether a section shows its base page). The shell's
// navigation holder answers it.

#include "navigation/route.h"

#include <QMetaObject>
#include <QString>

#include <functional>

class QObject;

namespace korvella {

struct AppNavigationReport {
    QString currentRoute;
    QString currentPath;
    bool isInSectionBase = false;
};

class AppNavigationProtocol {
public:
    virtual ~AppNavigationProtocol() = default;
    virtual AppNavigationReport current() const = 0;
    // Calls `listener` (owned by `context`) with every later report.
    virtual QMetaObject::Connection listen(QObject *context, std::function<void(const AppNavigationReport &)> listener) = 0;
    // Shows `route` through the root navigator; failures are logged.
    virtual void navigateTo(router::RouteValue route) = 0;
};

}  // namespace korvella
