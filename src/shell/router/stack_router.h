#pragma once

// The router tree: a root stack router, nested stack routers hosted by the
// pages of routes with children, and tab routers hosted by section pages.
// Hosts (QML) show what the routers hold; every decision is made here.

#include "navigation/route.h"
#include "core/completer.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <memory>
#include <vector>

namespace korvella::router {

class Router;
class StackRouter;
class TabRouter;

// One route on screen: a page of a stack router or a tab of a tab router.
class ActiveRoute {
public:
    ActiveRoute(Router *router, RouteValue value, const RouteDeclaration *declaration, RouteArgsPtr args,
                PageContent page);
    ~ActiveRoute();
    ActiveRoute(const ActiveRoute &) = delete;
    ActiveRoute &operator=(const ActiveRoute &) = delete;

    const QString &name() const { return declaration_->name(); }
    const RouteValue &value() const { return value_; }
    const RouteDeclaration &declaration() const { return *declaration_; }
    RouteArgsPtr args() const { return args_; }
    const PageContent &page() const { return page_; }
    Router *router() const { return router_; }
    StackRouter *childStack() const { return childStack_.get(); }
    TabRouter *childTabs() const { return childTabs_.get(); }
    // The paths of the route and its ancestors, empty ones skipped, joined
    // with "/" behind a leading "/"; "/" when all are empty.
    QString matchedPath() const;
    bool isBottomSheet() const;

private:
    friend class StackRouter;
    friend class TabRouter;
    void openChildren();

    Router *router_;
    RouteValue value_;
    const RouteDeclaration *declaration_;
    RouteArgsPtr args_;
    PageContent page_;
    Completer<QVariant> result_;
    std::unique_ptr<StackRouter> childStack_;
    std::unique_ptr<TabRouter> childTabs_;
};

// Receives the changes of one navigator (a stack router) or one tab view.
class NavigatorObserver {
public:
    virtual ~NavigatorObserver() = default;
    virtual void didPush(const ActiveRoute *route, const ActiveRoute *previous) { (void)route, (void)previous; }
    virtual void didPop(const ActiveRoute *route, const ActiveRoute *previous) { (void)route, (void)previous; }
    virtual void didReplace(const ActiveRoute *newRoute, const ActiveRoute *oldRoute) { (void)newRoute, (void)oldRoute; }
    // A route taken off the stack without a pop (replaceAll), with the route
    // below it, which is gone too when it was removed as well.
    virtual void didRemove(const ActiveRoute *route, const ActiveRoute *previous) { (void)route, (void)previous; }
    virtual void didInitTabRoute(const ActiveRoute *route, const ActiveRoute *previous) { (void)route, (void)previous; }
    virtual void didChangeTabRoute(const ActiveRoute *route, const ActiveRoute *previous) { (void)route, (void)previous; }
};
using NavigatorObserverPtr = std::shared_ptr<NavigatorObserver>;
// Called once per navigator and tab view: each gets its own observers.
using ObserverBuilder = std::function<std::vector<NavigatorObserverPtr>()>;

// What all routers of one tree share.
struct RouterTree {
    std::function<RouteList()> buildRoutes;   // read once, at the first navigation
    ObserverBuilder observers;
    const PageRegistry *pages = &PageRegistry::instance();
    std::shared_ptr<const RouteList> routes;  // built and checked on first use
};

class Router : public QObject {
    Q_OBJECT
public:
    Router *parentRouter() const { return parent_; }
    // The route whose page hosts this router; null for the root.
    ActiveRoute *hostRoute() const { return host_; }
    StackRouter *root();
    bool isRoot() const { return parent_ == nullptr; }
    virtual bool isTabRouter() const = 0;
    const RouteList &routes();
    // The declaration of `name` in this router's own list, or null.
    const RouteDeclaration *declarationOf(const QString &name);
    // The nearest stack router at or above this one (tab routers skipped).
    StackRouter *nearestStack();

Q_SIGNALS:
    void changed();

protected:
    friend class ActiveRoute;
    Router(std::shared_ptr<RouterTree> tree, Router *parent, ActiveRoute *host, const RouteList *routes);
    template <typename F>
    void notify(F &&call) {
        const auto observers = observers_;   // an observer may change the tree
        for (const auto &o : observers) call(*o);
    }
    PageContent buildPage(const RouteValue &value, const RouteDeclaration &decl, const RouteArgsPtr &args);

