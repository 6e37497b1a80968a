#include "ui/page_view_controller.h"

#include "ui/tab_route_reports.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvella {

namespace {
FrameScheduler &appFrames() {
    static QtFrameScheduler frames;
    return frames;
}
}  // namespace

PageViewController::PageViewController(FrameScheduler &frames, QObject *parent)
    : QObject(parent), page_(std::numeric_limits<double>::quiet_NaN()) {
    frames.addPostFrameCallback([self = QPointer<PageViewController>(this)] {
        if (self) self->listening_ = true;
    });
}

PageViewController::PageViewController(QObject *parent) : PageViewController(appFrames(), parent) {}

PageViewController::~PageViewController() {
    listening_ = false;
    if (auto *r = reports()) r->updateTabRoute(std::nullopt);
}

void PageViewController::setTabs(QAbstractItemModel *tabs) {
    if (tabs == tabs_) return;
    for (auto *c : {&rowsInserted_, &rowsRemoved_, &reset_}) disconnect(*c);
    tabs_ = tabs;
    if (tabs) {
        rowsInserted_ = connect(tabs, &QAbstractItemModel::rowsInserted, this, &PageViewController::updateBlend);
        rowsRemoved_ = connect(tabs, &QAbstractItemModel::rowsRemoved, this, &PageViewController::updateBlend);
        reset_ = connect(tabs, &QAbstractItemModel::modelReset, this, &PageViewController::updateBlend);
    }
    Q_EMIT tabsChanged();
    updateBlend();
}

void PageViewController::setNavigation(QObject *navigation) {
    if (navigation == navigation_) return;
    navigation_ = navigation;
    Q_EMIT navigationChanged();
}

void PageViewController::setPage(double page) {
    if (page == page_ || (std::isnan(page) && std::isnan(page_))) return;
    page_ = page;
    Q_EMIT pageChanged();
    updateBlend();
    pageMoved();
}

double PageViewController::blendFor(double page, int tabCount) {
    if (tabCount < 2 || !std::isfinite(page)) return 0;
    return std::clamp(page / (tabCount - 1), 0.0, 1.0);
}

QColor PageViewController::backgroundFor(double blend) {
    const double keep = 1.0 - std::clamp(blend, 0.0, 1.0);
    return QColor::fromRgbF(float(kNavy.redF() * keep), float(kNavy.greenF() * keep), float(kNavy.blueF() * keep),
                            float(keep));
}

void PageViewController::updateBlend() {
    const double next = blendFor(page_, tabCount());
    if (next == blend_) return;
    blend_ = next;
    Q_EMIT blendChanged();
}

int PageViewController::tabCount() const { return tabs_ ? tabs_->rowCount() : 0; }

TabRouteReportsProtocol *PageViewController::reports() const {
    return dynamic_cast<TabRouteReportsProtocol *>(navigation_.data());
}

void PageViewController::pageMoved() {
    if (!listening_ || !tabs_) return;
    const int index = std::isfinite(page_) ? int(std::lround(page_)) : 0;
    const int active = tabs_->property("activeIndex").toInt();
    if (index == active) {
        reported_.reset();
        return;
    }
    if (index < 0 || index >= tabCount()) return;
    const int role = tabs_->roleNames().key(QByteArrayLiteral("routeName"), -1);
    if (role < 0) return;
    const QString name = tabs_->index(index, 0).data(role).toString();
    // A swipe moves the page on every frame; the tab it settles on is
    // reported once until the tabs router shows it.
    if (reported_ == name) return;
    reported_ = name;
    if (auto *r = reports()) r->updateTabRoute(name);
}

}  // namespace korvella
