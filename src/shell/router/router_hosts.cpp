#include "shell/router/router_hosts.h"

#include "shell/navigator_keys.h"

#include <QtCore/QTimer>

#include <algorithm>

namespace korvella::router {

namespace {

QVariantList bezier(double x1, double y1, double x2, double y2) { return {x1, y1, x2, y2, 1.0, 1.0}; }
// The same curve run backwards in time: the point reflection of its
// control points.
QVariantList reversed(double x1, double y1, double x2, double y2) { return bezier(1 - x2, 1 - y2, 1 - x1, 1 - y1); }

// The standard easing curve of sheets and sections.
constexpr double kStandard[4] = {0.2, 0.0, 0.0, 1.0};
// The side menu's ease-in-out.
constexpr double kEaseInOut[4] = {0.42, 0.0, 0.58, 1.0};
// Page slides: fast out of the edge, slow into place.
constexpr double kPageSlide[4] = {0.18, 1.0, 0.04, 1.0};

void setCurve(PageTransition &t, const double (&c)[4]) {
    t.enterCurve = bezier(c[0], c[1], c[2], c[3]);
    t.exitCurve = reversed(c[0], c[1], c[2], c[3]);
}

// Black at alpha 115 of 255 (45 %).
const QColor kBarrier(0, 0, 0, 115);

}  // namespace

PageTransition PageTransition::forKind(RouteKind kind, const SheetSettings &sheet) {
    PageTransition t;
    switch (kind) {
    case RouteKind::plain:
        t.style = QStringLiteral("none");
        t.enterMs = t.exitMs = 300;
        setCurve(t, kStandard);
        break;
    case RouteKind::section:
        t.style = QStringLiteral("fade");
        t.enterMs = t.exitMs = 400;
        setCurve(t, kStandard);
        break;
    case RouteKind::bottomSheet:
        t.style = QStringLiteral("sheet");
        t.enterMs = sheet.durationMs;
        t.exitMs = sheet.reverseDurationMs;
        setCurve(t, kStandard);
        t.opaque = false;
        t.barrierColor = kBarrier;
        t.barrierDismissible = sheet.barrierDismissible;
        break;
    case RouteKind::sideMenu:
        t.style = QStringLiteral("sideMenu");
        t.enterMs = t.exitMs = 300;
        setCurve(t, kEaseInOut);
        t.opaque = false;
        t.barrierColor = kBarrier;
        t.barrierDismissible = true;
        break;
    case RouteKind::iosStyle:
        t.style = QStringLiteral("slide");
        t.enterMs = t.exitMs = 500;
        setCurve(t, kPageSlide);
        t.backDrag = true;
        break;
    case RouteKind::standard:
        t.style = QStringLiteral("slide");
        t.enterMs = t.exitMs = 300;
        setCurve(t, kPageSlide);
        t.backDrag = true;
        break;
    }
    return t;
}

// --- StackHostModel ---

StackHostModel::StackHostModel(StackRouter *router) : QAbstractListModel(router), router_(router) {
    setObjectName(QStringLiteral("stackHostModel"));
    connect(router, &Router::changed, this, &StackHostModel::sync);
    sync();
}

StackHostModel *StackHostModel::of(StackRouter *router) {
    if (!router) return nullptr;
    if (auto *existing = router->findChild<StackHostModel *>(QString(), Qt::FindDirectChildrenOnly)) return existing;
    return new StackHostModel(router);
}

int StackHostModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QHash<int, QByteArray> StackHostModel::roleNames() const {
    return {{RowIdRole, "rowId"},
            {RouteNameRole, "routeName"},
            {SourceRole, "source"},
            {PagePropertiesRole, "pageProperties"},
            {PlaceholderRole, "placeholder"},
            {StyleRole, "transitionStyle"},
            {EnterMsRole, "enterMs"},
            {ExitMsRole, "exitMs"},
            {EnterCurveRole, "enterCurve"},
            {ExitCurveRole, "exitCurve"},
            {OpaqueRole, "opaque"},
            {BarrierColorRole, "barrierColor"},
            {BarrierDismissibleRole, "barrierDismissible"},
            {BackDragRole, "backDrag"},
            {LeavingRole, "leaving"},
            {CoveredRole, "covered"},
            {ChildStackRole, "childStack"},
            {ChildTabsRole, "childTabs"},
            {HostModelRole, "hostModel"}};
}

QVariant StackHostModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Row &r = rows_.at(std::size_t(index.row()));
    switch (role) {
    case RowIdRole: return r.id;
    case RouteNameRole: return r.name;
    case SourceRole: return r.page.source;
    case PagePropertiesRole: return r.page.properties;
    case PlaceholderRole: return r.page.placeholder;
    case StyleRole: return r.transition.style;
    case EnterMsRole: return r.transition.enterMs;
    case ExitMsRole: return r.transition.exitMs;
    case EnterCurveRole: return r.transition.enterCurve;
    case ExitCurveRole: return r.transition.exitCurve;
    case OpaqueRole: return r.transition.opaque;
    case BarrierColorRole: return r.transition.barrierColor;
    case BarrierDismissibleRole: return r.transition.barrierDismissible;
    case BackDragRole: return r.transition.backDrag;
    case LeavingRole: return r.leaving;
    case CoveredRole: return r.covered;
    case ChildStackRole: return QVariant::fromValue(r.childStack.data());
    case ChildTabsRole: return QVariant::fromValue(r.childTabs.data());
    case HostModelRole: return QVariant::fromValue(const_cast<StackHostModel *>(this));
    default: return {};
    }
}

