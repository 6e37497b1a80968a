#include "shell/pages/page_route_actions.h"

#include "navigation/route.h"
#include "shell/router/stack_router.h"
#include "core/async.h"

#include <QPointer>

namespace korvella {

std::function<void(QVariant)> popOwnRouteAction(const router::RouteData &data) {
    QPointer<router::StackRouter> stack = qobject_cast<router::StackRouter *>(data.router);
    const QString ownRoute = data.declaration.name();
    return [stack, ownRoute](QVariant result) {
        if (!stack) return;
        const router::ActiveRoute *top = stack->top();
        if (top && top->name() == ownRoute) stack->pop(std::move(result));
    };
}

void pushWithoutWaiting(router::StackRouter *router, router::RouteValue route, const QString &what) {
    if (!router) return;
    const QString name = what + route.name;
    runDetached(
        [target = QPointer<router::StackRouter>(router), route = std::move(route)]() -> QCoro::Task<void> {
            if (!target) co_return;
            router::RouteValue value = route;
            auto pushed = target->push(std::move(value));
            co_await std::move(pushed);
        },
        name);
}

}  // namespace korvella
