#pragma once

// What the home page needs of the app's navigation: where the user stands
// (the route name and the router path, as states arrive), whether a route has
// a page to show, and a push onto the router that holds the home page.

#include <QMetaObject>
#include <QString>

#include <functional>

class QObject;

namespace korvella {

struct HomeNavigationReport {
    QString currentRoute;
    QString currentPath;
    bool operator==(const HomeNavigationReport &) const = default;
};

class HomeNavigationProtocol {
public:
    virtual ~HomeNavigationProtocol() = default;
    // Calls `listener` with every navigation state emitted from now on (the
    // current one is not replayed) until `context` goes or the connection is
    // cut.
    virtual QMetaObject::Connection listen(QObject *context,
                                           std::function<void(const HomeNavigationReport &)> listener) = 0;
    // Whether `routeName` has a page of its own (not the router's plain page).
    virtual bool hasPage(const QString &routeName) const = 0;
    // Pushes `routeName` with its default record onto the home page's router;
    // does not wait for the page to close.
    virtual void push(const QString &routeName) = 0;
};

}  // namespace korvella
