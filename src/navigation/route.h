#pragma once

// Route values, route classes and route declarations: what a caller pushes
// and how the route tree declares each node.

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include <QtCore/QVariantMap>

#include <qcoro/qcorotask.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class QObject;

namespace korvella::router {

class Router;
class RouteActions;
class StackRouter;
struct RouteValue;

// How a page is shown on screen.
enum class RouteKind { standard, iosStyle, plain, section, bottomSheet, sideMenu };
QString routeKindName(RouteKind kind);

// A route's arguments record. Records are immutable and compared by value
// (field by field, as each record defines).
class RouteArgs {
public:
    virtual ~RouteArgs() = default;
    // The record's class name ("HomeRouteArgs").
    virtual QString typeName() const = 0;
    virtual bool equals(const RouteArgs &other) const = 0;
    virtual std::size_t hash() const = 0;
    virtual QString toString() const = 0;
};
using RouteArgsPtr = std::shared_ptr<const RouteArgs>;

// Raised by the router: a broken route table, an unknown route, a missing
// or mistyped arguments record.
class RouterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class MissingParameterError : public RouterError {
public:
    using RouterError::RouterError;
};

// Whether a route class takes an arguments record.
enum class ArgsRule { none, optional, required };

// One route class: its name and the rule its page builder applies to the
// arguments record. Shared by every declaration and value of the class.
struct RouteClass {
    QString name;
    ArgsRule argsRule = ArgsRule::none;
    QString argsType;                         // record class name, when it takes one
    std::function<RouteArgsPtr()> defaults;   // the all-defaults record (optional rule)
};
using RouteClassPtr = std::shared_ptr<const RouteClass>;

// What a caller pushes.
struct RouteValue {
    QString name;
    RouteArgsPtr args;
    std::vector<RouteValue> initialChildren;
};

// Runs before a guarded route is shown. Answers true to let the navigation go
// on; false turns it away (the push then completes with no value).
class RouteGuard {
public:
    virtual ~RouteGuard() = default;
    virtual QCoro::Task<bool> onNavigation(RouteValue route, StackRouter *router) = 0;
};
using RouteGuardPtr = std::shared_ptr<RouteGuard>;

struct RouteDeclaration;
using RouteList = std::vector<RouteDeclaration>;

// How the page of a route with children hosts them.
enum class ChildHost { none, stack, tabs };

// One node of the route tree.
struct RouteDeclaration {
    RouteClassPtr routeClass;
    RouteKind kind = RouteKind::standard;
    std::optional<QString> declaredPath;
    bool initial = false;
    std::vector<RouteGuardPtr> guards;
    QVariantMap meta;
    ChildHost childHost = ChildHost::none;
    std::shared_ptr<const RouteList> children;   // set when childHost is not none
    bool hasPage = true;                          // false: declared, never shown

    const QString &name() const { return routeClass->name; }
    // The effective path in its list (see routePath).
    QString path(bool inRootList) const;
    const RouteDeclaration *child(const QString &name) const;
};

// Bottom-sheet transition settings, handed to the hosts in whole ms.
struct SheetSettings {
    bool barrierDismissible = true;
    int durationMs = 300;
    int reverseDurationMs = 300;
};

// Kebab case of a route name: "WorkoutPlanScheduleRoute" gives
// "workout-plan-schedule-route".
QString kebabCase(const QString &name);

// Refuses a list (and, recursively, its children) that declares one name
// twice or more than one initial route; the error names the list.
void validateRouteList(const RouteList &list, const QString &listName);

// The page a route shows: a QML component and its initial properties.
struct PageContent {
    QUrl source;
    QVariantMap properties;
    bool placeholder = false;   // no page registered for the route
    // What the page's properties point at and the builder made for it (state
    // holders, their helpers): released when the route is gone.
    std::shared_ptr<const void> keepAlive;
    // A section page's tabs, with their records, and the first active one;
    // empty: the declared tabs that need no record.
    std::vector<RouteValue> tabs;
    int initialTab = 0;
    // Asked when the user tries to leave the page by a back drag or a tap
    // away while it is on top: false refuses (the page snaps back) and the
    // holder answering it has been told of the attempt. None: always allowed.
    std::function<bool()> backGuard = nullptr;
};

// The data a page builder receives.
struct RouteData {
    const RouteValue &value;
    const RouteDeclaration &declaration;
    RouteArgsPtr args;   // the record the page reads (default record filled in)
    Router *router = nullptr;   // the router that shows the page
    // What the page may ask of that router (see route_actions.h).
    std::shared_ptr<RouteActions> actions = nullptr;
};

// The object a page above `router` offers its nested routes under `key`: the
// property `key` of the page hosting `router`, else of the page hosting that
// page's router, and so on up to the root. Null when none offers one.
QObject *providedObject(const Router *router, const QString &key);

using PageBuilder = std::function<PageContent(const RouteData &)>;

// Pages by route name, registered by the features that build them.
class PageRegistry {
public:
    static PageRegistry &instance();
    void registerPage(const QString &routeName, PageBuilder builder);
    void unregisterPage(const QString &routeName);
    bool has(const QString &routeName) const;
    // The registered page, or the plain page naming the route (logged).
    PageContent build(const RouteData &data) const;

private:
    std::vector<std::pair<QString, PageBuilder>> builders_;
};

// The record a route's page reads: none, the given one, or the default one.
// Throws MissingParameterError for a required record that is absent or of
// another class.
RouteArgsPtr resolveArgs(const RouteClass &routeClass, const RouteArgsPtr &given);

}  // namespace korvella::router
