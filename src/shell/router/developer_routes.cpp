#include "shell/router/developer_routes.h"

#include <QHash>

namespace korvella {

namespace {
QHash<QString, DeveloperRouteOpener> &openers() {
    static QHash<QString, DeveloperRouteOpener> table;
    return table;
}
}  // namespace

void registerDeveloperRoute(const QString &routeName, DeveloperRouteOpener opener) {
    openers().insert(routeName, std::move(opener));
}

void unregisterDeveloperRoute(const QString &routeName) { openers().remove(routeName); }

DeveloperRouteOpener developerRouteOpener(const QString &routeName) { return openers().value(routeName); }

bool isRouteOnScreen(router::StackRouter &root, const QString &routeName) {
    for (router::StackRouter *stack : root.activeStackRouters()) {
        if (stack->top() && stack->top()->name() == routeName) return true;
    }
    return false;
}

}  // namespace korvella