int StackHostModel::depth() const { return router_ ? router_->depth() : 0; }

bool StackHostModel::canPop() const { return router_ && router_->canPop(); }

bool StackHostModel::pop() { return router_ && router_->canPop() && topAllowsBack() && router_->pop(); }

bool StackHostModel::topAllowsBack() const {
    for (auto it = rows_.rbegin(); it != rows_.rend(); ++it) {
        if (it->leaving) continue;
        // Copied: the guard's holder may change the rows while it answers.
        const std::function<bool()> guard = it->page.backGuard;
        return !guard || guard();
    }
    return true;
}

bool StackHostModel::endBackDrag(double fraction, double velocity) {
    // Far enough (past half the width) or flung towards the end edge.
    const bool complete = velocity > 1.0 || (velocity > -1.0 && fraction > 0.5);
    return complete && pop();
}

void StackHostModel::leaveFinished(int rowId) {
    // The report comes from the row's own page, which the removal destroys.
    QTimer::singleShot(0, this, [this, rowId] { removeLeft(rowId); });
}

void StackHostModel::removeLeft(int rowId) {
    auto it = std::ranges::find(rows_, rowId, &Row::id);
    if (it == rows_.end() || !it->leaving) return;
    const int row = int(it - rows_.begin());
    beginRemoveRows({}, row, row);
    rows_.erase(it);
    endRemoveRows();
    updateCovered();
}

void StackHostModel::pageShown(int rowId, QObject *view) {
    if (!router_ || !router_->isRoot() || !view) return;
    if (std::ranges::none_of(rows_, [rowId](const Row &r) { return r.id == rowId && !r.leaving; })) return;
    if (!globalNavigatorKey().isMounted()) globalNavigatorKey().mount(view);
}

void StackHostModel::pageEntered(int rowId) {
    if (pageInPlace_) return;
    if (std::ranges::none_of(rows_, [rowId](const Row &r) { return r.id == rowId && !r.leaving; })) return;
    pageInPlace_ = true;
    Q_EMIT pageInPlaceChanged();
}

QPointer<QObject> StackHostModel::childStackOf(const ActiveRoute &route) {
    return route.childStack() ? StackHostModel::of(route.childStack()) : nullptr;
}

QPointer<QObject> StackHostModel::childTabsOf(const ActiveRoute &route) {
    return route.childTabs() ? TabHostModel::of(route.childTabs()) : nullptr;
}

void StackHostModel::sync() {
    std::vector<const ActiveRoute *> pages;
    if (router_)
        for (int i = 0; i < router_->depth(); ++i) pages.push_back(router_->at(i));

    // Pages that left the router stay until their exit has played; a page
    // never comes back, so its pointer is dropped at once.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Row &r = rows_[i];
        if (r.leaving || std::ranges::find(pages, r.route) != pages.end()) continue;
        r.route = nullptr;
        r.leaving = true;
        const QModelIndex at = index(int(i));
        Q_EMIT dataChanged(at, at, {LeavingRole});
    }
    // A router only adds pages on top.
    for (const ActiveRoute *page : pages) {
        auto it = std::ranges::find(rows_, page, &Row::route);
        if (it != rows_.end()) {
            // The nested navigators of a page open after it is shown.
            QList<int> changed;
            if (QPointer<QObject> s = childStackOf(*page); s != it->childStack) {
                it->childStack = s;
                changed << ChildStackRole;
            }
            if (QPointer<QObject> t = childTabsOf(*page); t != it->childTabs) {
                it->childTabs = t;
                changed << ChildTabsRole;
            }
            if (!changed.isEmpty()) {
                const QModelIndex at = index(int(it - rows_.begin()));
                Q_EMIT dataChanged(at, at, changed);
            }
            continue;
        }
        const int row = int(rows_.size());
        beginInsertRows({}, row, row);
        rows_.push_back(Row{nextId_++, page, page->name(), page->page(), PageTransition::forKind(page->declaration().kind),
                            childStackOf(*page), childTabsOf(*page), false});
        endInsertRows();
    }
    updateCovered();
    const int depth = int(pages.size());
    if (depth != depth_) {
        depth_ = depth;
        Q_EMIT depthChanged();
    }
}

