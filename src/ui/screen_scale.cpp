#include "ui/screen_scale.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace korvella {

namespace {
ScreenScale::Setup &currentSetup() {
    static ScreenScale::Setup setup;
    return setup;
}
}  // namespace

ScreenScale &ScreenScale::notifier() {
    static ScreenScale hub;
    return hub;
}

void ScreenScale::setUp(const Setup &setup) {
    if (setup == currentSetup()) return;
    currentSetup() = setup;
    Q_EMIT notifier().setupChanged();
}

ScreenScale::Setup ScreenScale::setup() { return currentSetup(); }

ScreenScale::Factors ScreenScale::factorsFor(QSizeF screen) { return factorsFor(screen, currentSetup()); }

ScreenScale::Factors ScreenScale::factorsFor(QSizeF screen, const Setup &setup) {
    Factors f;
    const QSizeF design = setup.designSize.isEmpty() ? QSizeF(kDesignWidth, kDesignHeight) : setup.designSize;
    const double height = setup.splitScreenMode ? std::max(screen.height(), 700.0) : screen.height();
    if (screen.width() > 0) f.width = screen.width() / design.width();
    if (height > 0) f.height = height / design.height();
    f.font = setup.minTextAdapt ? std::min(f.width, f.height) : f.width;
    f.radius = std::min(f.width, f.height);
    return f;
}

ScreenScale::ScreenScale(QObject *attachee) : QObject(attachee) {
    // The notifier itself is the one scale made without an attachee.
    if (attachee) connect(&notifier(), &ScreenScale::setupChanged, this, &ScreenScale::recompute);
    if (auto *item = qobject_cast<QQuickItem *>(attachee)) {
        connect(item, &QQuickItem::windowChanged, this, &ScreenScale::followWindow);
        followWindow(item->window());
    } else if (auto *window = qobject_cast<QQuickWindow *>(attachee)) {
        followWindow(window);
    }
}

void ScreenScale::followWindow(QQuickWindow *window) {
    disconnect(widthConnection_);
    disconnect(heightConnection_);
    window_ = window;
    // An item taken out of its window (most often on its way to deletion)
    // keeps the factors it was laid out with: nothing of it is drawn, and a
    // change now would wake the bindings of views already torn down.
    if (!window) return;
    widthConnection_ = connect(window, &QWindow::widthChanged, this, &ScreenScale::recompute);
    heightConnection_ = connect(window, &QWindow::heightChanged, this, &ScreenScale::recompute);
    recompute();
}

void ScreenScale::recompute() {
    if (!window_) return;
    const Factors next = factorsFor(window_->size());
    const Factors before = std::exchange(factors_, next);
    if (before.width != next.width) Q_EMIT widthFactorChanged();
    if (before.height != next.height) Q_EMIT heightFactorChanged();
    if (before.font != next.font) Q_EMIT fontFactorChanged();
    if (before.radius != next.radius) Q_EMIT radiusFactorChanged();
}

}  // namespace korvella
