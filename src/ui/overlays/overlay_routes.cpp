#include "ui/overlays/overlay_routes.h"

#include "core/korvella_logger.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <qcoro/qcorosignal.h>

#include <stdexcept>

namespace korvella {

namespace {
constexpr std::chrono::milliseconds kFadeTick{16};
}

OverlayRoute::OverlayRoute(QUrl page, GeneralDialogOptions options, Clock &clock, Scheduler &scheduler,
                           QObject *parent)
    : QObject(parent), page_(std::move(page)), options_(std::move(options)), dialog_(true), clock_(&clock) {
    startedAt_ = clock.now();
    opacity_ = options_.transition.count() <= 0 ? 1.0 : 0.0;
    if (opacity_ < 1) ticker_ = scheduler.schedule(kFadeTick, [this] { tick(); }, true);
}

OverlayRoute::OverlayRoute(QUrl page, QObject *parent) : QObject(parent), page_(std::move(page)) {}

OverlayRoute::~OverlayRoute() = default;

void OverlayRoute::tick() {
    const double ms = double(options_.transition.count());
    const double t = std::clamp(double(startedAt_.msecsTo(clock_->now())) / ms, 0.0, 1.0);
    const double next = t >= 1 ? 1.0 : (options_.curve ? options_.curve(t) : t);
    if (t >= 1) ticker_.reset();
    if (next == opacity_) return;
    opacity_ = next;
    Q_EMIT opacityChanged();
}

void OverlayRoute::pop() {
    if (removed_) return;
    removed_ = true;
    ticker_.reset();
    Q_EMIT removed();
}

void OverlayRoute::tapBarrier() {
    if (options_.barrierDismissible) pop();
}

ItemOverlayRoutes::ItemOverlayRoutes(QQmlEngine &engine, HostLookup hosts, Clock &clock, Scheduler &scheduler)
    : engine_(engine), hosts_(std::move(hosts)), clock_(clock), scheduler_(scheduler) {}

QCoro::Task<void> ItemOverlayRoutes::showGeneralDialog(GeneralDialogRequest request) {
    auto route = std::make_unique<OverlayRoute>(request.page, request.options, clock_, scheduler_);
    const DialogNavigator navigator = request.options.navigator;
    co_await present(std::move(route), navigator, std::move(request.properties));
}

QCoro::Task<void> ItemOverlayRoutes::insertOverlayEntry(OverlayEntryRequest request) {
    auto route = std::make_unique<OverlayRoute>(request.item);
    const DialogNavigator navigator = request.navigator;
    co_await present(std::move(route), navigator, std::move(request.properties));
}

QCoro::Task<void> ItemOverlayRoutes::present(std::unique_ptr<OverlayRoute> route, DialogNavigator navigator,
                                             std::function<QVariantMap(OverlayRoute &)> properties) {
    QQuickItem *host = hosts_ ? hosts_(navigator) : nullptr;
    if (!host) throw std::logic_error("an overlay route was asked for without a host item");
    if (properties) route->setPageProperties(properties(*route));
    QQmlComponent component(&engine_, QUrl(frameUrl()));
    QObject *created = component.beginCreate(engine_.rootContext());
    auto *item = qobject_cast<QQuickItem *>(created);
    if (!item) {
        delete created;
        throw std::logic_error(("the overlay route could not be made: " + component.errorString()).toStdString());
    }
    component.setInitialProperties(item, {{QStringLiteral("route"), QVariant::fromValue(route.get())}});
    item->setParentItem(host);
    item->setParent(host);
    component.completeCreate();
    // The host going away (the window closed) removes the route.
    QObject::connect(item, &QObject::destroyed, route.get(), &OverlayRoute::pop);
    QPointer<QQuickItem> shown(item);
    if (!route->isRemoved()) co_await qCoro(route.get(), &OverlayRoute::removed);
    // The item may still be inside its own handler: both go on the next turn.
    if (shown) {
        QObject::disconnect(shown, &QObject::destroyed, route.get(), nullptr);
        shown->setVisible(false);
        shown->deleteLater();
    }
    route.release()->deleteLater();
}

}  // namespace korvella
