#include "ui/share/share_card_controller.h"

#include "core/clock.h"
#include "core/korvella_logger.h"
#include "core/temporary_files.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "ui/item_capture.h"
#include "ui/progress_overlay_protocol.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/share/share_helper.h"

#include <QLoggingCategory>
#include <QQuickItem>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcChartsShare, "charts/share")

}  // namespace

ShareCardController::ShareCardController(KVAnalyticsEvent analyticsEvent, Services services, QObject *parent)
    : QObject(parent), event_(analyticsEvent), services_(std::move(services)) {
    requiredHaptics(services_.haptics, "ShareCardController");
}

void ShareCardController::setShowLogo(bool show) {
    if (show == showLogo_) return;
    const bool logoBefore = logoVisible();
    showLogo_ = show;
    Q_EMIT showLogoChanged();
    if (logoBefore != logoVisible()) Q_EMIT logoVisibleChanged();
}

void ShareCardController::setCapturing(bool capturing) {
    if (capturing == capturing_) return;
    const bool logoBefore = logoVisible();
    capturing_ = capturing;
    Q_EMIT isCapturingChanged();
    if (logoBefore != logoVisible()) Q_EMIT logoVisibleChanged();
}

void ShareCardController::share(QQuickItem *area, QQuickItem *origin) {
    if (capturing_) return;  // one share at a time
    runGuarded(this, QStringLiteral("ShareCardController.share"), &ShareCardController::shareFlow,
               QPointer<QQuickItem>(area), QPointer<QQuickItem>(origin));
}

GuardedTask ShareCardController::shareFlow(QPointer<QQuickItem> area, QPointer<QQuickItem> origin) {
    setCapturing(true);
    QString path;
    try {
        auto sharing = shareCard(area, origin);
        path = (co_await std::move(sharing)).value_or(QString());
    } catch (const std::exception &e) {
        KorvellaLogger::log(lcChartsShare(), QStringLiteral("share failed: ") + QString::fromUtf8(e.what()),
                            EKorvellaLoggerLevels::verbose);
    }
    setCapturing(false);
    Q_EMIT shareFinished(path);
}

QCoro::Task<std::optional<QString>> ShareCardController::shareCard(QPointer<QQuickItem> area, QPointer<QQuickItem> origin) {
    if (!area) co_return std::nullopt;  // the frame is gone
    QPointer<ShareCardController> self(this);
    ProgressOverlayProtocol *progress = services_.progress;
    if (progress) progress->show(ProgressOverlayStyle::loading, Translations().loading());
    struct Dismiss {
        ProgressOverlayProtocol *progress;
        ~Dismiss() {
            if (progress) progress->dismiss();
        }
    } dismiss{progress};
    Scheduler &scheduler = services_.scheduler ? *services_.scheduler : appScheduler();
    co_await sleepFor(kCaptureDelay, scheduler);
    if (!self) co_return std::nullopt;
    auto capturing = services_.capture ? services_.capture(area) : captureItem(area);
    const QImage image = co_await std::move(capturing);
    if (!self || image.isNull()) co_return std::nullopt;
    const QByteArray bytes = encodePng(image);
    const QString name = toString(event_);
    auto saving = services_.save ? services_.save(bytes, name) : saveTemporaryImage(bytes, name);
    const QString path = co_await std::move(saving);
    if (!self) co_return path;
    services_.haptics->mediumImpact();
    if (!services_.share) throw std::runtime_error("no share sheet");
    const std::optional<QPointer<QQuickItem>> anchor =
        origin ? std::optional<QPointer<QQuickItem>>(origin) : std::nullopt;
    auto sharing = services_.share->shareFiles(area, QStringList{path}, QStringLiteral("#korvella"), anchor,
                                               QStringLiteral("charts/share"));
    const ShareResult result = co_await std::move(sharing);
    if (!self) co_return path;
    if (result.status == ShareResultStatus::success && services_.analytics) {
        Json parameters = Json::object();
        services_.analytics->logCustomEventWithParameters(event_, parameters);
    }
    co_return path;
}

}  // namespace korvella
