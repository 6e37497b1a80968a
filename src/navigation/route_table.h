#pragma once

// The app's route tree, held as one data table: every declaration, list by
// list, in declaration order.

#include "navigation/route.h"

#include <QtCore/QStringList>

#include <span>

namespace korvella::router {

// Meta data a declaration carries.
enum class RouteMeta { none, bottomSheet, sideMenu, editWorkoutSummary };

// One row of the table: a declaration, or the place where a shared list
// (`include`) is spliced in.
struct RouteRow {
    const char *list;
    const char *name;      // null for an include row
    const char *include;   // shared list spliced in here
    RouteKind kind;
    const char *path;      // declared path, or null to derive it
    bool initial;
    bool guarded;
    RouteMeta meta;
    ChildHost children;    // the route's children are the list named after it
    const char *page;      // page class, null when the route has no page
    const char *argsType;  // arguments record, null when it takes none
    ArgsRule argsRule;
};

// The table itself.
std::span<const RouteRow> appRouteRows();

// The route classes of the table, one per name, in first-declared order.
const std::vector<RouteClassPtr> &appRouteClasses();
RouteClassPtr appRouteClass(const QString &name);

// Builds the declarations of a list of `rows` ("root" is the root list);
// shared lists are built fresh at every place they are spliced in. Guarded
// rows get `guard` (none when null).
RouteList buildRouteList(std::span<const RouteRow> rows, const QString &list, const RouteGuardPtr &guard);
// The app's root list.
RouteList buildAppRoutes(const RouteGuardPtr &guard);

// The meta map of a row kind.
QVariantMap routeMeta(RouteMeta meta);

// A route value of the table's route class `name`, with its record. A route
// that takes a record is better made typed, from the record itself:
// makeRoute(HomeRouteArgs{...}) (navigation/route_args.h).
RouteValue makeRoute(const QString &name, RouteArgsPtr args = nullptr);

// The record with every field at its default for `argsType`, or null when
// the record type has no default form (required fields).
RouteArgsPtr defaultRouteArgs(const QString &argsType);
// Gives the all-defaults record of `argsType` (the records register theirs).
void registerDefaultRouteArgs(const QString &argsType, std::function<RouteArgsPtr()> factory);

}  // namespace korvella::router
