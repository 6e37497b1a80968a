#include "shell/router/router_route_actions.h"

#include "shell/router/router_sheet_presenter.h"
#include "shell/router/stack_router.h"

#include <QPointer>

namespace korvella::router {

namespace {

class RouterRouteActions : public RouteActions {
public:
    explicit RouterRouteActions(Router *router) : router_(router) {}

    bool available() const override { return !router_.isNull(); }
    bool isTabs() const override { return router_ && router_->isTabRouter(); }

    QCoro::Task<QVariant> push(RouteValue route) override { return pushOn(stack(), std::move(route), false); }
    QCoro::Task<QVariant> replace(RouteValue route) override { return pushOn(stack(), std::move(route), true); }
    QCoro::Task<void> navigate(RouteValue route) override { return navigateOn(stack(), std::move(route)); }
    bool pop(QVariant result) override {
        StackRouter *own = stack();
        return own && own->pop(std::move(result));
    }
    void popUntilRoot() override {
        if (StackRouter *own = stack()) own->popUntilRoot();
    }
    QString topRoute() const override {
        StackRouter *own = stack();
        return own && own->top() ? own->top()->name() : QString();
    }
    QMetaObject::Connection listen(QObject *context, std::function<void()> changed) override {
        if (!router_) return {};
        return QObject::connect(router_.data(), &Router::changed, context ? context : router_.data(), std::move(changed));
    }

    bool switchToTab(const QString &routeName) override {
        if (!isTabs()) return false;
        auto *tabs = static_cast<TabRouter *>(router_.data());
        const int index = tabs->indexOf(routeName);
        if (index < 0) return false;
        tabs->setActiveIndex(index);
        return true;
    }

    std::shared_ptr<RouteActions> root() const override {
        return router_ ? routeActionsOf(router_->root()) : routeActionsOf(nullptr);
    }
    std::shared_ptr<RouteActions> nestedStackOffering(const QString &key, const QObject *object) const override {
        if (!router_ || !object) return nullptr;
        const auto offers = [&](const ActiveRoute *r) {
            return r && r->page().properties.value(key).value<QObject *>() == object;
        };
        const ActiveRoute *own = nullptr;
        if (router_->isTabRouter()) {
            auto *tabs = static_cast<TabRouter *>(router_.data());
            for (int i = 0; i < tabs->count() && !own; ++i)
                if (offers(tabs->tab(i))) own = tabs->tab(i);
        } else {
            auto *stackRouter = static_cast<StackRouter *>(router_.data());
            for (int i = 0; i < stackRouter->depth() && !own; ++i)
                if (offers(stackRouter->at(i))) own = stackRouter->at(i);
        }
        return own && own->childStack() ? routeActionsOf(own->childStack()) : nullptr;
    }
    std::shared_ptr<ModalSheetPresenterProtocol> sheets() const override {
        return std::make_shared<RouterSheetPresenter>(router_ ? router_->root() : nullptr);
    }

private:
    StackRouter *stack() const {
        return router_ && !router_->isTabRouter() ? static_cast<StackRouter *>(router_.data()) : nullptr;
    }
    static QCoro::Task<QVariant> pushOn(QPointer<StackRouter> target, RouteValue route, bool replaceTop) {
        if (!target) co_return QVariant();
        auto pushed = replaceTop ? target->replace(std::move(route)) : target->push(std::move(route));
        const QVariant result = co_await std::move(pushed);
        co_return result;
    }
    static QCoro::Task<void> navigateOn(QPointer<StackRouter> target, RouteValue route) {
        if (!target) co_return;
        auto navigated = target->navigate(std::move(route));
        co_await std::move(navigated);
    }

    QPointer<Router> router_;
};

}  // namespace

std::shared_ptr<RouteActions> routeActionsOf(Router *router) {
    if (!router) return noRouteActions();
    return std::make_shared<RouterRouteActions>(router);
}

}  // namespace korvella::router
