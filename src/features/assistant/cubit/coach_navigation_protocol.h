#pragma once

// What the coach needs of the app's navigation, the app state and the
// running workout, in its own words: where the user is, moving there, the
// app's locale and whether a session runs. The shell
// answers both over its navigation and app state holders; tests hand in fakes.

#include <qcoro/qcorotask.h>

#include <QLocale>
#include <QMetaObject>
#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace korvella {

struct CoachPlace {
    QString route;  // the current route's name
    QString path;   // its matched path ("/train-route/workout-route")
    bool operator==(const CoachPlace &) const = default;
};

class CoachNavigationProtocol {
public:
    virtual ~CoachNavigationProtocol() = default;
    virtual CoachPlace currentPlace() const = 0;
    // Calls `listener` with every new place until `context` is destroyed.
    virtual QMetaObject::Connection listen(QObject *context, std::function<void(const CoachPlace &)> listener) = 0;
    // Pushes the named route with its default record.
    virtual void navigateTo(const QString &routeName) = 0;
    // Replaces the current page with the sign-in sheet in its sign-up view.
    virtual void replaceWithSignUp() = 0;
    // Replaces the current route with the home page opened at `initialPage`.
    virtual void replaceWithHome(int initialPage) = 0;
    // Shows the sign-in sheet in its sign-up view over the app (titled
    // `title` when given; with `preventDismiss` it closes only once an account
    // exists) and completes when it has gone: true when it closed with an
    // account, false when it was dismissed, none when no sheet could be shown.
    virtual QCoro::Task<std::optional<bool>> presentSignUpSheet(std::optional<QString> title, bool preventDismiss) = 0;
};

class CoachAppStateProtocol {
public:
    virtual ~CoachAppStateProtocol() = default;
    virtual QLocale locale() const = 0;
    // Calls `listener` on every new app state until `context` is destroyed.
    virtual QMetaObject::Connection listen(QObject *context, std::function<void()> listener) = 0;
};

// Whether a workout session runs (the closed character floats while one does).
class CoachSessionProtocol {
public:
    virtual ~CoachSessionProtocol() = default;
    virtual bool isSessionRunning() const = 0;
    // Calls `listener` on every new session state until `context` is destroyed.
    virtual QMetaObject::Connection listen(QObject *context, std::function<void()> listener) = 0;
};

}  // namespace korvella
