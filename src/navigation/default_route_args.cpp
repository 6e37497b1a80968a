#include "navigation/route_args.h"
#include "navigation/route_table.h"

#include <QtCore/QHash>

namespace korvella::router {

namespace {
QHash<QString, std::function<RouteArgsPtr()>> &defaultFactories() {
    static QHash<QString, std::function<RouteArgsPtr()>> factories;
    return factories;
}

// The app's records register their defaults before the first registration or
// lookup, so a later registration (a test's) replaces the app's.
void ensureAppDefaults() {
    static bool started = false;
    if (started) return;
    started = true;
    registerAppRouteArgsDefaults();
}
}  // namespace

void registerDefaultRouteArgs(const QString &argsType, std::function<RouteArgsPtr()> factory) {
    ensureAppDefaults();
    defaultFactories().insert(argsType, std::move(factory));
}

RouteArgsPtr defaultRouteArgs(const QString &argsType) {
    ensureAppDefaults();
    const auto it = defaultFactories().constFind(argsType);
    return it == defaultFactories().constEnd() ? nullptr : (*it)();
}

}  // namespace korvella::router