void StackHostModel::updateCovered() {
    // A page under one that takes every tap (an opaque page, a barrier, a
    // sheet's tap-away layer) is disabled. The covering page's guard stops
    // items, not handlers: a press that a handler of a layer above only
    // watches (a chrome button's TapHandler) still reaches the TapHandlers of
    // the pages beneath, and a covered home card would open its section. A
    // leaving page covers nothing: the page below takes taps again as soon
    // as the pop starts.
    bool above = false;
    for (std::size_t i = rows_.size(); i-- > 0;) {
        Row &r = rows_[i];
        if (r.covered != above) {
            r.covered = above;
            const QModelIndex at = index(int(i));
            Q_EMIT dataChanged(at, at, {CoveredRole});
        }
        if (!r.leaving && (r.transition.opaque || r.transition.barrierColor.alpha() > 0 ||
                           r.transition.style == QLatin1String("sheet")))
            above = true;
    }
}

// --- TabHostModel ---

TabHostModel::TabHostModel(TabRouter *router) : QAbstractListModel(router), router_(router) {
    setObjectName(QStringLiteral("tabHostModel"));
    connect(router, &Router::changed, this, &TabHostModel::sync);
    sync();
}

TabHostModel *TabHostModel::of(TabRouter *router) {
    if (!router) return nullptr;
    if (auto *existing = router->findChild<TabHostModel *>(QString(), Qt::FindDirectChildrenOnly)) return existing;
    return new TabHostModel(router);
}

int TabHostModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(tabs_.size()); }

QHash<int, QByteArray> TabHostModel::roleNames() const {
    return {{RouteNameRole, "routeName"},
            {SourceRole, "source"},
            {PagePropertiesRole, "pageProperties"},
            {PlaceholderRole, "placeholder"},
            {ChildStackRole, "childStack"}};
}

QVariant TabHostModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || !router_) return {};
    const ActiveRoute *tab = tabs_.at(std::size_t(index.row()));
    switch (role) {
    case RouteNameRole: return tab->name();
    case SourceRole: return tab->page().source;
    case PagePropertiesRole: return tab->page().properties;
    case PlaceholderRole: return tab->page().placeholder;
    case ChildStackRole: return QVariant::fromValue(childStacks_.at(std::size_t(index.row())).data());
    default: return {};
    }
}

void TabHostModel::setActiveIndex(int index) {
    if (router_) router_->setActiveIndex(index);
}

void TabHostModel::sync() {
    std::vector<const ActiveRoute *> tabs;
    if (router_)
        for (int i = 0; i < router_->count(); ++i) tabs.push_back(router_->tab(i));
    if (tabs != tabs_) {
        // A new set of tabs: the section page named others.
        const bool countChanges = tabs.size() != tabs_.size();
        beginResetModel();
        tabs_ = std::move(tabs);
        childStacks_.assign(tabs_.size(), nullptr);
        for (std::size_t i = 0; i < tabs_.size(); ++i)
            if (tabs_[i]->childStack()) childStacks_[i] = StackHostModel::of(tabs_[i]->childStack());
        endResetModel();
        if (countChanges) Q_EMIT countChanged();
    } else {
        // A tab's nested navigator opens when the tab is first shown.
        for (std::size_t i = 0; i < tabs_.size(); ++i) {
            QPointer<QObject> s = tabs_[i]->childStack() ? StackHostModel::of(tabs_[i]->childStack()) : nullptr;
            if (s == childStacks_[i]) continue;
            childStacks_[i] = s;
            const QModelIndex at = this->index(int(i));
            Q_EMIT dataChanged(at, at, {ChildStackRole});
        }
    }
    const int active = router_ ? router_->activeIndex() : -1;
    if (active != active_) {
        active_ = active;
        Q_EMIT activeIndexChanged();
    }
}

StackRouter *GlobalNavigatorHandle::mountedRouter() const {
    return globalNavigatorKey().isMounted() ? root_.data() : nullptr;
}

}  // namespace korvella::router