    std::shared_ptr<RouterTree> tree_;
    Router *parent_;
    ActiveRoute *host_;
    const RouteList *routes_;   // null for the root until the tree is built
    std::vector<NavigatorObserverPtr> observers_;
};

class StackRouter : public Router {
    Q_OBJECT
public:
    // The root router of a tree.
    StackRouter(std::function<RouteList()> buildRoutes, ObserverBuilder observers = {},
                const PageRegistry *pages = &PageRegistry::instance());
    // A nested router (made by the router for a route with children).
    StackRouter(std::shared_ptr<RouterTree> tree, Router *parent, ActiveRoute *host, const RouteList *routes);
    ~StackRouter() override;

    bool isTabRouter() const override { return false; }

    // Opens the root list's initial route (running its guards).
    QCoro::Task<void> start();
    // Pushes `route` in the deepest active stack router that declares it
    // (this router when none does); completes with the value the page pops
    // with, or an invalid value when the route was turned away or removed.
    QCoro::Task<QVariant> push(RouteValue route);
    // Replaces this router's top route (pushes when it is empty).
    QCoro::Task<QVariant> replace(RouteValue route);
    // Replaces this router's whole stack with `route` (after its guards):
    // the observers see the push of `route` over the old top, then the
    // removal of each old route from the top down; the old routes complete
    // with an invalid value.
    QCoro::Task<QVariant> replaceAll(RouteValue route);
    // Pops back to a route of the same name on the receiving stack, else
    // pushes it. A route that no stack on screen declares but that is a tab
    // of a section one declares brings up the section (popping back to it,
    // or pushing it) with that tab shown; a section's first initial child
    // names the tab it shows.
    QCoro::Task<void> navigate(RouteValue route);
    // Shows `page` as a modal bottom sheet over this router's top route: a
    // route of no name or path that no list declares, with the transition
    // of bottom sheets. Completes with the value it is popped with.
    QCoro::Task<QVariant> pushModalSheet(PageContent page);
    bool canPop() const { return stack_.size() > 1; }
    bool pop(QVariant result = {});
    void popUntilRoot();

    int depth() const { return int(stack_.size()); }
    const ActiveRoute *at(int i) const { return stack_.at(std::size_t(i)).get(); }
    const ActiveRoute *top() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    // The deepest stack router on screen, starting from this one.
    StackRouter *topMostStackRouter();
    // The stack routers on screen from the deepest up to this one.
    std::vector<StackRouter *> activeStackRouters();
    // The deepest route on screen below this router.
    const ActiveRoute *deepestActiveRoute() const;
    // The full path of the app's present navigation state, percent-decoded.
    QString currentUrl();
    // The router that receives a push of `name` made on this router.
    StackRouter *placeFor(const QString &name);
    // The section declared by a stack on screen (deepest first) that has
    // `name` among its tabs; null when none.
    const RouteDeclaration *sectionWithTab(const QString &name);

private:
    friend class ActiveRoute;
    enum class ShowMode { push, replaceTop, replaceAll };
    QCoro::Task<QVariant> show(RouteValue route, bool replaceTop);
    QCoro::Task<QVariant> show(RouteValue route, ShowMode mode);
    QCoro::Task<QVariant> replaceOrPushHere(RouteValue route);
    std::vector<std::unique_ptr<ActiveRoute>> stack_;
};

class TabRouter : public Router {
    Q_OBJECT
public:
    TabRouter(std::shared_ptr<RouterTree> tree, Router *parent, ActiveRoute *host, const RouteList *routes);
    ~TabRouter() override;

    bool isTabRouter() const override { return true; }

    // Until the section page names its tabs: every declared tab that can be
    // built without a record, `first` active when it is one of them, else
    // the initial one.
    void openDeclaredTabs(const QString &first = {});
    // The tabs the section page shows, by route name, and the first active
    // one. Unknown names are refused.
    void setTabs(const QStringList &names, int activeIndex);
    // The same with each tab's record (a missing record is filled in or
    // refused as the declaration says).
    void setTabs(const std::vector<RouteValue> &values, int activeIndex);
    int count() const { return int(tabs_.size()); }
    int activeIndex() const { return active_; }
    // The index of the tab named `name`; -1 when none is.
    int indexOf(const QString &name) const;
    const ActiveRoute *tab(int i) const { return tabs_.at(std::size_t(i)).get(); }
    const ActiveRoute *activeTab() const { return active_ < 0 ? nullptr : tabs_.at(std::size_t(active_)).get(); }
    // Shows tab `index`; the first shown tab reports didInitTabRoute, later
    // ones didChangeTabRoute. Out of range or unchanged: nothing.
    void setActiveIndex(int index);

private:
    std::vector<std::unique_ptr<ActiveRoute>> tabs_;
    int active_ = -1;
    bool reported_ = false;
};

}  // namespace korvella::router
