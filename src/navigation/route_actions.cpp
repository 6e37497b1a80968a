#include "navigation/route_actions.h"

#include "core/async.h"

namespace korvella {

namespace router {

namespace {

// The actions of a page built without a router: nothing to push on.
class NoRouteActions : public RouteActions {
public:
    bool available() const override { return false; }
    bool isTabs() const override { return false; }
    QCoro::Task<QVariant> push(RouteValue) override { co_return QVariant(); }
    QCoro::Task<QVariant> replace(RouteValue) override { co_return QVariant(); }
    QCoro::Task<void> navigate(RouteValue) override { co_return; }
    bool pop(QVariant) override { return false; }
    void popUntilRoot() override {}
    QString topRoute() const override { return {}; }
    QMetaObject::Connection listen(QObject *, std::function<void()>) override { return {}; }
    bool switchToTab(const QString &) override { return false; }
    std::shared_ptr<RouteActions> root() const override { return nullptr; }
    std::shared_ptr<RouteActions> nestedStackOffering(const QString &, const QObject *) const override {
        return nullptr;
    }
    std::shared_ptr<ModalSheetPresenterProtocol> sheets() const override { return nullptr; }
};

}  // namespace

void RouteActions::pushWithoutWaiting(RouteValue route, const QString &what) {
    if (!available()) return;
    const QString name = what + route.name;
    // The push holds the router weakly, not these actions.
    runDetached([pushed = push(std::move(route))]() mutable { return std::move(pushed); }, name);
}

bool RouteActions::popIfOnTop(const QString &routeName, QVariant result) {
    if (!available() || topRoute() != routeName) return false;
    return pop(std::move(result));
}

std::shared_ptr<RouteActions> noRouteActions() {
    static const std::shared_ptr<RouteActions> none = std::make_shared<NoRouteActions>();
    return none;
}

std::shared_ptr<RouteActions> routeActions(const RouteData &data) {
    return data.actions ? data.actions : noRouteActions();
}

}  // namespace router

std::function<void(QVariant)> popOwnRouteAction(const router::RouteData &data) {
    return [actions = router::routeActions(data), ownRoute = data.declaration.name()](QVariant result) {
        actions->popIfOnTop(ownRoute, std::move(result));
    };
}

}  // namespace korvella
