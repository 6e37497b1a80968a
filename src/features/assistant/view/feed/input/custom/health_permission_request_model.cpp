#include "features/assistant/view/feed/input/custom/health_permission_request_model.h"

#include "features/assistant/view/feed/input/custom/health_reads.h"

#include "core/async.h"
#include "core/korvella_logger.h"
#include "l10n/translations.h"
#include "services/health_kit/health_kit_service_protocol.h"

#include <QPointer>

#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>

namespace korvella {

namespace {

constexpr char32_t kHeart = 0xE87D;  // material "favorite"

void logFailure(const char *method, const QString &what) {
    KorvellaLogger::log(QStringLiteral("[HealthPermissionRequest.") + QLatin1String(method) + QStringLiteral("] ") + what,
                        EKorvellaLoggerLevels::warning);
}

}  // namespace

HealthPermissionRequestModel::HealthPermissionRequestModel(HealthPermissionInputs inputs, QObject *parent)
    : QObject(parent), in_(std::move(inputs)) {
    if (!in_.scheduler) throw std::invalid_argument("the health card needs a scheduler");
}

QString HealthPermissionRequestModel::title() const { return Translations().health_permission_connect_title(); }
QString HealthPermissionRequestModel::description() const {
    return Translations().health_permission_connect_description_ios();
}
QString HealthPermissionRequestModel::connectLabel() const { return Translations().health_permission_connect_now(); }
QString HealthPermissionRequestModel::skipLabel() const { return Translations().health_permission_skip_for_now(); }
IconGlyph HealthPermissionRequestModel::badgeIcon() const { return IconFonts::icon(IconStyle::material, kHeart, 36); }

void HealthPermissionRequestModel::setLoading(bool loading) {
    if (loading_ == loading) return;
    loading_ = loading;
    Q_EMIT loadingChanged();
}

void HealthPermissionRequestModel::setErrorText(const QString &text) {
    if (errorText_ == text) return;
    errorText_ = text;
    Q_EMIT errorTextChanged();
}

void HealthPermissionRequestModel::skip() {
    if (loading_) return;
    report(false, nullptr, nullptr);
}

void HealthPermissionRequestModel::report(bool granted, TrackedValuePtr weight, TrackedValuePtr height) {
    try {
        if (in_.onContinue) in_.onContinue(granted, std::move(weight), std::move(height));
    } catch (const std::exception &e) {
        logFailure("continue", QString::fromUtf8(e.what()));
        setErrorText(Translations().error());
    }
}

void HealthPermissionRequestModel::connectNow() {
    if (!connectEnabled()) return;
    setLoading(true);
    setErrorText(QString());
    QPointer<HealthPermissionRequestModel> self(this);
    runDetached(
        [self, health = in_.health, scheduler = in_.scheduler, onContinue = in_.onContinue,
         accessLimit = in_.accessLimit, readLimit = in_.readLimit]() -> QCoro::Task<void> {
            bool failed = false;
            try {
                const bool granted = co_await withTimeout(health->authorizeHealthKit(), accessLimit, *scheduler);
                TrackedValuePtr weight, height;
                if (granted) {
                    weight = numericHealthSample(co_await healthCallOrNone(
                        health->getRecentWeight(), readLimit, scheduler, QStringLiteral("HealthPermissionRequest.getRecentWeight")));
                    height = numericHealthSample(co_await healthCallOrNone(
                        health->getRecentHeight(), readLimit, scheduler, QStringLiteral("HealthPermissionRequest.getRecentHeight")));
                }
                if (onContinue) onContinue(granted, std::move(weight), std::move(height));
            } catch (const std::exception &e) {
                logFailure("connect", QString::fromUtf8(e.what()));
                failed = true;
            } catch (...) {
                logFailure("connect", QStringLiteral("unknown failure"));
                failed = true;
            }
            if (!self) co_return;
            if (failed) self->setErrorText(Translations().error());
            self->setLoading(false);
        },
        QStringLiteral("HealthPermissionRequest.connect"));
}

}  // namespace korvella
