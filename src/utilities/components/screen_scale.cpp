#include "utilities/components/screen_scale.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace korvella {

ScreenScale::Factors ScreenScale::factorsFor(QSizeF screen) {
    Factors f;
    if (screen.width() > 0) f.width = screen.width() / kDesignWidth;
    if (screen.height() > 0) f.height = screen.height() / kDesignHeight;
    f.font = f.width;
    return f;
}

ScreenScale::ScreenScale(QObject *attachee) : QObject(attachee) {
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
    if (window) {
        widthConnection_ = connect(window, &QWindow::widthChanged, this, &ScreenScale::recompute);
        heightConnection_ = connect(window, &QWindow::heightChanged, this, &ScreenScale::recompute);
    }
    recompute();
}

void ScreenScale::recompute() {
    const Factors next = window_ ? factorsFor(window_->size()) : Factors{};
    const Factors before = std::exchange(factors_, next);
    if (before.width != next.width) Q_EMIT widthFactorChanged();
    if (before.height != next.height) Q_EMIT heightFactorChanged();
    if (before.font != next.font) Q_EMIT fontFactorChanged();
}

}  // namespace korvella
