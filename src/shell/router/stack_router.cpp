#include "shell/router/stack_router.h"

#include "shell/router/router_route_actions.h"

#include "core/async.h"

#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <algorithm>

namespace korvella::router {

// --- ActiveRoute ---

ActiveRoute::ActiveRoute(Router *router, RouteValue value, const RouteDeclaration *declaration, RouteArgsPtr args,
                         PageContent page)
    : router_(router), value_(std::move(value)), declaration_(declaration), args_(std::move(args)),
      page_(std::move(page)) {}

ActiveRoute::~ActiveRoute() {
    // Nested routers go first, so their routes complete before this one.
    childTabs_.reset();
    childStack_.reset();
    result_.complete(QVariant());
}

QString ActiveRoute::matchedPath() const {
    QStringList segments;
    for (const ActiveRoute *r = this; r; r = r->router()->hostRoute()) {
        QString segment = r->declaration().path(r->router()->isRoot());
        while (segment.startsWith(QLatin1Char('/'))) segment.remove(0, 1);
        if (!segment.isEmpty()) segments.prepend(segment);
    }
    return QLatin1Char('/') + segments.join(QLatin1Char('/'));
}

bool ActiveRoute::isBottomSheet() const {
    return declaration_->meta.value(QStringLiteral("type")).toString() == QStringLiteral("CustomBottomSheetRoute");
}

void ActiveRoute::openChildren() {
    if (!declaration_->children || childStack_ || childTabs_) return;
    const auto tree = router_->tree_;
    if (declaration_->childHost == ChildHost::tabs) {
        childTabs_ = std::make_unique<TabRouter>(tree, router_, this, declaration_->children.get());
        // A section asked for with a child opens on that tab.
        const QString wanted = value_.initialChildren.empty() ? QString() : value_.initialChildren.front().name;
        // Opened once the page holds it, so the first tab's routes see it.
        if (page_.tabs.empty()) {
            childTabs_->openDeclaredTabs(wanted);
        } else {
            int initial = page_.initialTab;
            for (std::size_t i = 0; i < page_.tabs.size(); ++i)
                if (page_.tabs[i].name == wanted) initial = int(i);
            childTabs_->setTabs(page_.tabs, initial);
        }
        return;
    }
    childStack_ = std::make_unique<StackRouter>(tree, router_, this, declaration_->children.get());
    std::vector<RouteValue> first = value_.initialChildren;
    if (first.empty()) {
        auto it = std::ranges::find_if(*declaration_->children, [](const RouteDeclaration &d) { return d.initial; });
        if (it == declaration_->children->end()) return;   // opens empty; the page pushes what it shows
        first.push_back(RouteValue{it->name(), nullptr, {}});
    }
    StackRouter *child = childStack_.get();
    for (auto &value : first) {
        // Runs up to its first suspension now: an unguarded route is on the
        // nested stack when this returns.
        runDetached([child, value]() -> QCoro::Task<void> { co_await child->replaceOrPushHere(value); },
                    QStringLiteral("open ") + value.name);
    }
}

// --- Router ---

Router::Router(std::shared_ptr<RouterTree> tree, Router *parent, ActiveRoute *host, const RouteList *routes)
    : tree_(std::move(tree)), parent_(parent), host_(host), routes_(routes) {
    if (tree_->observers) observers_ = tree_->observers();
}

StackRouter *Router::root() {
    Router *r = this;
    while (r->parent_) r = r->parent_;
    return static_cast<StackRouter *>(r);
}

const RouteList &Router::routes() {
    if (!routes_) {
        if (!tree_->routes) {
            auto list = std::make_shared<RouteList>(tree_->buildRoutes ? tree_->buildRoutes() : RouteList{});
            validateRouteList(*list, QStringLiteral("root"));
            tree_->routes = std::move(list);
        }
        routes_ = tree_->routes.get();
    }
    return *routes_;
}

const RouteDeclaration *Router::declarationOf(const QString &name) {
    const auto &list = routes();
    auto it = std::ranges::find_if(list, [&](const RouteDeclaration &d) { return d.name() == name; });
    return it == list.end() ? nullptr : &*it;
}

StackRouter *Router::nearestStack() {
    Router *r = this;
    while (r && r->isTabRouter()) r = r->parent_;
    return static_cast<StackRouter *>(r);
}

PageContent Router::buildPage(const RouteValue &value, const RouteDeclaration &decl, const RouteArgsPtr &args) {
    return tree_->pages->build(RouteData{value, decl, args, this, routeActionsOf(this)});
}

QObject *providedObject(const Router *router, const QString &key) {
    for (const Router *r = router; r; r = r->parentRouter()) {
        const ActiveRoute *host = r->hostRoute();
        if (!host) continue;
        const QVariant value = host->page().properties.value(key);
        if (QObject *object = value.value<QObject *>()) return object;
    }
    return nullptr;
}

// --- StackRouter ---

StackRouter::StackRouter(std::function<RouteList()> buildRoutes, ObserverBuilder observers, const PageRegistry *pages)
    : Router(std::make_shared<RouterTree>(RouterTree{std::move(buildRoutes), std::move(observers), pages, nullptr}),
             nullptr, nullptr, nullptr) {}

StackRouter::StackRouter(std::shared_ptr<RouterTree> tree, Router *parent, ActiveRoute *host, const RouteList *routes)
    : Router(std::move(tree), parent, host, routes) {}

StackRouter::~StackRouter() {
    // Top first, as a pop would. The routes leave the stack before any goes:
    // a page awaiting a route above it resumes as that route goes, and a pop
    // it makes then finds an empty stack instead of a route being destroyed
    // (and observers that may be gone).
    std::vector<std::unique_ptr<ActiveRoute>> routes = std::move(stack_);
    stack_.clear();
    while (!routes.empty()) routes.pop_back();
}

QCoro::Task<void> StackRouter::start() {
    const auto &list = routes();
    auto it = std::ranges::find_if(list, [](const RouteDeclaration &d) { return d.initial; });
    if (it == list.end()) co_return;
    RouteValue initial{it->name(), nullptr, {}};
    runDetached([this, initial]() -> QCoro::Task<void> { co_await replaceOrPushHere(initial); },
                QStringLiteral("start ") + initial.name);
}

QCoro::Task<QVariant> StackRouter::push(RouteValue route) {
    StackRouter *target = placeFor(route.name);
    co_return co_await target->show(std::move(route), false);
}

QCoro::Task<QVariant> StackRouter::replace(RouteValue route) {
    co_return co_await show(std::move(route), true);
}

QCoro::Task<QVariant> StackRouter::replaceAll(RouteValue route) {
    co_return co_await show(std::move(route), ShowMode::replaceAll);
}

QCoro::Task<QVariant> StackRouter::replaceOrPushHere(RouteValue route) {
    co_return co_await show(std::move(route), !stack_.empty());
}

QCoro::Task<void> StackRouter::navigate(RouteValue route) {
    StackRouter *target = placeFor(route.name);
    if (!target->declarationOf(route.name)) {
        // A tab of a section that a stack on screen declares: the section,
        // shown on that tab.
        if (const RouteDeclaration *section = sectionWithTab(route.name)) {
            RouteValue shown{section->name(), nullptr, {std::move(route)}};
            co_await navigate(std::move(shown));
            co_return;
        }
    }
    for (auto i = target->stack_.size(); i-- > 0;) {
        ActiveRoute *onStack = target->stack_[i].get();
        if (onStack->name() != route.name) continue;
        while (target->stack_.size() > i + 1) target->pop();
        if (TabRouter *tabs = onStack->childTabs(); tabs && !route.initialChildren.empty())
            tabs->setActiveIndex(tabs->indexOf(route.initialChildren.front().name));
        co_return;
    }
    const RouteDeclaration *decl = target->declarationOf(route.name);
    if (!decl) throw RouterError(("Route " + route.name + " is not declared").toStdString());
    resolveArgs(*decl->routeClass, route.args);   // a missing record fails here, for the caller
    runDetached([target, route]() -> QCoro::Task<void> { co_await target->show(route, false); },
                QStringLiteral("navigate ") + route.name);
}

QCoro::Task<QVariant> StackRouter::show(RouteValue route, bool replaceTop) {
    const ShowMode mode = replaceTop ? ShowMode::replaceTop : ShowMode::push;
    co_return co_await show(std::move(route), mode);
}

QCoro::Task<QVariant> StackRouter::show(RouteValue route, ShowMode mode) {
    const bool replaceTop = mode == ShowMode::replaceTop;
    const RouteDeclaration *decl = declarationOf(route.name);
    if (!decl) throw RouterError(("Route " + route.name + " is not declared here").toStdString());
    if (!decl->hasPage) throw RouterError(("Route " + route.name + " has no page").toStdString());
    RouteArgsPtr args = resolveArgs(*decl->routeClass, route.args);

    QPointer<StackRouter> self(this);
    for (const auto &guard : decl->guards) {
        const bool go = co_await guard->onNavigation(route, this);
        if (!go || !self) co_return QVariant();   // turned away: completes as cancelled
    }

    PageContent page = buildPage(route, *decl, args);
    auto entry = std::make_unique<ActiveRoute>(this, std::move(route), decl, std::move(args), std::move(page));
    ActiveRoute *shown = entry.get();
    Completer<QVariant> result = shown->result_;
    if (mode == ShowMode::replaceAll && !stack_.empty()) {
        std::vector<std::unique_ptr<ActiveRoute>> old = std::move(stack_);
        stack_.clear();
        stack_.push_back(std::move(entry));
        notify([&](NavigatorObserver &o) { o.didPush(shown, old.back().get()); });
        for (auto i = old.size(); i-- > 0;) {
            const ActiveRoute *below = i > 0 ? old[i - 1].get() : nullptr;
            notify([&](NavigatorObserver &o) { o.didRemove(old[i].get(), below); });
        }
        Q_EMIT changed();
        // Top first, as pops would end them.
        while (!old.empty()) old.pop_back();
        shown->openChildren();
    } else if (replaceTop && !stack_.empty()) {
        std::unique_ptr<ActiveRoute> old = std::move(stack_.back());
        stack_.back() = std::move(entry);
        notify([&](NavigatorObserver &o) { o.didReplace(shown, old.get()); });
        Q_EMIT changed();
        old.reset();
        shown->openChildren();
    } else {
        const ActiveRoute *previous = top();
        stack_.push_back(std::move(entry));
        notify([&](NavigatorObserver &o) { o.didPush(shown, previous); });
        Q_EMIT changed();
        // Nested navigators report after the route that hosts them.
        shown->openChildren();
    }
    // Hosts see the nested navigators the page now has.
    if (shown->childStack() || shown->childTabs()) Q_EMIT changed();
    co_return co_await result.future();
}

namespace {

// The one declaration every modal sheet shares.
const RouteDeclaration *modalSheetDeclaration() {
    static const RouteDeclaration declaration = [] {
        RouteDeclaration d;
        d.routeClass = std::make_shared<const RouteClass>(RouteClass{QString(), ArgsRule::none, QString(), {}});
        d.kind = RouteKind::bottomSheet;
        d.declaredPath = QString();
        return d;
    }();
    return &declaration;
}

}  // namespace

QCoro::Task<QVariant> StackRouter::pushModalSheet(PageContent page) {
    auto entry = std::make_unique<ActiveRoute>(this, RouteValue{}, modalSheetDeclaration(), nullptr, std::move(page));
    ActiveRoute *shown = entry.get();
    Completer<QVariant> result = shown->result_;
    const ActiveRoute *previous = top();
    stack_.push_back(std::move(entry));
    notify([&](NavigatorObserver &o) { o.didPush(shown, previous); });
    Q_EMIT changed();
    co_return co_await result.future();
}

bool StackRouter::pop(QVariant result) {
    if (!canPop()) return false;
    std::unique_ptr<ActiveRoute> popped = std::move(stack_.back());
    stack_.pop_back();
    notify([&](NavigatorObserver &o) { o.didPop(popped.get(), top()); });
    Q_EMIT changed();
    popped->result_.complete(std::move(result));
    return true;
}

void StackRouter::popUntilRoot() {
    while (pop()) {}
}

StackRouter *StackRouter::topMostStackRouter() {
    StackRouter *r = this;
    for (;;) {
        const ActiveRoute *t = r->top();
        if (!t) return r;
        if (t->childStack()) {
            r = t->childStack();
        } else if (const TabRouter *tabs = t->childTabs(); tabs && tabs->activeTab() && tabs->activeTab()->childStack()) {
            r = tabs->activeTab()->childStack();
        } else {
            return r;
        }
    }
}

std::vector<StackRouter *> StackRouter::activeStackRouters() {
    std::vector<StackRouter *> chain;
    for (Router *r = topMostStackRouter(); r; r = r == this ? nullptr : r->parentRouter())
        if (!r->isTabRouter()) chain.push_back(static_cast<StackRouter *>(r));
    return chain;
}

const ActiveRoute *StackRouter::deepestActiveRoute() const {
    const ActiveRoute *t = top();
    while (t) {
        if (t->childStack() && t->childStack()->top()) {
            t = t->childStack()->top();
        } else if (t->childTabs() && t->childTabs()->activeTab()) {
            const ActiveRoute *tab = t->childTabs()->activeTab();
            t = tab->childStack() && tab->childStack()->top() ? tab->childStack()->top() : tab;
            if (t == tab) return t;
        } else {
            return t;
        }
    }
    return nullptr;
}

QString StackRouter::currentUrl() {
    const ActiveRoute *deepest = root()->deepestActiveRoute();
    return deepest ? QUrl::fromPercentEncoding(deepest->matchedPath().toUtf8()) : QString();
}

StackRouter *StackRouter::placeFor(const QString &name) {
    for (Router *r = root()->topMostStackRouter(); r; r = r->parentRouter()) {
        if (r->isTabRouter()) continue;
        if (r->declarationOf(name)) return static_cast<StackRouter *>(r);
    }
    return this;
}

const RouteDeclaration *StackRouter::sectionWithTab(const QString &name) {
    for (Router *r = root()->topMostStackRouter(); r; r = r->parentRouter()) {
        if (r->isTabRouter()) continue;
        for (const RouteDeclaration &decl : r->routes()) {
            if (decl.childHost == ChildHost::tabs && decl.child(name)) return &decl;
        }
    }
    return nullptr;
}

// --- TabRouter ---

TabRouter::TabRouter(std::shared_ptr<RouterTree> tree, Router *parent, ActiveRoute *host, const RouteList *routes)
    : Router(std::move(tree), parent, host, routes) {}

void TabRouter::openDeclaredTabs(const QString &first) {
    QStringList names;
    int initial = 0;
    for (const auto &decl : *routes_) {
        if (!decl.hasPage || decl.routeClass->argsRule == ArgsRule::required) continue;
        if (decl.initial) initial = int(names.size());
        names << decl.name();
    }
    if (names.contains(first)) initial = int(names.indexOf(first));
    setTabs(names, initial);
}

int TabRouter::indexOf(const QString &name) const {
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        if (tabs_[i]->name() == name) return int(i);
    return -1;
}

TabRouter::~TabRouter() {
    while (!tabs_.empty()) tabs_.pop_back();
}

void TabRouter::setTabs(const QStringList &names, int activeIndex) {
    std::vector<RouteValue> values;
    for (const QString &name : names) values.push_back(RouteValue{name, nullptr, {}});
    setTabs(values, activeIndex);
}

void TabRouter::setTabs(const std::vector<RouteValue> &values, int activeIndex) {
    std::vector<std::unique_ptr<ActiveRoute>> tabs;
    for (const RouteValue &given : values) {
        const QString &name = given.name;
        const RouteDeclaration *decl = declarationOf(name);
        if (!decl) throw RouterError(("Tab " + name + " is not declared in children of " + host_->name()).toStdString());
        RouteValue value = given;
        RouteArgsPtr args = resolveArgs(*decl->routeClass, value.args);
        PageContent page = buildPage(value, *decl, args);
        tabs.push_back(std::make_unique<ActiveRoute>(this, std::move(value), decl, std::move(args), std::move(page)));
    }
    tabs_ = std::move(tabs);
    active_ = -1;
    reported_ = false;
    setActiveIndex(activeIndex);
    Q_EMIT changed();
}

void TabRouter::setActiveIndex(int index) {
    if (index < 0 || index >= count() || index == active_) return;
    const ActiveRoute *previous = activeTab();
    active_ = index;
    const ActiveRoute *shown = activeTab();
    if (!reported_) {
        reported_ = true;
        notify([&](NavigatorObserver &o) { o.didInitTabRoute(shown, previous); });
    } else {
        notify([&](NavigatorObserver &o) { o.didChangeTabRoute(shown, previous); });
    }
    // A tab's nested navigator opens when the tab is first shown, so only
    // the tab on screen reports its routes.
    tabs_.at(std::size_t(index))->openChildren();
    Q_EMIT changed();
}

}  // namespace korvella::router
