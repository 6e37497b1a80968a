#pragma once

#include "core/clock.h"
#include "platform/device/share_sheet.h"

#include <qcoro/qcorotask.h>

#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

class QQuickItem;

namespace korvella {

struct ShareHelperOptions {
    FrameScheduler *frames = nullptr;  // QtFrameScheduler when null
    Scheduler *scheduler = nullptr;    // appScheduler() when null
    // The logical size of the app's first view, used when the anchor has no
    // window; the primary screen's when null.
    std::function<QSizeF()> primaryViewSize;
    std::chrono::milliseconds answerTimeout{10000};
};

// Opens the share sheet for files a screen produced, anchored to a sound
// origin rectangle in logical screen units whatever state the calling screen
// is in, and turns every failure of the share into an "unavailable" answer.
// Holds no state of its own beyond what it is given.
class ShareHelper {
public:
    using Options = ShareHelperOptions;

    explicit ShareHelper(ShareSheet &sheet, Options options = {});

    // `context`: the calling item; `originContext`, when given, takes its
    // place everywhere. A pointer that has become null stands for an item
    // that is gone.
    QCoro::Task<ShareResult> shareFiles(QPointer<QQuickItem> context, QStringList files, QString text,
                                        std::optional<QPointer<QQuickItem>> originContext = std::nullopt,
                                        QString logName = QStringLiteral("share/helper"));

    // The origin rectangle for `anchor`, as shareFiles computes it after the
    // layout wait.
    QRectF originFor(const QPointer<QQuickItem> &anchor) const;

private:
    QCoro::Task<void> waitForLayout() const;
    QRectF screenBounds(const QPointer<QQuickItem> &item) const;

    ShareSheet &sheet_;
    Options options_;
};

}  // namespace korvella
