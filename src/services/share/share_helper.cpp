#include "services/share/share_helper.h"

#include "core/async.h"
#include "core/completer.h"
#include "core/korvella_logger.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace korvella {

namespace {

bool isFiniteShareValue(double v) { return std::isfinite(v); }

double shareFallbackWidth(const QRectF &bounds) { return std::max(1.0, 0.3 * bounds.width()); }
double shareFallbackHeight(const QRectF &bounds) { return std::max(1.0, 0.3 * bounds.height()); }

QRectF shareFallbackRect(const QRectF &bounds) {
    const double w = shareFallbackWidth(bounds);
    const double h = shareFallbackHeight(bounds);
    const QPointF c = bounds.center();
    return QRectF(c.x() - w / 2, c.y() - h / 2, w, h);
}

// Never smaller than 1 x 1; may reach 1 unit past the right or bottom edge.
QRectF shareClampRect(const QRectF &rect, const QRectF &bounds) {
    const double left = std::clamp(rect.left(), bounds.left(), bounds.right());
    const double top = std::clamp(rect.top(), bounds.top(), bounds.bottom());
    const double right = std::clamp(rect.right(), bounds.left() + 1, std::max(bounds.left() + 1, bounds.right()));
    const double bottom = std::clamp(rect.bottom(), bounds.top() + 1, std::max(bounds.top() + 1, bounds.bottom()));
    return QRectF(left, top, std::max(1.0, right - left), std::max(1.0, bottom - top));
}

QRectF shareNormalizeRect(const QRectF &rect, const QRectF &bounds) {
    double width = rect.width();
    if (!isFiniteShareValue(width) || !(width > 0)) width = shareFallbackWidth(bounds);
    double height = rect.height();
    if (!isFiniteShareValue(height) || !(height > 0)) height = shareFallbackHeight(bounds);
    double left = rect.left();
    if (!isFiniteShareValue(left)) left = bounds.center().x() - width / 2;
    double top = rect.top();
    if (!isFiniteShareValue(top)) top = bounds.center().y() - height / 2;
    const QRectF r = shareClampRect(QRectF(left, top, width, height), bounds);
    if (!(r.width() > 0) || !(r.height() > 0)) return shareFallbackRect(bounds);
    return r;
}

// The item's rectangle in scene coordinates when it is in a window and laid
// out; the central fallback otherwise.
QRectF shareRectFromItem(const QPointer<QQuickItem> &item, const QRectF &bounds) {
    try {
        if (!item) throw std::runtime_error("context unmounted");
        if (!item->window() || !(item->width() > 0) || !(item->height() > 0)) return shareFallbackRect(bounds);
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    } catch (...) {
        return shareFallbackRect(bounds);
    }
}

}  // namespace

ShareHelper::ShareHelper(ShareSheet &sheet, Options options) : sheet_(sheet), options_(std::move(options)) {}

QRectF ShareHelper::screenBounds(const QPointer<QQuickItem> &item) const {
    if (item && item->window() && item->window()->width() > 0 && item->window()->height() > 0)
        return QRectF(0, 0, item->window()->width(), item->window()->height());
    QSizeF size;
    if (options_.primaryViewSize) {
        size = options_.primaryViewSize();
    } else if (QScreen *screen = QGuiApplication::primaryScreen()) {
        size = screen->size();  // device-independent pixels
    }
    return QRectF(QPointF(0, 0), size);
}

QRectF ShareHelper::originFor(const QPointer<QQuickItem> &anchor) const {
    const QRectF bounds = screenBounds(anchor);
    const QRectF origin = shareNormalizeRect(shareRectFromItem(anchor, bounds), bounds);
    if (!(origin.width() > 0) || !(origin.height() > 0)) return shareFallbackRect(bounds);
    return origin;
}

QCoro::Task<void> ShareHelper::waitForLayout() const {
    // The frame scheduler runs its callbacks once the frame being drawn has
    // ended, or on the next turn of the event loop when none is.
    auto done = std::make_shared<Completer<bool>>();
    if (options_.frames) {
        options_.frames->addPostFrameCallback([done] { done->complete(true); });
    } else {
        QtFrameScheduler().addPostFrameCallback([done] { done->complete(true); });
    }
    co_await done->future();
}

QCoro::Task<ShareResult> ShareHelper::shareFiles(QPointer<QQuickItem> context, QStringList files, QString text,
                                                 std::optional<QPointer<QQuickItem>> originContext, QString logName) {
    co_await waitForLayout();
    const QPointer<QQuickItem> anchor = originContext ? *originContext : context;
    const QRectF origin = originFor(anchor);
    try {
        Scheduler &scheduler = options_.scheduler ? *options_.scheduler : appScheduler();
        // Named, not a temporary inside the co_await: GCC 12 can destroy an
        // aggregate temporary there twice.
        ShareRequest request{files, text, origin};
        QCoro::Task<ShareResult> answer = sheet_.share(std::move(request));
        co_return co_await withTimeout(std::move(answer), options_.answerTimeout, scheduler);
    } catch (...) {
        KorvellaLogger::log(logName + QStringLiteral(": share failed"), EKorvellaLoggerLevels::warning,
                            describeCurrentException());
    }
    co_return ShareResult{ShareResultStatus::unavailable, QStringLiteral("share_failed")};
}

}  // namespace korvella
