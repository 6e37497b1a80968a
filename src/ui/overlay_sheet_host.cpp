#include "ui/overlay_sheet_host.h"

#include "core/completer.h"

#include <functional>

namespace korvella {

struct OverlaySheetHost::Private {
    int lastId = 0;
    int shownId = 0;
    QUrl source;
    QVariantMap properties;
    std::function<void()> closed;
};

OverlaySheetHost::OverlaySheetHost(QObject *parent) : QObject(parent), d(std::make_unique<Private>()) {}

OverlaySheetHost::~OverlaySheetHost() {
    // A page still shown closes with the host: its waiter is not left hanging.
    if (auto closed = std::exchange(d->closed, nullptr)) closed();
}

bool OverlaySheetHost::showing() const { return d->shownId != 0; }
QUrl OverlaySheetHost::source() const { return d->source; }
QVariantMap OverlaySheetHost::properties() const { return d->properties; }
int OverlaySheetHost::pageId() const { return d->shownId; }

int OverlaySheetHost::show(QUrl source, QVariantMap properties, std::function<void()> closed) {
    auto previous = std::exchange(d->closed, std::move(closed));
    d->shownId = ++d->lastId;
    d->source = std::move(source);
    d->properties = std::move(properties);
    const int id = d->shownId;
    Q_EMIT pageChanged();
    if (previous) previous();
    return id;
}

QCoro::Task<void> OverlaySheetHost::showModalSheet(QUrl source, QVariantMap properties) {
    Completer<bool> done;
    show(std::move(source), std::move(properties), [done]() mutable { done.complete(true); });
    co_await done.future();
}

bool OverlaySheetHost::closePage(int id) {
    if (id == 0 || id != d->shownId) return false;
    d->shownId = 0;
    d->source = QUrl();
    d->properties.clear();
    auto closed = std::exchange(d->closed, nullptr);
    Q_EMIT pageChanged();
    if (closed) closed();
    return true;
}

bool OverlaySheetHost::maybePop() { return closePage(d->shownId); }

}  // namespace korvella
