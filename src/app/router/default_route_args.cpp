#include "app/router/route_table.h"

#include <QtCore/QHash>

namespace korvella::router {

namespace {
QHash<QString, std::function<RouteArgsPtr()>> &defaultFactories() {
    static QHash<QString, std::function<RouteArgsPtr()>> factories;
    return factories;
}
}  // namespace

void registerDefaultRouteArgs(const QString &argsType, std::function<RouteArgsPtr()> factory) {
    defaultFactories().insert(argsType, std::move(factory));
}

RouteArgsPtr defaultRouteArgs(const QString &argsType) {
    const auto it = defaultFactories().constFind(argsType);
    return it == defaultFactories().constEnd() ? nullptr : (*it)();
}

}  // namespace korvella::router
