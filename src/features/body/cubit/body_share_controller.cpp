#include "features/body/cubit/body_share_controller.h"

#include "core/clock.h"
#include "core/temporary_files.h"
#include "services/share/share_helper.h"
#include "ui/item_capture.h"

#include <stdexcept>

namespace korvella {

BodyShareController::BodyShareController(Options options, Services services, QObject *parent)
    : QObject(parent), options_(std::move(options)), services_(std::move(services)) {}

void BodyShareController::setBusy(bool busy) {
    if (busy_ == busy) return;
    busy_ = busy;
    Q_EMIT busyChanged();
}

void BodyShareController::share(QQuickItem *card, QQuickItem *page) {
    if (busy_ || !shown_) return;  // one share at a time
    setBusy(true);
    runGuarded(this, options_.logName, &BodyShareController::run, QPointer<QQuickItem>(card), QPointer<QQuickItem>(page));
}

void BodyShareController::pageHidden() { shown_ = false; }

GuardedTask BodyShareController::run(QPointer<QQuickItem> card, QPointer<QQuickItem> page) {
    try {
        if (options_.wait.count() > 0) {
            Scheduler &scheduler = services_.scheduler ? *services_.scheduler : appScheduler();
            co_await sleepFor(options_.wait, scheduler);
        }
        if (!shown_) co_return;
        QImage image;
        if (card) {
            auto capturing = services_.capture ? services_.capture(card, kPixelRatio) : captureItem(card, kPixelRatio);
            image = co_await std::move(capturing);
        }
        if (!shown_) co_return;
        if (!image.isNull()) {
            const QByteArray bytes = encodePng(image);
            auto saving = services_.save ? services_.save(bytes, options_.fileName)
                                         : saveTemporaryImage(bytes, options_.fileName);
            const QString path = co_await std::move(saving);
            lastImage_ = path;
            if (!shown_ || !page) co_return;
            if (!services_.share) throw std::runtime_error("no share sheet");
            auto sharing = services_.share->shareFiles(page, QStringList{path}, options_.subject, std::nullopt,
                                                       options_.logName);
            co_await std::move(sharing);
            if (!shown_) co_return;
        }
    } catch (...) {
        // The controls come back before the error goes on to the crash reporter.
        if (shown_) setBusy(false);
        throw;
    }
    setBusy(false);
}

}  // namespace korvella
